/*
 * Builds each world map test on a level table whose rows all hold one small cave, each with its
 * own name, then offers helpers that pick a hero, open or close levels by their place in the level
 * order, stand the hero somewhere and walk it over real frames. Levels are looked up through
 * LevelOrder to find their cave's bit in Game.unlocked.
 */
#include "world_map_fixture.h"

#include "screens/game_world.h"
#include "screens/screen.h"
#include "screens/world_map.h"
#include "screens/world_map_hooks.h"

namespace {

constexpr const char* kSmallCave =
    "*******\n"
    "*\" $#*\n"
    "*******";

}  // namespace

void WorldMapTest::SetUp() {
  ScreenTest::SetUp();
  MapState = WorldMapState{};
  MapWalkTarget = -1;
  StartTestCave(kSmallCave, 20, 5);
  for (int row = 0; row < kMaxLevelRows; ++row) {
    names_[row] = "Cave " + std::to_string(row);
    // The table keeps only the c_str pointer, so names_ must outlive it, and any name changed
    // later must be pointed at again.
    LevelTable[row].name = names_[row].c_str();
  }
  UseHero(0);
  ShowScreen(WorldMap);
}

void WorldMapTest::UseHero(int hero) {
  Game.hero = hero;
  BuildLevelOrder(hero);
  SetUpMapForHero(hero);
}

void WorldMapTest::OpenLevels(int first, int last) {
  // Both ends count: OpenLevels(40, 40) opens one level.
  for (int level = first; level <= last; ++level) SetMark(Game.unlocked, LevelOrder[level]);
}

void WorldMapTest::CloseLevel(int level) {
  const int cave = LevelOrder[level];
  // Cave 13, for example, clears bit 5 of byte 1.
  Game.unlocked[cave / 8] &= static_cast<uint8_t>(~(1 << (cave % 8)));
}

void WorldMapTest::StandOn(int level) {
  Game.level = level;
  MapWalkTarget = level;
  ResetMapView();
  // 200 frames give the camera time to finish its glide.
  for (int i = 0; i < 200; ++i) Frame();
}

std::vector<int> WorldMapTest::WalkTo(int target, int frameMs) {
  MapWalkTarget = target;
  NextLeg();
  return WalkOn(frameMs);
}

std::vector<int> WorldMapTest::WalkOn(int frameMs) {
  std::vector<int> reached;
  // A waypoint of -1 means the hero stands; the 20000-frame cap ends a walk that never stops.
  for (int i = 0; i < 20000 && MapState.waypoint != -1; ++i) {
    const int before = Game.level;
    Frame(frameMs);
    // A level is recorded only when Game.level changes, which happens on arrival.
    if (Game.level != before) reached.push_back(Game.level);
  }
  return reached;
}

// Map coordinates less the camera give the level's place in the view.
int WorldMapTest::ScreenX(int level) const { return MapPositions[level].x - MapState.camX; }
int WorldMapTest::ScreenY(int level) const { return MapPositions[level].y - MapState.camY; }
