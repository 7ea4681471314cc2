// The level table: one row per cave, parsed from the last entry of the data pack. The records
// point into the level text, which stays in memory for the whole run.
#pragma once

#include <cstdint>

constexpr int kMaxLevelRows = 120;
constexpr int kLevelsPerGame = 100;
constexpr int kMaxCaveCells = 4096;

struct LevelInfo {
  int32_t width;
  int32_t height;
  const char* name;
  const char* hint;
  const char* map;  // first character of the first map row; rows are width + 2 apart (CR LF)
  int32_t tileSet;  // 0 to 4, or 5 for the chosen hero's own set
  int32_t timeLimit;
  int32_t diamondValue;
  int32_t diamondsNeeded;
  int32_t extraDiamondValue;
  int32_t reserved;
  int32_t timeBonus;
  int32_t effectTime;
  int32_t diamondsTotal;
};

extern LevelInfo LevelTable[kMaxLevelRows];
extern int LevelRowCount;
extern const LevelInfo* CurrentLevel;
extern uint8_t LevelOrder[kLevelsPerGame];  // level index -> table row, for the chosen hero

// Parses the text in place (separators become terminators). The text must stay alive while the
// table is used. Returns false, leaving an empty table, when the text is not a usable table.
bool ParseLevelTable(char* text, uint32_t length);
// Why the last ParseLevelTable refused its text, in words ("" after a success).
const char* LevelTableRefusal();
// Fills LevelOrder for hero 0 or 1.
void BuildLevelOrder(int hero);
