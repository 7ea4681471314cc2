// Creatures: the wall followers' turn tables, the wanderer's corridors and junctions, contact
// with the hero and with deadly growth.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "cave/creatures.h"
#include "cave/random.h"
#include "cave_fixture.h"
#include "screens/screen.h"

namespace {

class CreatureTest : public CaveTest {
 protected:
  void Head(int x, int y, int heading) { World.attr[CellIndex(World, x, y)] = static_cast<uint8_t>(heading); }
  // Where the single creature of the given code stands.
  std::pair<int, int> Find(uint8_t code) const {
    for (int y = 0; y < World.height; ++y) {
      for (int x = 0; x < World.width; ++x) {
        if (World.cells[CellIndex(World, x, y)] == code) return {x, y};
      }
    }
    return {-1, -1};
  }
};

TEST_F(CreatureTest, TurnsAreClockwiseNeighbours) {
  const int order[4] = {HeadLeft, HeadUp, HeadRight, HeadDown};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(RightTurn(order[i]), order[(i + 1) % 4]);
    EXPECT_EQ(LeftTurn(order[i]), order[(i + 3) % 4]);
  }
}

TEST_F(CreatureTest, RightCreatureGoesStraightInACorridor) {
  Play(R"(
*********
*0      *
*********)");
  Head(1, 1, HeadRight);
  for (int x = 2; x <= 5; ++x) {
    Tick();
    EXPECT_EQ(Find(RightCreature), std::make_pair(x, 1));
    EXPECT_EQ(World.motion[CellIndex(World, x, 1)], DirRight);
    EXPECT_EQ(World.attr[CellIndex(World, x, 1)], HeadRight);
  }
}

struct CircleCase {
  uint8_t creature;
  std::pair<int, int> path[4];
};

TEST_F(CreatureTest, WallFollowersCircleATwoByTwoSquareInOppositeSenses) {
  // Heading left in open space: the right follower goes up, right, down, left (clockwise); the
  // left follower down, right, up, left (counter-clockwise).
  const CircleCase cases[] = {
      {RightCreature, {{3, 2}, {4, 2}, {4, 3}, {3, 3}}},
      {LeftCreature, {{3, 4}, {4, 4}, {4, 3}, {3, 3}}},
  };
  for (const CircleCase& c : cases) {
    Play(R"(
********
*      *
*      *
*      *
*      *
*      *
********)");
    World.cells[CellIndex(World, 3, 3)] = World.prevCells[CellIndex(World, 3, 3)] = c.creature;
    Head(3, 3, HeadLeft);
    for (const auto& step : c.path) {
      Tick();
      EXPECT_EQ(Find(c.creature), step) << "creature " << int(c.creature);
    }
  }
}

TEST_F(CreatureTest, BoxedCreatureTurnsToItsSecondChoiceEachTick) {
  Play(R"(
*****
**0**
*****)");
  const int headings[] = {HeadDown, HeadRight, HeadUp, HeadLeft, HeadDown};
  for (int h : headings) {
    Tick();
    EXPECT_EQ(At(2, 1), '0');
    EXPECT_EQ(World.attr[CellIndex(World, 2, 1)], h);
  }
}

TEST_F(CreatureTest, WandererCountsACellAnotherCreatureJustMovedIntoAsFree) {
  // The upper wanderer drops into the corridor ahead of the lower one earlier in the same tick.
  // The lower one still sees its way ahead as free, keeps heading right and waits behind it,
  // instead of turning back along the corridor.
  Play(R"(
*******
***U***
* U ***
*******)");
  Head(3, 1, HeadDown);
  Head(2, 2, HeadRight);
  Tick();
  EXPECT_EQ(At(3, 2), 'U');
  EXPECT_EQ(At(2, 2), 'U');
  EXPECT_EQ(At(1, 2), ' ');
  EXPECT_EQ(World.attr[CellIndex(World, 2, 2)], HeadRight);
}

TEST_F(CreatureTest, CreatureNextToTheHeroExplodesItAndItself) {
  Play(R"(
*******
*     *
* "0  *
*     *
*******)");
  Tick();
  EXPECT_EQ(RequestedScreen, HeroLost);
  EXPECT_EQ(At(2, 2), 'J');
  EXPECT_EQ(At(3, 2), 'J') << "the creature lies within the blast";
  EXPECT_EQ(At(4, 2), ' ') << "the blast is centred on the hero";
}

TEST_F(CreatureTest, FrozenCreaturesNeitherMoveNorHarm) {
  Play(R"(
*******
*     *
* "0  *
*     *
*******)");
  World.freezeLeft = 3;
  Head(3, 2, HeadRight);
  Tick(3);
  EXPECT_EQ(RequestedScreen, CavePlay);
  EXPECT_EQ(At(3, 2), '0');
  EXPECT_EQ(At(2, 2), 'I');
}

TEST_F(CreatureTest, DeadlyGrowthKillsLeftCreatureIntoDiamondsRightIntoNothing) {
  Play(R"(
*********
***1*0***
***3*3***
*********)");
  Tick(2);
  EXPECT_EQ(Grid(), Rows(R"(
*********
***$* ***
***$* ***
*********)"));
}

TEST_F(CreatureTest, WandererFollowsABend) {
  Play(R"(
******
*U  **
*** **
*** **
******)");
  Head(1, 1, HeadRight);
  const std::pair<int, int> path[] = {{2, 1}, {3, 1}, {3, 2}, {3, 3}};
  for (const auto& step : path) {
    Tick();
    EXPECT_EQ(Find(WanderCreature), step);
  }
  EXPECT_EQ(World.attr[CellIndex(World, 3, 3)], HeadDown);
}

TEST_F(CreatureTest, WandererWithNoWayOutForgetsItsHeading) {
  Play(R"(
*****
**U**
*****)");
  Head(2, 1, HeadUp);
  Tick();
  EXPECT_EQ(At(2, 1), 'U');
  EXPECT_EQ(World.attr[CellIndex(World, 2, 1)], 0);
}

// At a junction the wanderer starts its clockwise search at its left turn, or half the time at
// straight ahead; over many seeds exactly the expected headings occur.
struct JunctionCase {
  const char* name;
  const char* grid;
  std::set<int> expected;
};

TEST_F(CreatureTest, WandererAtJunctionsTakesLeftOrStraight) {
  const JunctionCase cases[] = {
      {"cross, heading up: left or straight", R"(
*******
*** ***
**   **
*** ***
*** ***
*******)", {HeadLeft, HeadUp}},
      {"T blocked ahead, heading up: left or (from straight) right", R"(
*******
*******
**   **
*** ***
*** ***
*******)", {HeadLeft, HeadRight}},
  };
  for (const JunctionCase& c : cases) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      Play(c.grid);
      World.cells[CellIndex(World, 3, 2)] = World.prevCells[CellIndex(World, 3, 2)] = WanderCreature;
      Head(3, 2, HeadUp);
      SeedRandom(World.random, seed);
      Tick();
      auto [x, y] = Find(WanderCreature);
      seen.insert(World.attr[CellIndex(World, x, y)]);
    }
    EXPECT_EQ(seen, c.expected) << c.name;
  }
}

TEST_F(CreatureTest, WandererIsNotHurtByFallingObjects) {
  Play(R"(
*****
**%**
** **
**U**
*****)");
  Tick(3);
  EXPECT_EQ(Grid(), Rows(R"(
*****
** **
**%**
**U**
*****)"));
}

}  // namespace
