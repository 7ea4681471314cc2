// The quarter turn: index mapping, wall pieces, positions, the camera and the lever.
#include <gtest/gtest.h>

#include <string>

#include "cave/cave_sound.h"
#include "cave/rotation.h"
#include "cave_fixture.h"
#include "kit/ticks.h"
#include "screens/input.h"
#include "view/camera.h"

namespace {

class RotationTest : public CaveTest {
 protected:
  // A w x h cave of dirt inside a steel border, with a few marked cells.
  std::string Box(int w, int h) {
    std::string grid = "\n";
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
        grid += border ? '*' : '!';
      }
      if (y < h - 1) grid += '\n';
    }
    return grid;
  }
};

TEST_F(RotationTest, ClockwiseTurnOfAFortyByTwentyTwoCave) {
  std::string grid = Box(40, 22);
  grid[1 + 5 * 41 + 7] = '"';   // hero at (7, 5)
  grid[1 + 20 * 41 + 30] = '#'; // exit at (30, 20)
  grid[1 + 1 * 41 + 1] = '$';   // (1, 1), next to the top-left corner
  Play(grid.c_str());
  RebuildTurned(true);
  EXPECT_EQ(Cave.width, 22);
  EXPECT_EQ(Cave.height, 40);
  EXPECT_EQ(At(20, 1), '$') << "near the top-left corner before, near the top-right after";
  EXPECT_EQ(Cave.cells[CellIndex(21, 0)], SteelWall4) << "SteelWall1 reads SteelWall4";
  EXPECT_EQ(Cave.heroX, 22 - 1 - 5);
  EXPECT_EQ(Cave.heroY, 7);
  EXPECT_EQ(At(Cave.heroX, Cave.heroY), 'I');
  EXPECT_EQ(Cave.exitX, 1);
  EXPECT_EQ(Cave.exitY, 30);
  EXPECT_EQ(At(1, 30), '#');
}

TEST_F(RotationTest, ClockwiseThenCounterClockwiseGivesTheCaveBack) {
  std::string grid = Box(13, 7);
  grid[1 + 2 * 14 + 3] = '"';
  grid[1 + 4 * 14 + 10] = '#';
  grid[1 + 1 * 14 + 5] = '0';
  grid[1 + 3 * 14 + 8] = ',';  // SteelWall3
  Play(grid.c_str());
  Cave.attr[CellIndex(5, 1)] = HeadUp;
  Cave.fuse[CellIndex(8, 3)] = 9;
  std::string before = Grid();
  RebuildTurned(true);
  EXPECT_NE(Grid(), before);
  RebuildTurned(false);
  EXPECT_EQ(Grid(), before);
  EXPECT_EQ(Cave.heroX, 3);
  EXPECT_EQ(Cave.heroY, 2);
  EXPECT_EQ(Cave.exitX, 10);
  EXPECT_EQ(Cave.exitY, 4);
  EXPECT_EQ(Cave.attr[CellIndex(5, 1)], HeadUp);
  EXPECT_EQ(Cave.fuse[CellIndex(8, 3)], 9);
}

TEST_F(RotationTest, RestingBoulderLiesAgainstTheLeftWallAndFallsToTheNewFloor) {
  Play(R"(
******
*    *
*    *
* %  *
******)");
  RebuildTurned(true);
  // '-' is SteelWall4: the border's SteelWall1 pieces turned with the cave.
  EXPECT_EQ(Grid(), Rows(R"(
-----
-   -
-%  -
-   -
-   -
-----)"));
  Tick(3);
  EXPECT_EQ(Grid(), Rows(R"(
-----
-   -
-   -
-   -
-%  -
-----)"));
}

TEST_F(RotationTest, LitBombKeepsItsFuseAcrossATurn) {
  Play(R"(
*****
*   *
*   *
*****)");
  int cell = CellIndex(1, 2);
  Cave.cells[cell] = Cave.prevCells[cell] = LitBomb;
  Cave.fuse[cell] = 3;
  RebuildTurned(false);  // counter-clockwise: (x, y) -> (y, w - 1 - x)
  int turned = CellIndex(2, 3);
  EXPECT_EQ(Cave.cells[turned], LitBomb);
  EXPECT_EQ(Cave.fuse[turned], 3);
}

TEST_F(RotationTest, CameraIsRemappedAndClamped) {
  std::string grid = Box(40, 22);
  grid[1 + 5 * 41 + 7] = '"';
  Play(grid.c_str());
  ASSERT_EQ(Camera.maxCamX, 720);
  ASSERT_EQ(Camera.maxCamY, 288);
  Camera.camX = 100;
  Camera.camY = 50;
  Camera.targetX = 148;
  Camera.targetY = 290;  // beyond the new maximum of x after the turn
  RebuildTurned(true);
  CarryOut();
  EXPECT_EQ(Camera.maxCamX, 288);
  EXPECT_EQ(Camera.maxCamY, 720);
  EXPECT_EQ(Camera.camX, 288 - 50 - 1);
  EXPECT_EQ(Camera.camY, 100);
  EXPECT_EQ(Camera.targetX, 0) << "288 - 290 - 1 raised to 0";
  EXPECT_EQ(Camera.targetY, 148);
  RebuildTurned(false);
  CarryOut();
  EXPECT_EQ(Camera.camX, 100);
  EXPECT_EQ(Camera.camY, 288 - (288 - 50 - 1) - 1);
}

class LeverTest : public RotationTest {
 protected:
  void Pull(int d) {
    ActionHeld = 1;
    QueueMove(d);
    ActionHeld = 0;
    Tick();
  }
};

TEST_F(LeverTest, PullingLeftTurnsCounterClockwiseAfterNinetyDegrees) {
  Play(R"(
*******
*8"   *
*   % *
*******)");
  Pull(DirLeft);
  EXPECT_EQ(Game.turnAngle, 1);
  EXPECT_TRUE(reported_.turnStarted) << "the view takes its snapshot";
  EXPECT_TRUE(SoundPlayed(28));
  Advance(400);
  TurnStep(TicksOf(5));
  CarryOut();
  EXPECT_EQ(Game.turnAngle, 81);
  EXPECT_EQ(Cave.width, 7);
  Advance(50);
  TurnStep(TicksOf(5));
  CarryOut();
  EXPECT_EQ(Game.turnAngle, 0);
  EXPECT_EQ(Cave.width, 4);
  EXPECT_EQ(Cave.height, 7);
  EXPECT_EQ(Cave.heroX, 1);
  EXPECT_EQ(Cave.heroY, 7 - 1 - 2);
}

TEST_F(LeverTest, PullingRightTurnsClockwise) {
  Play(R"(
*******
*   "8*
*     *
*******)");
  Pull(DirRight);
  EXPECT_EQ(Game.turnAngle, -1);
  Advance(450);
  TurnStep(TicksOf(5));
  CarryOut();
  EXPECT_EQ(Game.turnAngle, 0);
  EXPECT_EQ(Cave.heroX, 4 - 1 - 1);
  EXPECT_EQ(Cave.heroY, 4);
}

TEST_F(LeverTest, PullingUpOrDownDoesNothing) {
  Play(R"(
*****
* 8 *
* " *
* 8 *
*****)");
  Pull(DirUp);
  Pull(DirDown);
  EXPECT_EQ(Game.turnAngle, 0);
  EXPECT_FALSE(SoundPlayed(28));
}

}  // namespace
