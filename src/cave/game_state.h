// The campaign: what lasts from cave to cave (the player, the hero, where the hero stands, the
// score, the lives and the progress marks), and the save slot's 92-byte block, which stores the
// campaign together with the counters of the cave being played.
#pragma once

#include <cstddef>
#include <cstdint>

struct CaveWorld;

constexpr int kProgressBits = 128;

struct Campaign {
  int32_t gameId;
  int32_t hero;   // 0 Tobin, 1 Juniper
  int32_t level;  // 0 to 99: where the hero stands on the map
  char playerName[16];
  int32_t score;
  int32_t lives;
  int32_t levelToStart;
  uint8_t unlocked[kProgressBits / 8];
  uint8_t allDiamonds[kProgressBits / 8];
  uint8_t completed[kProgressBits / 8];
  uint8_t hintShown[kProgressBits / 8];
};

// The block a save slot stores whole: 23 little-endian words in this order.
struct GameBlock {
  int32_t gameId;
  int32_t hero;
  int32_t level;
  char playerName[16];
  int32_t score;
  int32_t lives;
  int32_t diamondsNeeded;
  int32_t diamondsCollected;
  int32_t timeLeft;
  int32_t keys[3];
  int32_t bombs;
  int32_t hammers;
  int32_t boots;
  int32_t reversedControls;
  int32_t freezeLeft;
  int32_t levelToStart;
  int32_t turnAngle;
  int32_t selectedItem;
};

constexpr size_t kGameBlockSize = 92;
static_assert(sizeof(GameBlock) == kGameBlockSize);

// The block of the campaign and the world's counters, and back.
GameBlock BlockOf(const Campaign& campaign, const CaveWorld& world);
void TakeBlock(const GameBlock& block, Campaign& campaign, CaveWorld& world);

inline bool TestMark(const uint8_t* marks, int cave) {
  return cave >= 0 && cave < kProgressBits && (marks[cave / 8] & (1 << (cave % 8))) != 0;
}
inline void SetMark(uint8_t* marks, int cave) {
  if (cave >= 0 && cave < kProgressBits) marks[cave / 8] |= static_cast<uint8_t>(1 << (cave % 8));
}

// Levels 0 to 19 keep their own score and lives and cost nothing when lost.
inline bool InFirstWorld(int level) { return level >= 0 && level < 20; }

// After each frame of a running cave: a cave outside the practice world starts from the
// campaign's score and lives, and the campaign takes back what the cave added to them since.
void KeepCaveScore(Campaign& campaign, CaveWorld& world);
// The cave was won: the campaign marks it completed (and all its diamonds found when they were),
// and from the main worlds on the next level opens.
void BookCaveWin(Campaign& campaign, const CaveWorld& world);
