// The map's arrow keys: Left and Right walk to the previous and next level along the pathways,
// Up and Down take the forks, pressed one after another or while the hero still walks.
#include <gtest/gtest.h>

#include <string>

#include "screens/game_world.h"
#include "screens/screen.h"
#include "screens/world_map.h"
#include "screens/world_map_hooks.h"
#include "world_map_fixture.h"

namespace {

class MapKeys : public WorldMapTest {
 protected:
  // Presses the keys (L, R, U, D) one after the other, with a frame between, then lets the hero
  // walk until it stands.
  void PressAll(const std::string& keys) {
    for (char key : keys) {
      const int code = key == 'L' ? 37 : key == 'U' ? 38 : key == 'R' ? 39 : 40;
      app_.OnKeyDown(code);
      app_.OnKeyUp(code);
      Frame();
    }
    WalkOn();
  }
};

TEST_F(MapKeys, ArrowsFollowThePathwaysInLevelOrderAndTakeTheForks) {
  const struct {
    int hero, start;
    const char* keys;
    int end;
  } kCases[] = {
      {0, 4, "LLLL", 0},  // round the practice world's spiral, back to its first cave
      {1, 4, "LLLL", 0},
      {0, 0, "RRRRR", 5},
      {0, 0, "L", 0},     // nothing comes before the first level
      {0, 20, "U", 0},    // the practice world forks off level 20
      {0, 0, "D", 20},
      {1, 20, "U", 0},
      {0, 20, "D", 20},   // no fork that way
      {0, 20, "R", 21},
      {0, 20, "L", 19},   // the last practice cave comes before level 20
      {0, 19, "R", 20},
      {0, 39, "R", 40},
      {0, 40, "L", 39},
      {0, 40, "U", 59},   // over the join of world 2's loop
      {0, 59, "D", 40},
      {1, 40, "U", 59},
      {0, 47, "U", 60},   // world 2 is left upwards at 47
      {0, 60, "D", 47},
      {1, 47, "U", 60},
      {0, 59, "R", 60},
      {0, 60, "L", 59},
      {0, 25, "UD", 25},  // no fork at 25
      {0, 99, "R", 99},
      {0, 44, "RRLLL", 43},
  };
  for (const auto& c : kCases) {
    UseHero(c.hero);
    OpenLevels(0, 99);
    StandOn(c.start);
    PressAll(c.keys);
    EXPECT_EQ(Game.level, c.end) << "hero " << c.hero << " from " << c.start << " keys " << c.keys;
    EXPECT_EQ(CurrentScreen, WorldMap);
  }
}

TEST_F(MapKeys, ArrowsGoOnlyToOpenLevelsOverOpenPathways) {
  OpenLevels(0, 22);
  OpenLevels(40, 40);  // reached through the in-game menu, 23 to 39 closed: back only to 20
  const struct {
    int start;
    const char* keys;
    int end;
  } kCases[] = {{21, "RR", 22}, {22, "R", 22}, {40, "L", 20}, {40, "U", 40}, {20, "RRL", 21}};
  for (const auto& c : kCases) {
    StandOn(c.start);
    PressAll(c.keys);
    EXPECT_EQ(Game.level, c.end) << "from " << c.start << " keys " << c.keys;
  }
}

}  // namespace
