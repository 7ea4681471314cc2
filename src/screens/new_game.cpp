// A fresh game and the hero's world.
#include "screens/cave_frames.h"
#include "screens/new_game.h"
#include "screens/game_progress.h"

#include <cstring>

#include "cave/cave.h"
#include "screens/game_world.h"
#include "data/level_table.h"
#include "screens/world_map.h"
#include "screens/world_map_hooks.h"
#include "store/high_scores.h"
#include "store/player_name.h"

namespace {

constexpr int kFirstLevel = 20;
constexpr int kStartingLives = 5;
// The first cave of every world after the practice world, open from the start.
constexpr int kWorldEntryCaves[] = {20, 40, 60, 80, 100};

}  // namespace

void SetUpHero(int hero) {
  BuildLevelOrder(hero);
  SetUpMapForHero(hero);
}

void NewGame(int hero) {
  if (hero != 1) hero = 0;
  if (Game.playerName[0] == 0 || IsStandInName(Game.playerName)) {
    std::memset(Game.playerName, 0, sizeof Game.playerName);
    std::strcpy(Game.playerName, kDefaultHeroNames[hero]);
  }
  Game.hero = hero;
  SetUpHero(hero);

  Game.levelToStart = kFirstLevel;
  Game.lives = kStartingLives;
  Game.score = 0;
  Game.gameId = static_cast<int32_t>(MakeGameId());
  MapWalkTarget = kFirstLevel;
  BeginCave(true);  // the level becomes 20 and the map stands there

  std::memset(Game.unlocked, 0, sizeof Game.unlocked);
  std::memset(Game.allDiamonds, 0, sizeof Game.allDiamonds);
  std::memset(Game.completed, 0, sizeof Game.completed);
  std::memset(Game.hintShown, 0, sizeof Game.hintShown);
  for (int level = 0; level <= kFirstLevel; ++level) SetMark(Game.unlocked, LevelOrder[level]);
  for (int cave : kWorldEntryCaves) SetMark(Game.unlocked, cave);
  MarkGameKept(-1);  // nothing to save before something happens
}
