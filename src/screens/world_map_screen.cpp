// The world map screen: the map pictures under the open level points, the name of the level the
// hero walks to, and the hero itself. Touching an open level walks the hero there; touching the
// level the hero stands on enters its cave, through its hint when the setting asks for it.
#include <algorithm>
#include <cmath>

#include "audio/sound.h"
#include "cave/cave.h"
#include "cave/cave_sound.h"
#include "screens/game_world.h"
#include "data/level_table.h"
#include "kit/ticks.h"
#include "screens/cave_frames.h"
#include "screens/dialogs.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "screens/screen_focus.h"
#include "screens/world_map.h"
#include "screens/world_map_hooks.h"
#include "store/settings.h"
#include "view/text.h"
#include "view/view_state.h"

namespace {

constexpr int kHeroFrames[2] = {kPictureTobinIdle4, kPictureJuniperIdle4};  // each hero's standing picture; the walks follow
constexpr int kWalkUp = 8, kWalkDown = 16, kWalkRight = 24, kWalkLeft = 56;
constexpr int kFootstepSound = 2;
constexpr int kClickSound = 25;
constexpr int kMenuButtonSize = 24;  // the status bar's menu button: the screen's bottom-right corner
// The lower strip starts showing once the view reaches 240 pixels above it.
constexpr int kLowerStripSeenFrom = kLowerStripTop - kMapViewSize;

const char* LevelName(int level) {
  if (level < 0 || level >= kLevelsPerGame) return "";
  const int row = LevelOrder[level];
  if (row >= LevelRowCount || LevelTable[row].name == nullptr) return "";
  return LevelTable[row].name;
}

bool AllDiamondsCollected(int level) {
  return level >= 0 && level < kLevelsPerGame && TestMark(Game.allDiamonds, LevelOrder[level]);
}

void DrawMapPictures() {
  const int camX = MapState.camX, camY = MapState.camY;
  if (camY < kLowerStripTop) {
    // The upper picture begins at map x 140. Until the view is held to its width (from level
    // 22 on) the view may reach left of it, where the map has nothing to show.
    const int x = std::max(kUpperMapLeft - camX, 0);
    const int left = std::max(camX - kUpperMapLeft, 0);
    const int top = std::max(camY, 0);
    const Rect source{left, top, std::min(left + kMapViewSize - x, kUpperMapWidth),
                      std::min(top + kMapViewSize, kLowerStripTop)};
    if (x > 0) FillBox(Rect{0, 0, x, std::min(kLowerStripTop - camY, kMapViewSize)}, 0);
    DrawSurface(x, 0, Images[kPictureUpperMap], &source);
  }
  if (camY >= kLowerStripSeenFrom) {
    const Rect source{camX, 0, camX + kMapViewSize, camY - kLowerStripSeenFrom};
    DrawSurface(0, kLowerStripTop - camY, Images[kPictureLowerMapStrip], &source);
  }
}

bool Completed(int level) {
  return level >= 0 && level < kLevelsPerGame && TestMark(Game.completed, LevelOrder[level]);
}

// A ring round a won cave's point: light inside, dark outside, to read on every ground.
void DrawWonRing(int cx, int cy) {
  constexpr Pixel kRingLight = RGB565(120, 255, 120);
  constexpr Pixel kRingDark = RGB565(20, 60, 20);
  for (int radius = 4; radius <= 5; ++radius) {
    const Pixel colour = radius == 4 ? kRingLight : kRingDark;
    const int side = radius - 2;  // half the length of the straight sides
    HLine(cx - side, cy - radius, 2 * side + 1, colour);
    HLine(cx - side, cy + radius, 2 * side + 1, colour);
    VLine(cx - radius, cy - side, 2 * side + 1, colour);
    VLine(cx + radius, cy - side, 2 * side + 1, colour);
    for (int corner = 0; corner < 4; ++corner) {  // the corners cut by one pixel
      PutPixel(cx + (corner & 1 ? side + 1 : -side - 1), cy + (corner & 2 ? radius - 1 : 1 - radius), colour);
    }
  }
}

// Open levels show a point; a won cave's point is ringed, and a cave that gave up all its
// diamonds shows a larger point of its own.
void DrawLevelPoints() {
  const int camX = MapState.camX, camY = MapState.camY;
  for (int level = 0; level < kLevelsPerGame; ++level) {
    const MapPoint at = MapPositions[level];
    if (at.x < camX - 8 || at.x >= camX + kMapViewSize + 8) continue;
    if (at.y < camY - 8 || at.y >= camY + kMapViewSize + 8) continue;
    if (!LevelOpen(level)) continue;
    if (AllDiamondsCollected(level)) {
      DrawSurface(at.x - camX - 7, at.y - camY - 7, Images[kPictureAllDiamondsPoint]);
      continue;
    }
    if (Completed(level)) DrawWonRing(at.x - camX, at.y - camY);
    DrawSurface(at.x - camX - 2, at.y - camY - 2, Images[kPictureOpenPoint]);
  }
}

// The walk target's name under its point, placed once per target and moved left when the width
// a label takes would pass the right edge of the view. The view may glide on after the label was
// placed (as on a new game's first frames), so every frame keeps it inside the view as well.
void DrawNameLabel() {
  const int target = MapWalkTarget;
  if (target < 0 || target >= kLevelsPerGame) return;
  const char* name = LevelName(target);
  const int width = SmallTextWidth(name);
  if (MapState.labelX == 0 && MapState.labelY == 0) {
    const MapPoint at = MapPositions[target];
    int x = at.x - MapState.camX + 2;
    if (x + width > kMapViewSize) x = kMapViewSize - width;
    MapState.labelX = x + MapState.camX;
    MapState.labelY = at.y + 2 + (AllDiamondsCollected(target) ? 4 : 0);  // clear of the larger point
  }
  const int x = std::clamp(MapState.labelX - MapState.camX, 0, std::max(kMapViewSize - width, 0));
  DrawText(name, x, MapState.labelY - MapState.camY, 0);
}

void DrawHero() {
  const int base = kHeroFrames[Game.hero == 1 ? 1 : 0];
  int image = base;
  const double dx = MapState.directionX, dy = MapState.directionY;
  if (dx != 0 || dy != 0) {
    MapState.walkFrame = (MapState.walkFrame + TicksOf(50)) & 7;
    if (std::fabs(dx) > std::fabs(dy)) {
      image = base + (dx < 0 ? kWalkLeft : kWalkRight) + MapState.walkFrame;
    } else {
      image = base + (dy < 0 ? kWalkUp : kWalkDown) + MapState.walkFrame;
    }
    if (TicksOf(240) != 0) PlayTrailedSound(kFootstepSound);
  }
  DrawSurface(static_cast<int>(MapState.heroX) - MapState.camX - 15,
              static_cast<int>(MapState.heroY) - MapState.camY - 22, Images[image]);
}

// The screen after the map by the hint setting: 0 always shows the hint, 2 never, 1 only the
// first time the cave is entered.
int32_t ScreenForHints(int cave) {
  switch (GameSettings.showHints) {
    case 0: return HintsScreen;
    case 1: return TestMark(Game.hintShown, cave) ? CavePlay : HintsScreen;
    default: return CavePlay;
  }
}

void EnterCave() {
  StopSounds();
  Game.levelToStart = Game.level;
  BeginCave(false);
  const int cave = LevelOrder[Game.levelToStart];
  GoToScreen(ScreenForHints(cave), true);
  SetMark(Game.hintShown, cave);
}

// A touch at map point (x, y). A walking hero takes any open level as its new target and turns
// towards it at the next point; a standing hero enters its own level's cave, or sets out for a
// level whose pathway is open.
void PickLevel(int x, int y) {
  if (MapState.waypoint != -1) {
    const int level = NearestLevel(x, y, kTouchReach);
    if (level == -1) return;
    MapWalkTarget = level;
    MapState.labelX = MapState.labelY = 0;
    PlayTrailedSound(kClickSound);
    return;
  }
  MapWalkTarget = NearestLevel(x, y, kTouchReach);
  if (MapWalkTarget == -1) return;
  PlayTrailedSound(kClickSound);
  if (MapWalkTarget == Game.level) {
    EnterCave();
  } else if (PathOpen(MapWalkTarget, Game.level)) {
    NextLeg();
    MapState.labelX = MapState.labelY = 0;
  } else {
    MapWalkTarget = -1;
  }
}

}  // namespace

void WorldMapDraw(bool first) {
  if (first) {
    if (PreviousScreen == CavePlay) StopSounds();
    MapState.labelX = MapState.labelY = 0;
    CaveOver = 1;
  }
  StepWorldMap();
  DrawMapPictures();
  DrawLevelPoints();
  DrawNameLabel();
  DrawHero();
}

// Left and Right walk to the previous and next open level, Up and Down take the fork where a
// pathway branches off, from where the hero stands or, on a walk, from its target; Return and
// Space act as a touch on the hero's own level; Escape as a touch on the menu button.
bool WorldMapKey(NavKey nav, int) {
  if (nav == NavLeft || nav == NavRight || nav == NavUp || nav == NavDown) {
    const bool walking = MapState.waypoint != -1 && MapWalkTarget >= 0;
    const int from = walking ? MapWalkTarget : Game.level;
    const int level = nav == NavLeft    ? LevelAlongPath(from, -1)
                      : nav == NavRight ? LevelAlongPath(from, 1)
                                        : BranchLevel(from, nav == NavUp ? -1 : 1);
    if (level >= 0) PickLevel(LevelPoint(level).x, LevelPoint(level).y);
    return true;
  }
  if (nav == NavActivate) {
    if (MapState.waypoint == -1) PickLevel(LevelPoint(Game.level).x, LevelPoint(Game.level).y);
    return true;
  }
  if (nav == NavBack) {
    TapAt(DisplayWidth() - kMenuButtonSize / 2, DisplayHeight() - kMenuButtonSize / 2);
    return true;
  }
  return false;
}

void WorldMapTouch(int px, int py) {
  // Only the map window picks levels: the points under the status bar are not shown.
  if (px >= 0 && px < kMapViewSize && py >= 0 && py < kMapViewSize) {
    PickLevel(px + MapState.camX, py + MapState.camY);
  }
  const int right = DisplayWidth(), bottom = DisplayHeight();
  if (InRect(right - kMenuButtonSize, bottom - kMenuButtonSize, right, bottom, px, py, false)) {
    PlayTrailedSound(kClickSound);
    GoToScreen(GameMenu, true);
  }
}
