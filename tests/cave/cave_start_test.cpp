// The cave start from a level table row, and caves damaged in ways the level data should never
// be: the rules must stay inside the layers whatever the map holds.
#include <gtest/gtest.h>

#include <string>

#include "cave/rotation.h"
#include "cave/tick.h"
#include "cave_fixture.h"
#include "screens/cave_frames.h"
#include "screens/input.h"
#include "screens/screen.h"
#include "view/camera.h"
#include "view/sub_ticks.h"

namespace {

class CaveStartTest : public CaveTest {};

// With bornByTick the start is left as the game makes it; the row checked at y 4 is the empty row
// kept under the map's four rows.
TEST_F(CaveStartTest, CharactersAreCodesPlusThirtyTwo) {
  Play("\n*******\n* !\"#$*\n*%U   *\n*******", {}, true);
  const struct {
    int x, y;
    uint8_t code;
  } expected[] = {{1, 1, Empty}, {2, 1, Dirt}, {4, 1, ExitClosed}, {5, 1, Diamond},
                  {1, 2, Boulder}, {2, 2, WanderCreature}, {0, 0, SteelWall1}};
  for (const auto& e : expected) EXPECT_EQ(World.cells[CellIndex(World, e.x, e.y)], e.code) << e.x << "," << e.y;
  EXPECT_EQ(World.prevCells[CellIndex(World, 3, 1)], HeroStart) << "prevCells hold the decoded grid";
  EXPECT_EQ(World.cells[CellIndex(World, 3, 1)], Explosion) << "the hero is born out of an explosion";
  EXPECT_EQ(World.attr[CellIndex(World, 3, 1)], 17);
  EXPECT_EQ(World.exitX, 4);
  EXPECT_EQ(World.exitY, 1);
  for (int x = 0; x < 7; ++x) EXPECT_EQ(World.cells[CellIndex(World, x, 4)], Empty) << "the row under the cave";
}

TEST_F(CaveStartTest, FirstHeroStartWinsTheSecondActsAsAWall) {
  // Only the first '"' becomes the hero's place; the second stays HeroStart and still reads '"'
  // two ticks later.
  Play("\n******\n*\" \"!*\n******", {}, true);
  EXPECT_EQ(World.heroX, 1);
  EXPECT_EQ(World.cells[CellIndex(World, 3, 1)], HeroStart);
  Tick(2);
  EXPECT_EQ(At(3, 1), '"');
}

TEST_F(CaveStartTest, ResetsThePerCaveCounters) {
  LevelRules rules;
  rules.timeLimit = 77;
  rules.diamondsNeeded = 9;
  // Each value is set away from zero first, so every check shows the start cleared or reset it.
  World.keys[2] = 1;
  World.bombs = World.hammers = World.boots = 2;
  World.selectedItem = 1;
  World.reversedControls = 1;
  World.freezeLeft = 3;
  World.turnAngle = 40;
  World.score = 33;
  MoveQueue.command = DirLeft;
  DirectionBits = HeadLeft;
  Play("\n*****\n*\"!#*\n*****", rules);
  EXPECT_EQ(World.keys[2] + World.bombs + World.hammers + World.boots + World.selectedItem, 0);
  EXPECT_EQ(World.reversedControls + World.freezeLeft + World.turnAngle + World.diamondsCollected, 0);
  EXPECT_EQ(World.timeLeft, 77);
  EXPECT_EQ(World.diamondsNeeded, 9);
  EXPECT_EQ(World.lives, 5);
  EXPECT_EQ(World.score, 0);
  EXPECT_EQ(MoveQueue.command, 0);
  EXPECT_EQ(DirectionBits, 0);
  EXPECT_EQ(Game.level, 25) << "restarted: the level becomes the game's current level";
}

// Five ticks change the cave, so an equal grid after the second Play shows the start rebuilds
// every cell from the level text.
TEST_F(CaveStartTest, StartingTwiceGivesTheSameGrid) {
  const char* grid = "\n*******\n*\"$%! *\n*2  0 *\n*******";
  Play(grid, {}, true);
  std::string first = Grid();
  Tick(5);
  Play(grid, {}, true);
  EXPECT_EQ(Grid(), first);
}

TEST_F(CaveStartTest, OwnTileSetIsTheHeros) {
  Game.hero = 1;
  Play("\n*****\n*\"!#*\n*****");
  // With Game.hero 1 the table value 5 gives the hero's own tile set, while 3 is used as it
  // stands.
  LevelTable[0].tileSet = 5;
  StartCave(World, Game);
  EXPECT_EQ(World.tileSet, 1);
  LevelTable[0].tileSet = 3;
  StartCave(World, Game);
  EXPECT_EQ(World.tileSet, 3);
}

TEST_F(CaveStartTest, CameraCentresOnTheHeroWithinItsLimits) {
  // 40 x 22 with the hero at (20, 15): the portrait screen is 240 x 320.
  std::string grid = "\n";
  for (int y = 0; y < 22; ++y) {
    grid += std::string(40, '!');
    if (y < 21) grid += '\n';
  }
  grid[1 + 15 * 41 + 20] = '"';
  Play(grid.c_str());
  // Width: 40 cells of 24 px are 960 px, less the 240 px screen width leaves 720 = 30 * 24; camX
  // centres the hero: 20 * 24 - 120 = 360, and camY likewise 15 * 24 - 160 = 200.
  EXPECT_EQ(Camera.maxCamX, 30 * 24);
  EXPECT_EQ(Camera.maxCamY, 12 * 24);
  EXPECT_EQ(Camera.camX, 20 * 24 - 120);
  EXPECT_EQ(Camera.camY, 15 * 24 - 160);
  EXPECT_EQ(Camera.scrollState, NotScrolling);

  // A 10 x 3 cave fits on the screen, so both limits and the camera stay at 0.
  Play("\n**********\n*\"       *\n**********");
  EXPECT_EQ(Camera.maxCamX, 0);
  EXPECT_EQ(Camera.maxCamY, 0);
  EXPECT_EQ(Camera.camX, 0);
  EXPECT_EQ(Camera.camY, 0);
}

TEST_F(CaveStartTest, LevelsThatDoNotFitChangeNothing) {
  Play("\n*****\n*\"!#*\n*****");
  std::string before = Grid();
  // A row index equal to LevelRowCount lies past the table; in both cases StartCave leaves the
  // previous grid untouched.
  Game.levelToStart = LevelRowCount;  // not in the table
  StartCave(World, Game);
  EXPECT_EQ(Grid(), before);
  Game.levelToStart = 25;
  LevelTable[0].width = 64;
  LevelTable[0].height = 64;  // 64 x 65 cells do not fit
  StartCave(World, Game);
  EXPECT_EQ(Grid(), before);
}

TEST_F(CaveStartTest, MapTextEndingEarlyLeavesTheRestEmpty) {
  Play("\n*****\n*\"!#*\n*****");
  // The text stops after '"!' in row 1: cells read before the end keep their codes, and the rest
  // of row 1 and all later rows are Empty.
  static const char shortMap[] = "*****\r\n*\"!";
  LevelTable[0].map = shortMap;
  StartCave(World, Game);
  EXPECT_EQ(World.cells[CellIndex(World, 2, 1)], Dirt);
  EXPECT_EQ(World.cells[CellIndex(World, 3, 1)], Empty);
  EXPECT_EQ(World.cells[CellIndex(World, 0, 2)], Empty);
}

// No border at all: objects and creatures on the outermost cells, the hero at a corner. Ticks,
// walks and actions must stay inside the layers (the sanitizers watch).
TEST_F(CaveStartTest, CaveWithoutABorderStaysInsideTheLayers) {
  // Two 3 x 3 maps with objects and creatures on every edge cell and the hero at a corner, and one
  // 64-wide map of boulders above a row of wanderers with the hero at its left end.
  const char* grids[] = {
      "\n0%U\n\"5F\n1L3",
      "\nL%0\n5U1\n%F\"",
      "\n%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%\n"
      "\"UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU0",
  };
  for (const char* grid : grids) {
    Play(grid);
    for (int i = 0; i < 12; ++i) {
      CurrentScreen = RequestedScreen = CavePlay;
      // Moves cycle through the values 1 to 4, with 128 added when i is 0, 3, 6 or 9.
      QueueMove(1 + i % 4 + (i % 3 == 0 ? 128 : 0));
      Tick();
    }
    RebuildTurned(World, true);
    Tick(3);
    // Blasts at two opposite corners and then DetonateAll reach cells whose neighbours lie outside
    // the map.
    Explode(World, 0, 0, PlainExplosion, false);
    Explode(World, World.width - 1, World.height - 1, DiamondExplosion, false);
    DetonateAll(World);
  }
}

}  // namespace

namespace {

TEST_F(CaveStartTest, RowTextReadsBackTheLevelCharacters) {
  Play("\n*****\n*\"$#*\n*****");
  char row[8];
  // The hero cell reads 'I' because Play placed Hero there rather than the start; row 3 is the
  // empty row under the map, and a 5-byte buffer holds the five characters but not the terminator,
  // so both calls return false.
  ASSERT_TRUE(CaveRowText(World, 1, row, sizeof row));
  EXPECT_STREQ(row, "*I$#*");
  EXPECT_FALSE(CaveRowText(World, 3, row, sizeof row));
  EXPECT_FALSE(CaveRowText(World, 0, row, 5)) << "no room for the terminator";
}

}  // namespace
