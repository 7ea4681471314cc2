// The map's rules without the screen: the level points of each hero, which level a point picks,
// which pathways are open and the way from level to level.
#include <gtest/gtest.h>

#include <vector>

#include "screens/game_world.h"
#include "screens/world_map.h"
#include "screens/world_map_hooks.h"
#include "world_map_fixture.h"

namespace {

using MapRules = WorldMapTest;

TEST_F(MapRules, EachHeroTakesItsOwnPointsAndSharesTheLastTwoWorlds) {
  const struct {
    int hero, level, entry;
  } kCases[] = {{0, 0, 0},    {0, 59, 59},  {0, 60, 120}, {0, 99, 159}, {1, 0, 60},
                {1, 40, 100}, {1, 59, 119}, {1, 60, 120}, {1, 99, 159}};
  for (const auto& c : kCases) {
    UseHero(c.hero);
    EXPECT_EQ(MapPositions[c.level].x, MapPositionTable[c.entry].x) << c.hero << " " << c.level;
    EXPECT_EQ(MapPositions[c.level].y, MapPositionTable[c.entry].y) << c.hero << " " << c.level;
  }
  // The second hero's loop of world 2 lies on the first hero's points, the other way round,
  // entered at the first hero's level 54 and left at the same level 47.
  for (int k = 0; k < 20; ++k) {
    const int entry = 40 + (34 - k) % 20;
    EXPECT_EQ(MapPositions[40 + k].x, MapPositionTable[entry].x) << 40 + k;
    EXPECT_EQ(MapPositions[40 + k].y, MapPositionTable[entry].y) << 40 + k;
  }
  EXPECT_EQ(MapPositions[47].x, MapPositionTable[47].x);
}

TEST_F(MapRules, SettingUpAHeroPointsTheWalkAtTheGamesLevel) {
  Game.level = 37;
  MapWalkTarget = -1;
  SetUpMapForHero(1);
  EXPECT_EQ(MapWalkTarget, 37);
}

TEST_F(MapRules, APointPicksTheNearestOpenLevelUpToTenPixelsAway) {
  OpenLevels(0, 99);
  const MapPoint at = MapPositions[5];
  EXPECT_EQ(NearestLevel(at.x, at.y, kTouchReach), 5);
  EXPECT_EQ(NearestLevel(at.x + 10, at.y, kTouchReach), 5);
  EXPECT_EQ(NearestLevel(at.x - 6, at.y + 8, kTouchReach), 5);  // 10 pixels on the slant
  EXPECT_EQ(NearestLevel(at.x + 11, at.y, kTouchReach), -1);
  EXPECT_EQ(NearestLevel(at.x, at.y - 11, kTouchReach), -1);
  CloseLevel(5);
  EXPECT_EQ(NearestLevel(at.x, at.y, kTouchReach), -1);  // the nearest point is closed: no other is taken
}

TEST_F(MapRules, EqualDistancesPickTheLowerLevel) {
  OpenLevels(0, 99);
  // (594, 1390) lies 153 squared pixels from both level 3 (591, 1402) and level 4 (597, 1378).
  const MapPoint a = MapPositions[3], b = MapPositions[4];
  const int ax = 594 - a.x, ay = 1390 - a.y, bx = 594 - b.x, by = 1390 - b.y;
  ASSERT_EQ(ax * ax + ay * ay, 153);
  ASSERT_EQ(bx * bx + by * by, 153);
  EXPECT_EQ(NearestLevel(594, 1390, 153), 3);
  EXPECT_EQ(NearestLevel(594, 1390, 152), -1);
  CloseLevel(3);
  EXPECT_EQ(NearestLevel(594, 1390, 153), -1);  // the lower level is the nearest, closed or not
}

TEST_F(MapRules, PathwaysOpenWithinAWorldAndAcrossOnlyOverOpenLevels) {
  for (auto& byte : Game.unlocked) byte = 0;
  OpenLevels(0, 20);
  EXPECT_TRUE(PathOpen(5, 35));    // anything to or from the first worlds
  EXPECT_TRUE(PathOpen(90, 20));
  EXPECT_TRUE(PathOpen(33, 33));
  EXPECT_TRUE(PathOpen(25, 38));   // one world: closed levels or not
  EXPECT_TRUE(PathOpen(99, 80));
  EXPECT_FALSE(PathOpen(45, 30));
  OpenLevels(30, 45);
  EXPECT_TRUE(PathOpen(45, 30));
  EXPECT_TRUE(PathOpen(30, 45));
  CloseLevel(30);  // the ends count too
  EXPECT_FALSE(PathOpen(45, 30));
  EXPECT_FALSE(PathOpen(30, 45));
}

// Where the pathways fork off the level order, for both heroes: the practice world off level 20,
// the join of world 2's loop and the way up from 47. Each fork is taken by the arrow that points
// up or down towards it on the map; nowhere else do Up and Down lead anywhere.
TEST_F(MapRules, TheBranchesAreTheForksOffTheLevelOrder) {
  const struct {
    int from, dy, to;
  } kForks[] = {{20, -1, 0}, {0, 1, 20}, {40, -1, 59}, {59, 1, 40}, {47, -1, 60}, {60, 1, 47}};
  for (int hero : {0, 1}) {
    UseHero(hero);
    OpenLevels(0, 99);
    for (int from = 0; from < kLevelsPerGame; ++from) {
      for (int dy : {-1, 1}) {
        int want = -1;
        for (const auto& fork : kForks) {
          if (fork.from == from && fork.dy == dy) want = fork.to;
        }
        EXPECT_EQ(BranchLevel(from, dy), want) << "hero " << hero << " from " << from << " dy " << dy;
      }
    }
  }
  CloseLevel(59);
  EXPECT_EQ(BranchLevel(40, -1), -1);  // a closed level is no way to go
  EXPECT_EQ(BranchLevel(-1, -1), -1);
  EXPECT_EQ(BranchLevel(100, 1), -1);
}

// Left and Right: the nearest open level before or after in level order whose pathway is open.
TEST_F(MapRules, AlongThePathIsTheNearestOpenLevelInLevelOrder) {
  OpenLevels(0, 30);
  OpenLevels(40, 40);  // reached through the in-game menu's next-world arrow, 31 to 39 still closed
  // From 40 the way back passes over closed levels only to level 20, which is always reachable.
  const struct {
    int from, step, to;
  } kCases[] = {
      {4, -1, 3}, {0, -1, -1}, {19, 1, 20}, {20, -1, 19}, {30, 1, -1}, {40, -1, 20}, {40, 1, -1},
      {99, 1, -1}, {-1, 1, -1}, {100, -1, -1},
  };
  for (const auto& c : kCases) EXPECT_EQ(LevelAlongPath(c.from, c.step), c.to) << c.from << " step " << c.step;
  CloseLevel(25);
  EXPECT_EQ(LevelAlongPath(24, 1), 26) << "a closed level within a world is passed over";
}

// Follows NextStep from one level to another.
std::vector<int> Way(int from, int to) {
  std::vector<int> way;
  for (int level = from; level != to && way.size() < 100;) {
    level = NextStep(level, to);
    way.push_back(level);
  }
  return way;
}

TEST(MapWays, LeadFromWorldToWorldAndRoundTheLoopOfWorldTwo) {
  const struct {
    int from, to;
    std::vector<int> way;
  } kCases[] = {
      {21, 5, {20, 0, 1, 2, 3, 4, 5}},
      {5, 21, {4, 3, 2, 1, 0, 20, 21}},
      {58, 44, {59, 40, 41, 42, 43, 44}},   // forwards over the loop's end
      {45, 58, {44, 43, 42, 41, 40, 59, 58}},  // backwards over it
      {45, 50, {46, 47, 48, 49, 50}},
      {50, 65, {49, 48, 47, 60, 61, 62, 63, 64, 65}},  // world 2 is left upwards at 47
      {65, 50, {64, 63, 62, 61, 60, 47, 48, 49, 50}},
      {57, 38, {56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38}},
      {38, 57, {39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57}},
      {59, 30, {58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38,
                37, 36, 35, 34, 33, 32, 31, 30}},
      {78, 81, {79, 80, 81}},
      {99, 60, {98, 97, 96, 95, 94, 93, 92, 91, 90, 89, 88, 87, 86, 85, 84, 83, 82, 81, 80, 79, 78,
                77, 76, 75, 74, 73, 72, 71, 70, 69, 68, 67, 66, 65, 64, 63, 62, 61, 60}},
      {10, 3, {9, 8, 7, 6, 5, 4, 3}},
      {58, 46, {59, 40, 41, 42, 43, 44, 45, 46}},  // 46 is below 47: still over the loop's end
      {58, 47, {57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47}},
  };
  for (const auto& c : kCases) EXPECT_EQ(Way(c.from, c.to), c.way) << c.from << " -> " << c.to;
}

}  // namespace
