/*
 * Maps a screen number to how the playfield and status bar draw; only the world map gets a level
 * ahead, found through the level order for the level its hero stands on.
 */
#include "screens/screen_looks.h"

#include "screens/game_world.h"
#include "data/level_table.h"
#include "screens/screen.h"

namespace {

// The cave of the level the map's hero stands on, or nullptr.
const LevelInfo* LevelUnderMapHero() {
  // A level outside 0 to kLevelsPerGame - 1 gives nullptr before LevelOrder is indexed.
  if (Game.level < 0 || Game.level >= kLevelsPerGame) return nullptr;
  const int row = LevelOrder[Game.level];
  return row < LevelRowCount ? &LevelTable[row] : nullptr;
}

}  // namespace

PlayfieldLook PlayfieldLookOf(int32_t screen) {
  return PlayfieldLook{.glitterInStep = screen == ExploreScreen, .messages = screen == CavePlay,
                       .lossMessage = screen == HeroLost};
}

StatusBarLook StatusBarLookOf(int32_t screen) {
  // Numbers show on screens 11 to 17, WorldMap through ExploreScreen, so CavePlay (13) and
  // HeroLost (14) have them.
  return StatusBarLook{.onlyChanges = screen == CavePlay,
                       .numbers = screen >= WorldMap && screen <= ExploreScreen,
                       .gameTotals = screen == WorldMap,
                       .levelAhead = screen == WorldMap ? LevelUnderMapHero() : nullptr};
}
