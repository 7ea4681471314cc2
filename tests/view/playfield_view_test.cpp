// The playfield view: background and dirt textures fixed to the cave, frames, glitter, slides
// and the cut at the square's edges, read back pixel by pixel.
#include <gtest/gtest.h>

#include "cave/cave.h"
#include "cave/elements.h"
#include "screens/game_world.h"
#include "cave/hero.h"
#include "playfield_fixture.h"
#include "screens/cave_frames.h"
#include "screens/screen.h"
#include "screens/screen_looks.h"
#include "view/camera.h"
#include "view/element_images.h"
#include "view/playfield.h"
#include "view/sub_ticks.h"

namespace {

constexpr int kB = 10;  // tile set 0

class PlayfieldTest : public PictureTest {
 protected:
  // The dirt texture's colour at pixel (du, dv) of cell (cx, cy), wherever the camera stands.
  static Pixel DirtAt(int cx, int cy, int du, int dv) {
    return DirtColour((cx * 24 + du) % 120, (cy * 24 + dv) % 120);
  }
};

const char* const kOpenCave =
    "               \n"
    "               \n"
    "               \n"
    "               \n"
    "               \n"
    "               \n"
    "               \n"
    "               \n"
    "               \n"
    "               \n"
    "               \n"
    "               ";

TEST_F(PlayfieldTest, BackgroundScrollsWithTheCaveAndStaysInTheSquare) {
  Lay(kOpenCave);
  Camera.camX = 130;
  Camera.camY = 45;
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(At(0, 0), BackgroundColour(10, 45));
  EXPECT_EQ(At(110, 75), BackgroundColour(0, 0));  // where the next tile begins
  EXPECT_EQ(At(239, 239), BackgroundColour((239 + 10) % 120, (239 + 45) % 120));
  EXPECT_EQ(At(0, 240), kUntouched);
  EXPECT_EQ(At(239, 319), kUntouched);

  UseOrientation(true);
  Camera.camX = 120;
  Camera.camY = 0;
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(At(0, 0), BackgroundColour(0, 0));
  EXPECT_EQ(At(239, 239), BackgroundColour(119, 119));
  EXPECT_EQ(At(240, 0), kUntouched);
  EXPECT_EQ(At(319, 239), kUntouched);
}

TEST_F(PlayfieldTest, DirtIsOneTextureFixedToTheCave) {
  Lay(kOpenCave);
  for (int y = 2; y < 9; ++y) {
    for (int x = 2; x < 14; ++x) SetCell(x, y, Dirt);
  }
  for (int camX : {0, 30, 101}) {
    Camera.camX = camX;
    Camera.camY = 13;
    DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
    // Inner cells, away from the rims, at several places of the texture (which is 5 cells wide).
    for (int cx : {5, 6, 7, 8}) {
      const int x = cx * 24 - camX, y = 4 * 24 - 13;
      EXPECT_EQ(At(x + 12, y + 5), DirtAt(cx, 4, 12, 5)) << "camX " << camX << " cell " << cx;
      EXPECT_EQ(At(x, y), DirtAt(cx, 4, 0, 0)) << "camX " << camX << " cell " << cx;
    }
  }
}

// Dirt gets a rim only on the sides it borders something that is not dirt.
TEST_F(PlayfieldTest, DirtRimOnlyTowardsWhatIsNotDirt) {
  struct Case {
    int nx, ny, code;  // the neighbour of (2, 2) that is not dirt, and what it is
    int side;
  };
  const Case cases[] = {{1, 2, Empty, TileLeft}, {3, 2, Empty, TileRight}, {2, 1, Boulder, TileTop},
                        {2, 3, Wall, TileBottom}, {-1, -1, Dirt, -1}};
  // Points well inside each side's triangle, relative to the cell.
  const int probe[4][2] = {{1, 12}, {22, 12}, {12, 1}, {12, 22}};
  for (const Case& c : cases) {
    Lay(kOpenCave);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 5; ++x) SetCell(x, y, Dirt);
    }
    if (c.nx >= 0) SetCell(c.nx, c.ny, c.code);
    FillSurface(kUntouched);
    DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
    for (int side = 0; side < 4; ++side) {
      const int x = 48 + probe[side][0], y = 48 + probe[side][1];
      if (side == c.side) {
        EXPECT_EQ(PictureAt(x, y), kB + 2) << "rim side " << side;
      } else {
        EXPECT_EQ(At(x, y), DirtAt(2, 2, probe[side][0], probe[side][1])) << "side " << side << " of case " << c.side;
      }
    }
  }
}

// Outside the cave counts as empty: dirt at the cave's edge has its rim there.
TEST_F(PlayfieldTest, DirtAtTheCaveEdgeHasItsRim) {
  Lay(kOpenCave);
  SetCell(0, 0, Dirt);
  SetCell(1, 0, Dirt);
  SetCell(0, 1, Dirt);
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(PictureAt(1, 12), kB + 2);
  EXPECT_EQ(PictureAt(12, 1), kB + 2);
  EXPECT_EQ(At(22, 12), DirtAt(0, 0, 22, 12));
  EXPECT_EQ(At(12, 22), DirtAt(0, 0, 12, 22));
}

// Glittering items take their frame from how many of them came before in this drawing.
TEST_F(PlayfieldTest, GlitterOffsetCountsGlitteringCellsInDrawingOrder) {
  Lay(kOpenCave);
  SetCell(0, 0, Diamond);
  SetCell(1, 0, Boulder);
  SetCell(2, 0, Diamond);
  SetCell(3, 0, Key1);
  SetCell(4, 0, Bomb);
  SetCell(0, 1, Diamond);
  SubTicks.frameCounter = 8;  // frame counter / 4 = 2
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(PictureAt(12, 12), 344 + 2);
  EXPECT_EQ(PictureAt(36, 12), kB + 4);
  EXPECT_EQ(PictureAt(60, 12), 344 + 3);
  EXPECT_EQ(PictureAt(84, 12), 380 + (2 + 2) % 4);
  EXPECT_EQ(PictureAt(108, 12), 524 + (3 + 2) % 4);
  EXPECT_EQ(PictureAt(12, 36), 344 + 6);

  SubTicks.frameCounter = 1000;
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(PictureAt(60, 12), 344 + (1 + 250) % 32);

  // The explore screen keeps them all in step.
  CurrentScreen = ExploreScreen;
  SubTicks.frameCounter = 8;
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(PictureAt(60, 12), 344 + 2);
  EXPECT_EQ(PictureAt(84, 12), 380 + 2);
  EXPECT_EQ(PictureAt(12, 36), 344 + 2);
}

// The margin row above the view is drawn too, so its items count.
TEST_F(PlayfieldTest, GlitterCountIncludesTheMargin) {
  Lay(kOpenCave);
  SetCell(3, 0, Diamond);
  SetCell(3, 1, Diamond);
  Camera.camY = 24;
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(PictureAt(80, 12), 344 + 1);
}

struct SlideCase {
  int motion;
  int dx, dy;  // where the picture's top-left lands, relative to its cell, with o = 10
};

class SlideTest : public PlayfieldTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideTest, ObjectIsDrawnBackTowardsTheCellItCameFrom) {
  const SlideCase c = GetParam();
  Lay(kOpenCave);
  SetCell(4, 4, Boulder, c.motion);
  SubTicks.slide = 10;
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  const int x = 96 + c.dx, y = 96 + c.dy;
  EXPECT_EQ(PictureAt(x, y), kB + 4);
  EXPECT_EQ(PictureAt(x + 23, y + 23), kB + 4);
  EXPECT_NE(PictureAt(x - 1, y), kB + 4);
  EXPECT_NE(PictureAt(x, y - 1), kB + 4);
  EXPECT_NE(PictureAt(x + 24, y), kB + 4);
  EXPECT_NE(PictureAt(x, y + 24), kB + 4);
}

INSTANTIATE_TEST_SUITE_P(Motions, SlideTest,
                         ::testing::Values(SlideCase{1, 10, 0}, SlideCase{2, -10, 0}, SlideCase{3, 0, 10},
                                           SlideCase{4, 0, -10}, SlideCase{13, 10, 0}, SlideCase{14, -10, 0},
                                           SlideCase{0, 0, 0}, SlideCase{7, 0, 0}, SlideCase{12, 0, 0}));

// Something leaving a wall shows from its lower part downwards: its bottom rows come first.
TEST_F(PlayfieldTest, ObjectLeavingAWallIsRevealedFromItsBottomEdge) {
  Lay(kOpenCave);
  Replace(kB + 4, 24, 24, [](int, int v) { return static_cast<Pixel>(0x9000 + v); });
  SetCell(4, 4, Boulder, kMotionLeftWall);
  SubTicks.slide = 10;
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(At(96, 96), 0x9000 + 10);
  EXPECT_EQ(At(119, 109), 0x9000 + 23);
  EXPECT_EQ(At(100, 110), BackgroundColour(100, 110));
  SubTicks.slide = 0;
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(At(96, 96), 0x9000);
  EXPECT_EQ(At(96, 119), 0x9000 + 23);
}

// Doors, gates, switches and the detonator play their four pictures through a change.
TEST_F(PlayfieldTest, StateChangesRunThroughTheirPictures) {
  struct Case {
    int code, motion, first, last;
  };
  const Case cases[] = {
      {DoorOpen1, kMotionChanged, 191, 194},  {DoorOpen2, kMotionChanged, 195, 198},
      {DoorOpen3, kMotionChanged, 187, 190},  {GateOpen, kMotionChanged, 559, 562},
      {GateClosed, kMotionChanged, 562, 559}, {GateSwitchB, kMotionChanged, 555, 558},
      {GateSwitchA, kMotionChanged, 558, 555}, {DetonatorDown, kMotionChanged, 183, 186},
      {Detonator, kMotionDetonator, 183, 186},
  };
  for (const Case& c : cases) {
    Lay(kOpenCave);
    SetCell(4, 4, c.code, c.motion);
    const int step = c.last > c.first ? 1 : -1;
    for (int s = 0; s < 4; ++s) {
      SubTicks.step4 = s;
      DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
      EXPECT_EQ(PictureAt(100, 100), c.first + step * s) << "code " << c.code << " step " << s;
    }
    World.motion[CellIndex(World, 4, 4)] = 0;
    DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
    EXPECT_EQ(PictureAt(100, 100), ElementImage[c.code]) << "code " << c.code << " at rest";
  }
}

TEST_F(PlayfieldTest, FramesOfCreaturesAnimationsAndExplosions) {
  struct Case {
    int code, motion, step4, step8, picture;
  };
  const Case cases[] = {
      {RightCreature, DirLeft, 1, 0, kB + 12 + 1},     {RightCreature, DirRight, 1, 0, kB + 20 + 1},
      {LeftCreature, DirUp, 2, 0, kB + 16 + 2},        {LeftCreature, DirDown, 3, 0, kB + 24 + 3},
      {Explosion, 0, 1, 6, 516 + 6},                   {ExitOpen, 0, 2, 5, 208 + 2},
      {WanderCreature, 0, 3, 5, 212 + 3},              {Boulder, 0, 3, 7, kB + 4},
      {SteelWall4, 0, 3, 7, kB + 9},                   {TurnLever, 0, 2, 2, 182},
      {54, 0, 1, 1, 0},  // no element: the corner of picture 0
  };
  for (const Case& c : cases) {
    Lay(kOpenCave);
    SetCell(4, 4, c.code, c.motion);
    SubTicks.step4 = c.step4;
    SubTicks.step8 = c.step8;
    DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
    EXPECT_EQ(PictureAt(96, 96), c.picture) << "code " << c.code;
  }
}

TEST_F(PlayfieldTest, UnknownCodesDrawNothing) {
  Lay(kOpenCave);
  SetCell(2, 2, 58);
  SetCell(3, 3, 200);
  SetCell(4, 4, 255);
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(At(50, 50), BackgroundColour(50, 50));
  EXPECT_EQ(At(75, 75), BackgroundColour(75, 75));
  EXPECT_EQ(At(100, 100), BackgroundColour(100, 100));
}

TEST_F(PlayfieldTest, NothingIsDrawnBeyondTheSquare) {
  Lay(kOpenCave);
  for (int i = 0; i < 12; ++i) {
    SetCell(10, i, Boulder);
    SetCell(i, 10, Boulder);
  }
  Camera.camX = Camera.camY = 12;
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(PictureAt(239, 239), kB + 4);
  EXPECT_EQ(At(239, 240), kUntouched);

  UseOrientation(true);
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(PictureAt(239, 100), kB + 4);
  EXPECT_EQ(At(240, 100), kUntouched);
}

// The margin column right of the view shows an object that moved right and slides in.
TEST_F(PlayfieldTest, ObjectsSlideInFromTheMargin) {
  Lay(kOpenCave);
  SetCell(10, 5, Boulder, DirRight);
  SubTicks.slide = 10;
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(PictureAt(230, 120), kB + 4);
  EXPECT_EQ(PictureAt(229, 120), -1);
}

// Cells beyond the cave's last column read as empty.
TEST_F(PlayfieldTest, OutsideTheCaveIsEmpty) {
  Lay(
      "%%%%%\n"
      "%%%%%");
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(PictureAt(100, 10), kB + 4);
  EXPECT_EQ(At(130, 10), BackgroundColour(130 - 120, 10));
  EXPECT_EQ(At(10, 60), BackgroundColour(10, 60));
}

TEST_F(PlayfieldTest, HeroFrameFollowsThePose) {
  struct Case {
    int pose, step8, frame;
  };
  const Case cases[] = {
      {PoseStanding, 5, 0}, {15, 3, 3},   {18, 1, 25},  {DirUp, 2, 34},   {DirDown, 7, 47},
      {DirRight, 0, 48},    {12, 1, 57},  {14, 2, 66},  {8, 3, 72 + 3},   {DirLeft, 4, 84},
      {11, 0, 88},          {13, 5, 101}, {7, 6, 110},  {10, 7, 119},     {9, 0, 120},
      {5, 3, 0},            {6, 3, 0},    {19, 3, 0},   {128 + DirLeft, 2, 82},
      {PoseDetonator, 1, 41},     {128, 4, 0},  {255, 4, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(HeroFrameOf(c.pose, c.step8), c.frame) << "pose " << c.pose;
}

// The hero slides the way its pose says, whatever the tick left in its cell's motion, which the
// view leaves as it is.
TEST_F(PlayfieldTest, HeroSlidesByItsPose) {
  Lay(kOpenCave);
  SetCell(4, 4, Hero, kMotionChanged);
  World.heroPose = DirRight;
  SubTicks.step8 = 3;
  SubTicks.slide = 12;
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(World.motion[CellIndex(World, 4, 4)], kMotionChanged);
  EXPECT_EQ(PictureAt(84, 96), 216 + 48 + 3);
  EXPECT_EQ(PictureAt(83, 96), -1);

  SetElementTileSet(0, 1);  // Juniper
  World.heroPose = 14;            // pushing while walking right
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(PictureAt(84, 96), 388 + 64 + 3);
}

TEST_F(PlayfieldTest, HeroThatLeftThroughTheExitFinishesItsStep) {
  Lay(kOpenCave);
  SetCell(4, 4, ExitOpen);
  World.heroX = 4;
  World.heroY = 3;
  World.heroExited = 1;
  World.heroPose = DirDown;
  SubTicks.step8 = 2;
  SubTicks.slide = 12;
  Camera.camX = 24;
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(PictureAt(72, 60), 216 + 40 + 2);
  EXPECT_EQ(PictureAt(72, 59), -1);
  EXPECT_EQ(PictureAt(72, 83), 216 + 40 + 2);
  EXPECT_EQ(PictureAt(72, 84), -1);
  EXPECT_EQ(PictureAt(72, 96), 208);  // the exit below it
}

}  // namespace
