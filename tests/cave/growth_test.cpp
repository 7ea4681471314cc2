// The growing masses: when they grow, where, and what happens when they cannot.
#include <gtest/gtest.h>

#include "cave/cave_sound.h"
#include "cave/random.h"
#include "cave_fixture.h"

namespace {

// Counts cells rather than checking fixed positions, because a growing mass picks its next cell
// itself and only the number of grown cells can be predicted.
class GrowthTest : public CaveTest {
 protected:
  // Scans the whole width*height cell array and counts the cells holding this exact code.
  int Count(uint8_t code) const {
    int n = 0;
    for (int i = 0; i < World.width * World.height; ++i) n += World.cells[i] == code;
    return n;
  }
};

TEST_F(GrowthTest, StartFindsWhichMassesGrow) {
  Play(R"(
*****
*2  *
*****)");
  EXPECT_TRUE(World.growth[GrowthOfDiamonds].active);
  EXPECT_FALSE(World.growth[GrowthOfDeadly].active);
}

TEST_F(GrowthTest, GrowsIntoTheOnlyCandidateWhenTheCounterPassesTheInterval) {
  Play(R"(
******
*2 ***
******)");
  Tick(10);  // interval 10: counter 1 to 10 do nothing
  EXPECT_EQ(At(2, 1), ' ');
  // The eleventh tick grows into (2,1), the only free neighbour; the counter returns to 0 and a
  // fresh interval is drawn somewhere in 2..12.
  Tick();
  EXPECT_EQ(At(2, 1), '2');
  EXPECT_EQ(World.growth[GrowthOfDiamonds].counter, 0);
  int interval = World.growth[GrowthOfDiamonds].interval;
  EXPECT_GE(interval, 2);
  EXPECT_LE(interval, 12);
}

TEST_F(GrowthTest, IntervalsStayWithinTwoToTwelveTicks) {
  Play(R"(
**********
*2       *
**********)");
  // The first growth happens on tick 11. So the gap to each later growth is interval+1 ticks:
  // between 3 for interval 2 and 13 for interval 12.
  int last = 11;
  Tick(11);
  ASSERT_EQ(Count(GrowthDiamond), 2);
  // The corridor holds 8 inner cells. The loop ends once all are grown, or after tick 200 if
  // growth stalls.
  for (int tick = 12; tick < 200 && Count(GrowthDiamond) < 8; ++tick) {
    int before = Count(GrowthDiamond);
    Tick();
    if (Count(GrowthDiamond) > before) {
      EXPECT_GE(tick - last, 3) << "interval 2 means every third tick";
      EXPECT_LE(tick - last, 13);
      last = tick;
    }
  }
  EXPECT_EQ(Count(GrowthDiamond), 8);
}

// All four cells are boxed in. At their next growth time they find no free neighbour, so they all
// become diamonds and the diamond growth stops.
TEST_F(GrowthTest, EnclosedDiamondMassTurnsIntoDiamondsAtItsNextGrowthTime) {
  Play(R"(
******
*22***
*22***
******)");
  Tick(10);
  EXPECT_EQ(Count(GrowthDiamond), 4);
  Tick();
  EXPECT_EQ(Grid(), Rows(R"(
******
*$$***
*$$***
******)"));
  EXPECT_FALSE(World.growth[GrowthOfDiamonds].active);
}

TEST_F(GrowthTest, EnclosedDeadlyMassStaysAndStopsGrowing) {
  Play(R"(
*****
*3***
*****)");
  Tick(11);
  EXPECT_EQ(At(1, 1), '3');
  EXPECT_FALSE(World.growth[GrowthOfDeadly].active);
  Tick(30);
  EXPECT_EQ(At(1, 1), '3');
}

TEST_F(GrowthTest, StoppingRestartsTheOtherMassLoop) {
  Play(R"(
*******
*2*3  *
*******)");
  // With this interval the deadly mass never grows during the test, so only the enclosed diamond
  // mass reaches its growth time.
  World.growth[GrowthOfDeadly].interval = 1000;  // the deadly mass keeps waiting
  Tick(11);
  EXPECT_FALSE(World.growth[GrowthOfDiamonds].active);
  EXPECT_TRUE(SoundPlayed(World, 22));
}

TEST_F(GrowthTest, GrowsThroughDirtButNotWalls) {
  Play(R"(
******
*!2'!*
******)");
  Tick(11);
  EXPECT_EQ(At(1, 1), '2');
  EXPECT_EQ(At(3, 1), '\'');
}

// Replaying the same cave keeps the counter at 4. Then 4 + 7 = 11 ticks gives the first growth, as
// in a cave started fresh.
TEST_F(GrowthTest, TimersSurviveACaveStart) {
  Play(R"(
******
*2 ***
******)");
  Tick(4);
  Play(R"(
******
*2 ***
******)");
  EXPECT_EQ(World.growth[GrowthOfDiamonds].counter, 4);
  Tick(7);
  EXPECT_EQ(At(2, 1), '2');
}

}  // namespace
