/*
 * Copies values between the campaign, a running cave's world and the save block, and books a
 * cave's score, lives and win into the campaign. BlockOf and TakeBlock move the same fields in
 * opposite directions; KeepCaveScore runs after each frame and BookCaveWin once a cave is won.
 */
#include "cave/game_state.h"

#include <cstring>

#include "cave/cave_world.h"
#include "data/level_table.h"

GameBlock BlockOf(const Campaign& campaign, const CaveWorld& world) {
  GameBlock b{};
  b.gameId = campaign.gameId;
  b.hero = campaign.hero;
  b.level = campaign.level;
  std::memcpy(b.playerName, campaign.playerName, sizeof b.playerName);
  b.score = campaign.score;
  b.lives = campaign.lives;
  b.diamondsNeeded = world.diamondsNeeded;
  b.diamondsCollected = world.diamondsCollected;
  b.timeLeft = world.timeLeft;
  for (int i = 0; i < 3; ++i) b.keys[i] = world.keys[i];
  b.bombs = world.bombs;
  b.hammers = world.hammers;
  b.boots = world.boots;
  b.reversedControls = world.reversedControls;
  b.freezeLeft = world.freezeLeft;
  b.levelToStart = campaign.levelToStart;
  b.turnAngle = world.turnAngle;
  b.selectedItem = world.selectedItem;
  return b;
}

void TakeBlock(const GameBlock& b, Campaign& campaign, CaveWorld& world) {
  campaign.gameId = b.gameId;
  campaign.hero = b.hero;
  campaign.level = b.level;
  std::memcpy(campaign.playerName, b.playerName, sizeof b.playerName);
  campaign.score = b.score;
  campaign.lives = b.lives;
  world.diamondsNeeded = b.diamondsNeeded;
  world.diamondsCollected = b.diamondsCollected;
  world.timeLeft = b.timeLeft;
  for (int i = 0; i < 3; ++i) world.keys[i] = b.keys[i];
  world.bombs = b.bombs;
  world.hammers = b.hammers;
  world.boots = b.boots;
  world.reversedControls = b.reversedControls;
  world.freezeLeft = b.freezeLeft;
  campaign.levelToStart = b.levelToStart;
  world.turnAngle = b.turnAngle;
  world.selectedItem = b.selectedItem;
}

void KeepCaveScore(Campaign& campaign, CaveWorld& world) {
  if (InFirstWorld(world.level)) return;
  // Only the change since the last call is added, and then the kept values move up, so a second
  // call in the same frame adds nothing: score 500 with 300 kept adds 200 and sets kept to 500.
  campaign.score += world.score - world.scoreKept;
  campaign.lives += world.lives - world.livesKept;
  world.scoreKept = world.score;
  world.livesKept = world.lives;
}

void BookCaveWin(Campaign& campaign, const CaveWorld& world) {
  const int level = world.level;
  if (level < 0 || level >= kLevelsPerGame) return;
  const int cave = LevelOrder[level];
  SetMark(campaign.completed, cave);
  // Levels 20 to 98 open the next level in LevelOrder; level 99 has no successor, and earlier
  // levels open none here.
  if (level >= 20 && level <= 98) SetMark(campaign.unlocked, LevelOrder[level + 1]);
  if (world.diamondsCollected >= world.values.diamondsTotal) SetMark(campaign.allDiamonds, cave);
}
