#include "placeholder_levels.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr int kRows = 120;
constexpr int kSize = 12;  // caves are kSize x kSize including the steel border

// Level text characters: element code + 32.
constexpr char kEmpty = ' ';
constexpr char kDirt = '!';
constexpr char kHeroStart = '"';
constexpr char kExitClosed = '#';
constexpr char kDiamond = '$';
constexpr char kBoulder = '%';
constexpr char kSteelWall = '*';

// A small fixed generator, so every build writes the same caves.
struct CaveRandom {
  uint32_t state;
  int Below(int limit) {
    state = state * 1664525u + 1013904223u;
    return int((state >> 16) % uint32_t(limit));
  }
};

struct CaveMap {
  char cells[kSize][kSize];

  // A random interior cell that still holds dirt.
  void PlaceOnDirt(CaveRandom& random, char what, int* outX = nullptr, int* outY = nullptr) {
    for (;;) {
      int x = 1 + random.Below(kSize - 2);
      int y = 1 + random.Below(kSize - 2);
      if (cells[y][x] != kDirt) continue;
      cells[y][x] = what;
      if (outX != nullptr) *outX = x;
      if (outY != nullptr) *outY = y;
      return;
    }
  }
};

void AppendRow(std::string& text, int row) {
  CaveRandom random{uint32_t(row) * 7919u + 17u};
  CaveMap map;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      bool border = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
      map.cells[y][x] = border ? kSteelWall : kDirt;
    }
  }
  int heroX = 0;
  int heroY = 0;
  map.PlaceOnDirt(random, kHeroStart, &heroX, &heroY);
  // Keep the cell above the hero free of boulders so nothing lands on a newborn hero.
  if (heroY > 1) map.cells[heroY - 1][heroX] = kEmpty;
  map.PlaceOnDirt(random, kExitClosed);
  const int diamonds = 3 + random.Below(6);
  for (int i = 0; i < diamonds; ++i) map.PlaceOnDirt(random, kDiamond);
  const int boulders = 2 + random.Below(5);
  for (int i = 0; i < boulders; ++i) map.PlaceOnDirt(random, kBoulder);
  const int hollows = random.Below(6);
  for (int i = 0; i < hollows; ++i) map.PlaceOnDirt(random, kEmpty);

  const int diamondsNeeded = diamonds - random.Below(2);
  const int timeLimit = 100 + random.Below(41);
  // Rows 20 to 59 are the heroes' own worlds, drawn with the hero's tile set.
  const int tileSet = row >= 20 && row < 60 ? 5 : row % 5;

  char line[160];
  std::snprintf(line, sizeof(line), "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\r\n", kSize, kSize, 0, 15,
                diamondsNeeded, 10, 10, timeLimit, 10, diamonds, tileSet);
  text += line;
  std::snprintf(line, sizeof(line), "Cave %d\r\n", row + 1);
  text += line;
  std::snprintf(line, sizeof(line), "Collect %d diamonds, then find the exit.\r\n", diamondsNeeded);
  text += line;
  for (int y = 0; y < kSize; ++y) {
    text.append(map.cells[y], kSize);
    text += "\r\n";
  }
}

}  // namespace

std::string MakePlaceholderLevelTable() {
  std::string text = std::to_string(kRows) + "\r\n";
  for (int row = 0; row < kRows; ++row) AppendRow(text, row);
  return text;
}
