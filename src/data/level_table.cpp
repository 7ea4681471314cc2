// The level table: a plain text of numbers, names, hints and cave maps, parsed in place like
// strtok would (each token's ending separator becomes a zero byte). The text comes from the
// data pack, so every step stays inside it; a text that does not make a usable table is
// refused whole rather than half read.

#include <climits>
#include <cstdio>
#include <cstring>

#include "data/level_table.h"

LevelInfo LevelTable[kMaxLevelRows];
int LevelRowCount = 0;
const LevelInfo* CurrentLevel = nullptr;
uint8_t LevelOrder[kLevelsPerGame];

namespace {

constexpr int kNumbersPerRow = 11;

char Refusal[96] = "";

bool IsNumberSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }
bool IsTextSeparator(char c) { return c == '\r' || c == '\n'; }

struct Token {
  char* start = nullptr;
  uint32_t length = 0;
};

struct LevelScanner {
  char* text;
  uint32_t length;
  uint32_t position = 0;

  // Skips separators, takes the longest run without one and terminates it in place.
  // False when only separators are left.
  bool Take(bool (*isSeparator)(char), Token& token) {
    while (position < length && isSeparator(text[position])) ++position;
    if (position == length) return false;
    token.start = text + position;
    const uint32_t start = position;
    while (position < length && !isSeparator(text[position])) ++position;
    token.length = position - start;
    if (position < length) text[position++] = 0;
    return true;
  }
};

// Like atoi: leading blanks, an optional sign, then digits; anything else ends the number and
// a token without digits is 0. Saturates instead of overflowing.
int32_t NumberOf(const Token& token) {
  uint32_t i = 0;
  while (i < token.length && (token.start[i] == ' ' || token.start[i] == '\t' || token.start[i] == '\v' ||
                              token.start[i] == '\f'))
    ++i;
  bool negative = false;
  if (i < token.length && (token.start[i] == '+' || token.start[i] == '-')) negative = token.start[i++] == '-';
  int64_t value = 0;
  for (; i < token.length && token.start[i] >= '0' && token.start[i] <= '9'; ++i) {
    value = value * 10 + (token.start[i] - '0');
    if (value > static_cast<int64_t>(INT_MAX) + 1) value = static_cast<int64_t>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int32_t>(value);
}

bool TakeNumber(LevelScanner& scanner, int32_t& value) {
  Token token;
  if (!scanner.Take(IsNumberSeparator, token)) return false;
  value = NumberOf(token);
  return true;
}

// Names and hints are read as C strings later. One that ran to the end of the text would
// leave no map behind it, so every name and hint of an accepted row has its terminator.
bool TakeLine(LevelScanner& scanner, const char*& line) {
  Token token;
  if (!scanner.Take(IsTextSeparator, token)) return false;
  line = token.start;
  return true;
}

// nullptr when the row was read, else why it was refused.
const char* ParseRow(LevelScanner& scanner, LevelInfo& row) {
  int32_t numbers[kNumbersPerRow];
  for (int32_t& number : numbers) {
    if (!TakeNumber(scanner, number)) return "the text ends in its eleven numbers";
  }
  row.width = numbers[0];
  row.height = numbers[1];
  row.reserved = numbers[2];
  row.extraDiamondValue = numbers[3];
  row.diamondsNeeded = numbers[4];
  row.diamondValue = numbers[5];
  row.timeBonus = numbers[6];
  row.timeLimit = numbers[7];
  row.effectTime = numbers[8];
  row.diamondsTotal = numbers[9];
  row.tileSet = numbers[10];
  if (row.width <= 0 || row.height <= 0) return "its width or height is not positive";
  // The cave keeps a spare row below the map.
  if (static_cast<int64_t>(row.width) * (static_cast<int64_t>(row.height) + 1) > kMaxCaveCells) {
    return "its cave is larger than 4096 cells";
  }

  if (!TakeLine(scanner, row.name) || !TakeLine(scanner, row.hint)) return "the text ends in its name or hint";
  Token mapLine;
  if (!scanner.Take(IsTextSeparator, mapLine)) return "its map is missing";
  row.map = mapLine.start;

  // Every map line is width characters and CR LF; the next row starts right after the map.
  const uint64_t mapStart = static_cast<uint64_t>(mapLine.start - scanner.text);
  const uint64_t mapEnd = mapStart + (static_cast<uint64_t>(row.width) + 2) * static_cast<uint64_t>(row.height);
  if (mapEnd > scanner.length) return "its map runs past the end of the text";
  scanner.position = static_cast<uint32_t>(mapEnd);
  return nullptr;
}

}  // namespace

bool ParseLevelTable(char* text, uint32_t length) {
  std::memset(LevelTable, 0, sizeof LevelTable);
  LevelRowCount = 0;
  CurrentLevel = nullptr;
  Refusal[0] = 0;
  LevelScanner scanner{text, length};
  int32_t rows = 0;
  if (!text || !TakeNumber(scanner, rows) || rows < 1 || rows > kMaxLevelRows) {
    std::snprintf(Refusal, sizeof Refusal, "its row count is missing or not 1 to %d", kMaxLevelRows);
    return false;
  }
  for (int i = 0; i < rows; ++i) {
    if (const char* why = ParseRow(scanner, LevelTable[i])) {
      std::memset(LevelTable, 0, sizeof LevelTable);
      std::snprintf(Refusal, sizeof Refusal, "row %d of %d: %s", i, rows, why);
      return false;
    }
  }
  LevelRowCount = rows;
  return true;
}

const char* LevelTableRefusal() { return Refusal; }

void BuildLevelOrder(int hero) {
  // Levels 20 to 39 are the hero's own world: rows 20-39 for the first hero, 40-59 for the
  // second. Rows 60 to 119 follow for both.
  for (int level = 0; level < kLevelsPerGame; ++level) {
    int row = level;
    if (level >= 40) {
      row = level + 20;
    } else if (level >= 20 && hero == 1) {
      row = level + 20;
    }
    LevelOrder[level] = static_cast<uint8_t>(row);
  }
}
