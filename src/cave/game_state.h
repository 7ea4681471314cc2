// The running game: the block a save slot stores whole, then the progress marks.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kProgressBits = 128;

struct GameState {
  // --- the 92-byte block, 23 little-endian words, stored and restored whole ---
  int32_t gameId;
  int32_t hero;   // 0 Tobin, 1 Juniper
  int32_t level;  // 0 to 99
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
  int32_t selectedItem;  // 0 none, 1 bomb, 2 hammer, 3 boot
  // --- end of the block ---
  uint32_t exitOpenedAt;
  uint8_t unlocked[kProgressBits / 8];
  uint8_t allDiamonds[kProgressBits / 8];
  uint8_t completed[kProgressBits / 8];
  uint8_t hintShown[kProgressBits / 8];
  int32_t firstWorldScore;
  int32_t firstWorldLives;
  int32_t previousScore;
};

constexpr size_t kGameBlockSize = 92;
static_assert(offsetof(GameState, selectedItem) + sizeof(int32_t) == kGameBlockSize);

extern GameState Game;

inline bool TestMark(const uint8_t* marks, int cave) {
  return cave >= 0 && cave < kProgressBits && (marks[cave / 8] & (1 << (cave % 8))) != 0;
}
inline void SetMark(uint8_t* marks, int cave) {
  if (cave >= 0 && cave < kProgressBits) marks[cave / 8] |= static_cast<uint8_t>(1 << (cave % 8));
}
