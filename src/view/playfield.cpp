#include "view/playfield.h"

#include "cave/cave.h"
#include "cave/elements.h"
#include "cave/game_state.h"
#include "cave/hero.h"
#include "cave/rotation.h"
#include "kit/kit.h"
#include "view/camera.h"
#include "view/cave_messages.h"
#include "view/element_images.h"
#include "view/sub_ticks.h"
#include "view/view_state.h"

namespace {

constexpr int kTexture = 120;      // side of the background and dirt textures
constexpr float kRadiansPerDegree = 0.017453292f;

// Hero animation offsets by pose 0 to 18; -1: no animation (a still picture).
constexpr int8_t kPoseAnimation[19] = {
    /*  0 standing          */ -1,
    /*  1 walk left         */ 80,
    /*  2 walk right        */ 48,
    /*  3 walk up           */ 32,
    /*  4 walk down         */ 40,
    /*  5                   */ -1,
    /*  6                   */ -1,
    /*  7 hammer left       */ 104,
    /*  8 hammer right      */ 72,
    /*  9 hammer up         */ 120,
    /* 10 hammer down       */ 112,
    /* 11 push/kick left    */ 88,
    /* 12 push/kick right   */ 56,
    /* 13 walk pushing left */ 96,
    /* 14 walk pushing right*/ 64,
    /* 15 idle              */ 0,
    /* 16 idle              */ 8,
    /* 17 idle              */ 16,
    /* 18 idle              */ 24,
};

// Floor division and modulo: the camera is never negative, but a damaged state must not draw
// from outside a texture.
int FloorDiv(int v, int d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }
int Mod(int v, int d) { return v - FloorDiv(v, d) * d; }

const Surface* Picture(int32_t index) {
  return index >= 0 && index < kImageCount ? Images[index] : nullptr;
}

// Draws the source rectangle with its top-left at (x, y), cut to the playfield square.
void DrawInSquare(int x, int y, const Surface* picture, Rect source) {
  if (x < 0) source.left -= x, x = 0;
  if (y < 0) source.top -= y, y = 0;
  if (x + source.right - source.left > kViewSize) source.right = source.left + kViewSize - x;
  if (y + source.bottom - source.top > kViewSize) source.bottom = source.top + kViewSize - y;
  if (source.right <= source.left || source.bottom <= source.top) return;
  DrawSurface(x, y, picture, &source);
}

bool InCave(const CaveWorld& world, int x, int y) { return x >= 0 && y >= 0 && x < world.width && y < world.height; }

// The code of a cell as the view sees it: Empty outside the cave.
int CodeAt(const CaveWorld& world, int x, int y) {
  if (!InCave(world, x, y)) return Empty;
  return ValueAt(world.cells, CellIndex(world, x, y));
}

bool IsGlittering(int code) {
  return code == Diamond || (code >= GrowthDiamond && code <= Bomb) || (code >= Boot && code <= TimeItem) ||
         (code >= Key1 && code <= Key3);
}

// Pictures that show the state after a change: their change animation runs through the pictures
// before their own.
bool IsChangedState(int code) {
  return code == GateOpen || code == GateSwitchB || (code >= DoorOpen1 && code <= DetonatorDown);
}

void DrawBackground(int camX, int camY) {
  const Surface* texture = Picture(ElementImage[Empty]);
  const int offX = Mod(camX, kTexture), offY = Mod(camY, kTexture);
  const int across = offX == 0 ? 2 : 3, down = offY == 0 ? 2 : 3;
  for (int j = 0; j < down; ++j) {
    for (int i = 0; i < across; ++i) {
      DrawInSquare(i * kTexture - offX, j * kTexture - offY, texture, Rect{0, 0, kTexture, kTexture});
    }
  }
}

// Dirt is one texture fixed to the cave, with a rim on each side that borders something else.
void DrawDirt(const CaveWorld& world, int cellX, int cellY, int x, int y) {
  if (x >= kViewSize || y >= kViewSize || x + kTileSize <= 0 || y + kTileSize <= 0) return;
  const int sx = Mod(cellX * kTileSize, kTexture), sy = Mod(cellY * kTileSize, kTexture);
  Rect source{sx, sy, sx + kTileSize, sy + kTileSize};
  if (x + kTileSize > kViewSize) source.right = sx + kViewSize - x;
  if (y + kTileSize > kViewSize) source.bottom = sy + kViewSize - y;
  DrawSurface(x, y, Picture(ElementImage[Dirt]), &source);
  const Surface* rim = Picture(ElementImage[Dirt] + 1);
  if (CodeAt(world, cellX - 1, cellY) != Dirt) DrawTileEdge(x, y, rim, TileLeft, source);
  if (CodeAt(world, cellX + 1, cellY) != Dirt) DrawTileEdge(x, y, rim, TileRight, source);
  if (CodeAt(world, cellX, cellY - 1) != Dirt) DrawTileEdge(x, y, rim, TileTop, source);
  if (CodeAt(world, cellX, cellY + 1) != Dirt) DrawTileEdge(x, y, rim, TileBottom, source);
}

// Glittering items count the ones met so far in this drawing, so neighbours glitter out of step.
struct DrawPass {
  int glitterCount;
  bool countGlitter;
};

// What moved into the cell during the last tick, as the cell's picture slides or animates by it.
// The hero slides the way its pose says, whatever the tick left in its cell.
int MotionOf(const CaveWorld& world, int code, int cellIndex) { return code == Hero ? world.heroPose : world.motion[cellIndex]; }

void DrawObject(const CaveWorld& world, int code, int motion, int x, int y, DrawPass& pass) {
  if (code >= kElementImageCount) return;  // a damaged cave's unknown code has no picture
  const SubTickClock& t = SubTicks;
  int frame = 0;
  if (code == RightCreature || code == LeftCreature) {
    frame = t.step4 + (motion == DirRight || motion == DirDown ? 8 : 0);
  } else if (IsGlittering(code)) {
    const int frames = ElementFrames[code];
    frame = frames > 0 ? static_cast<int>((static_cast<uint32_t>(pass.glitterCount) +
                                            static_cast<uint32_t>(t.frameCounter) / 4) %
                                           static_cast<uint32_t>(frames))
                       : 0;
    if (pass.countGlitter) ++pass.glitterCount;
  } else if (code == Hero) {
    frame = HeroFrame(world);
  } else if (code == Explosion) {
    frame = t.step8;
  } else if (ElementFrames[code] == 4) {
    frame = t.step4;
  } else if (ElementFrames[code] == 8) {
    frame = t.step8;
  }

  const int o = t.slide < 0 ? 0 : t.slide;
  int dx = 0, dy = 0, sourceTop = 0;
  switch (motion) {
    case 1: dx = o; break;
    case 2: dx = -o; break;
    case 3: dy = o; break;
    case 4: dy = -o; break;
    case kMotionDetonator: frame = t.step4; break;
    case kMotionChanged: frame = 3 - t.step4; break;
    case 13: dx = o; break;
    case 14: dx = -o; break;
    case kMotionLeftWall: sourceTop = o; break;  // shows from its lower part downwards
    default: break;
  }
  if (IsChangedState(code)) frame = -frame;

  DrawInSquare(x + dx, y + dy, Picture(ElementImage[code] + frame), Rect{0, sourceTop, kTileSize, kTileSize});
}

// After walking into the exit the hero is no longer in the grid but still finishes its step.
void DrawExitedHero(const CaveWorld& world) {
  const int o = SubTicks.slide < 0 ? 0 : SubTicks.slide;
  int dx = 0, dy = 0;
  switch (world.heroPose) {
    case DirLeft: dx = o; break;
    case DirRight: dx = -o; break;
    case DirUp: dy = o; break;
    case DirDown: dy = -o; break;
    default: break;
  }
  const int x = world.heroX * kTileSize - Camera.camX, y = world.heroY * kTileSize - Camera.camY;
  DrawInSquare(x + dx, y + dy, Picture(ElementImage[Hero] + HeroFrame(world)), Rect{0, 0, kTileSize, kTileSize});
}

void DrawTurning(const CaveWorld& world) {
  FillSurface(0);
  DrawSurfaceRotated(kViewSize / 2, kViewSize / 2, static_cast<float>(world.turnAngle) * kRadiansPerDegree,
                     EffectSurface);
}

}  // namespace

int32_t HeroFrameOf(int pose, int step8) {
  const int animation = pose & ~128;
  if (animation < 0 || animation >= static_cast<int>(sizeof kPoseAnimation) || kPoseAnimation[animation] < 0) {
    return 0;
  }
  return kPoseAnimation[animation] + step8;
}

int32_t HeroFrame(const CaveWorld& world) { return HeroFrameOf(world.heroPose, SubTicks.step8); }

void DrawPlayfield(const CaveWorld& world, PlayfieldLook look) {
  if (world.turnAngle != 0) {
    DrawTurning(world);
    return;
  }
  const int camX = Camera.camX, camY = Camera.camY;
  DrawBackground(camX, camY);

  const int firstCol = FloorDiv(camX, kTileSize), firstRow = FloorDiv(camY, kTileSize);
  const int remX = Mod(camX, kTileSize), remY = Mod(camY, kTileSize);
  const int lastCol = remX == 0 ? 10 : 11, lastRow = remY == 0 ? 10 : 11;
  DrawPass pass{0, !look.glitterInStep};
  // One cell of margin: objects sliding in from outside the visible cells show.
  for (int r = -1; r <= lastRow; ++r) {
    for (int c = -1; c <= lastCol; ++c) {
      const int cellX = firstCol + c, cellY = firstRow + r;
      const int code = CodeAt(world, cellX, cellY);
      if (code == Empty) continue;
      const int x = c * kTileSize - remX, y = r * kTileSize - remY;
      if (code == Dirt) {
        DrawDirt(world, cellX, cellY, x, y);
      } else {
        DrawObject(world, code, MotionOf(world, code, CellIndex(world, cellX, cellY)), x, y, pass);
      }
    }
  }
  if (world.heroExited) DrawExitedHero(world);
  if (look.messages) DrawCaveMessages(world);
  if (look.lossMessage) DrawLossMessage(world);
}

void SnapshotPlayfield() {
  Surface* screen = CurrentTarget();
  if (!screen || !EffectSurface || screen == EffectSurface) return;
  const Rect square{0, 0, kViewSize, kViewSize};
  SelectTarget(EffectSurface);
  DrawSurface(0, 0, screen, &square);
  SelectTarget(screen);
}
