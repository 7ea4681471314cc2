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

// Fixture for the turn tests; Box builds the plain grid that a test then marks cells in.
class RotationTest : public CaveTest {
 protected:
  // A w x h cave of dirt inside a steel border, with a few marked cells.
  std::string Box(int w, int h) {
    // The leading newline matches the raw-string grids of the other tests; cell (x, y) is at 1 + y
    // * (w + 1) + x, so (7, 5) in a 40-wide box is at 213.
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

// A clockwise turn maps (x, y) to (h - 1 - y, x): the hero (7, 5) goes to (16, 7), the exit (30,
// 20) to (1, 30), and (1, 1) to (20, 1).
TEST_F(RotationTest, ClockwiseTurnOfAFortyByTwentyTwoCave) {
  std::string grid = Box(40, 22);
  grid[1 + 5 * 41 + 7] = '"';   // hero at (7, 5)
  grid[1 + 20 * 41 + 30] = '#'; // exit at (30, 20)
  grid[1 + 1 * 41 + 1] = '$';   // (1, 1), next to the top-left corner
  Play(grid.c_str());
  RebuildTurned(World, true);
  EXPECT_EQ(World.width, 22);
  EXPECT_EQ(World.height, 40);
  EXPECT_EQ(At(20, 1), '$') << "near the top-left corner before, near the top-right after";
  EXPECT_EQ(World.cells[CellIndex(World, 21, 0)], SteelWall4) << "SteelWall1 reads SteelWall4";
  EXPECT_EQ(World.heroX, 22 - 1 - 5);
  EXPECT_EQ(World.heroY, 7);
  EXPECT_EQ(At(World.heroX, World.heroY), 'I');
  EXPECT_EQ(World.exitX, 1);
  EXPECT_EQ(World.exitY, 30);
  EXPECT_EQ(At(1, 30), '#');
}

// A turn and its reverse must give back every cell together with its attr and fuse values, and the
// hero and exit positions.
TEST_F(RotationTest, ClockwiseThenCounterClockwiseGivesTheCaveBack) {
  std::string grid = Box(13, 7);
  grid[1 + 2 * 14 + 3] = '"';
  grid[1 + 4 * 14 + 10] = '#';
  grid[1 + 1 * 14 + 5] = '0';
  grid[1 + 3 * 14 + 8] = ',';  // SteelWall3
  Play(grid.c_str());
  World.attr[CellIndex(World, 5, 1)] = HeadUp;
  World.fuse[CellIndex(World, 8, 3)] = 9;
  std::string before = Grid();
  RebuildTurned(World, true);
  EXPECT_NE(Grid(), before);
  RebuildTurned(World, false);
  EXPECT_EQ(Grid(), before);
  EXPECT_EQ(World.heroX, 3);
  EXPECT_EQ(World.heroY, 2);
  EXPECT_EQ(World.exitX, 10);
  EXPECT_EQ(World.exitY, 4);
  EXPECT_EQ(World.attr[CellIndex(World, 5, 1)], HeadUp);
  EXPECT_EQ(World.fuse[CellIndex(World, 8, 3)], 9);
}

// After the clockwise turn the boulder rests against the new left wall, three cells above the
// floor, and falls one cell a tick.
TEST_F(RotationTest, RestingBoulderLiesAgainstTheLeftWallAndFallsToTheNewFloor) {
  Play(R"(
******
*    *
*    *
* %  *
******)");
  RebuildTurned(World, true);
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
  int cell = CellIndex(World, 1, 2);
  World.cells[cell] = World.prevCells[cell] = LitBomb;
  World.fuse[cell] = 3;
  RebuildTurned(World, false);  // counter-clockwise: (x, y) -> (y, w - 1 - x)
  // In the 5-wide cave, (1, 2) turns to (2, 5 - 1 - 1) = (2, 3).
  int turned = CellIndex(World, 2, 3);
  EXPECT_EQ(World.cells[turned], LitBomb);
  EXPECT_EQ(World.fuse[turned], 3);
}

// A clockwise turn swaps the limits and sets camX to maxCamY - camY - 1 = 288 - 50 - 1 = 237 and
// camY to the old camX; target x 288 - 290 - 1 = -3 is raised to 0. Turning back gives camX 100
// and camY 288 - 237 - 1 = 50.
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
  RebuildTurned(World, true);
  CarryOut();
  EXPECT_EQ(Camera.maxCamX, 288);
  EXPECT_EQ(Camera.maxCamY, 720);
  EXPECT_EQ(Camera.camX, 288 - 50 - 1);
  EXPECT_EQ(Camera.camY, 100);
  EXPECT_EQ(Camera.targetX, 0) << "288 - 290 - 1 raised to 0";
  EXPECT_EQ(Camera.targetY, 148);
  RebuildTurned(World, false);
  CarryOut();
  EXPECT_EQ(Camera.camX, 100);
  EXPECT_EQ(Camera.camY, 288 - (288 - 50 - 1) - 1);
}

class LeverTest : public RotationTest {
 protected:
  // The action is held only while the move is queued and is released before the tick that carries
  // it out.
  void Pull(int d) {
    ActionHeld = 1;
    QueueMove(d);
    ActionHeld = 0;
    Tick();
  }
};

// The lever is left of the hero. Angle 81 after 400 ms still has the old width; after another 50
// ms the turn ends, the size swaps to 4 by 7, and the hero (2, 1) lands at (1, 4).
TEST_F(LeverTest, PullingLeftTurnsCounterClockwiseAfterNinetyDegrees) {
  Play(R"(
*******
*8"   *
*   % *
*******)");
  Pull(DirLeft);
  EXPECT_EQ(World.turnAngle, 1);
  EXPECT_TRUE(reported_.turnStarted) << "the view takes its snapshot";
  EXPECT_TRUE(SoundPlayed(World, 28));
  Advance(400);
  TurnStep(World, TicksOf(5));
  CarryOut();
  EXPECT_EQ(World.turnAngle, 81);
  EXPECT_EQ(World.width, 7);
  Advance(50);
  TurnStep(World, TicksOf(5));
  CarryOut();
  EXPECT_EQ(World.turnAngle, 0);
  EXPECT_EQ(World.width, 4);
  EXPECT_EQ(World.height, 7);
  EXPECT_EQ(World.heroX, 1);
  EXPECT_EQ(World.heroY, 7 - 1 - 2);
}

// Angle -1 starts a clockwise turn; after 450 ms it is done and the hero (4, 1) of the 7 by 4 cave
// is at (2, 4).
TEST_F(LeverTest, PullingRightTurnsClockwise) {
  Play(R"(
*******
*   "8*
*     *
*******)");
  Pull(DirRight);
  EXPECT_EQ(World.turnAngle, -1);
  Advance(450);
  TurnStep(World, TicksOf(5));
  CarryOut();
  EXPECT_EQ(World.turnAngle, 0);
  EXPECT_EQ(World.heroX, 4 - 1 - 1);
  EXPECT_EQ(World.heroY, 4);
}

// With levers both above and below the hero, neither pull starts a turn or plays sound 28.
TEST_F(LeverTest, PullingUpOrDownDoesNothing) {
  Play(R"(
*****
* 8 *
* " *
* 8 *
*****)");
  Pull(DirUp);
  Pull(DirDown);
  EXPECT_EQ(World.turnAngle, 0);
  EXPECT_FALSE(SoundPlayed(World, 28));
}

}  // namespace
