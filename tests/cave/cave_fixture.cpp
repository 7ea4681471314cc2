/*
 * Implements the CaveTest fixture, which writes a test level into LevelTable[0] and starts it
 * through BeginCave, drives the virtual clock and CaveTick with the playing screen's input and
 * event handling, and translates between cell codes and level characters. SetUp resets the screens
 * and play state before each test, and TearDown clears CurrentLevel after it. Play must run before
 * any tick or cell access, because the cell layers and the cave size come from the start it
 * triggers. LevelTable[0].map points into text_, so the level text lives only until the next Play
 * rebuilds it.
 */
#include "cave_fixture.h"

#include <cstring>

#include "cave/cave_replay.h"
#include "cave/cave_sound.h"
#include "cave/hero.h"
#include "cave/level_rules.h"
#include "cave/random.h"
#include "cave/tick.h"
#include "kit/backend.h"
#include "kit/ticks.h"
#include "screens/cave_frames.h"
#include "screens/input.h"
#include "screens/screen.h"

// Drops one leading and one trailing newline only, so a raw string literal that opens on its own
// line yields its rows exactly as written; blank lines inside stay.
std::string Rows(const char* grid) {
  std::string s = grid;
  if (!s.empty() && s[0] == '\n') s.erase(0, 1);
  if (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}

void CaveTest::SetUp() {
  ResetCaveScreens();
  ResetPlayState(World, Game, 1);
  ClearSoundTrail(World);  // each test hears only its own sounds
}

void CaveTest::TearDown() { CurrentLevel = nullptr; }

void CaveTest::Play(const char* grid, const LevelRules& rules, bool bornByTick) {
  std::string rows = Rows(grid);
  int width = 0, height = 0;
  text_.clear();
  size_t start = 0;
  // The loop runs while start <= rows.size() so the last row, which has no '\n' after it, is still
  // taken; each row then gets the level text's "\r\n" line end.
  while (start <= rows.size()) {
    size_t end = rows.find('\n', start);
    if (end == std::string::npos) end = rows.size();
    std::string row = rows.substr(start, end - start);
    if (width == 0) width = static_cast<int>(row.size());
    // An ASSERT inside a void helper returns from Play only, not from the test, so a ragged grid
    // stops the build but the caller's own checks still run.
    ASSERT_EQ(static_cast<int>(row.size()), width) << "ragged row " << height;
    text_ += row + "\r\n";
    ++height;
    start = end + 1;
  }
  LevelInfo& level = LevelTable[0];
  level = LevelInfo{};
  level.width = width;
  level.height = height;
  level.map = text_.c_str();
  level.name = "test";
  level.hint = "";
  level.timeLimit = rules.timeLimit;
  level.diamondValue = rules.diamondValue;
  level.diamondsNeeded = rules.diamondsNeeded;
  level.extraDiamondValue = rules.extraDiamondValue;
  level.timeBonus = rules.timeBonus;
  level.effectTime = rules.effectTime;
  level.diamondsTotal = rules.diamondsTotal;
  LevelRowCount = 100;
  // Every LevelOrder slot is set to row 0, the row just filled.
  for (int i = 0; i < kLevelsPerGame; ++i) LevelOrder[i] = 0;
  Game.levelToStart = rules.levelIndex;
  bool hasHero = rows.find('"') != std::string::npos;
  if (!hasHero) World.heroX = World.heroY = -100;  // far from every explosion
  BeginCave(true);
  // Cleared after the start so that a test hears only the sounds of its own ticks.
  ClearSoundTrail(World);
  // With bornByTick the start cell holds the explosion the hero is born from; otherwise Hero is
  // written into both layers with attr 0, so the grid reads as given from the first tick.
  if (hasHero && !bornByTick) {
    int hero = CellIndex(World, World.heroX, World.heroY);
    World.cells[hero] = World.prevCells[hero] = Hero;
    World.attr[hero] = 0;
  }
}

void CaveTest::Advance(int ms) {
  KitAdvanceClock(static_cast<uint32_t>(ms));
  UpdateTicks();
}

void CaveTest::CarryOut() {
  reported_ = TakeCaveEvents(World);
  ApplyCaveEvents(reported_);
}

void CaveTest::TickAfter(int ms) {
  Advance(ms);
  reported_ = CaveTick(World, TakeTickInput());
  ApplyCaveEvents(reported_);
  World.actedThisTick = false;
}

void CaveTest::Tick(int count) {
  for (int i = 0; i < count; ++i) TickAfter(200);
}

char CaveTest::At(int x, int y) const { return static_cast<char>(World.cells[CellIndex(World, x, y)] + 32); }

void CaveTest::Set(int x, int y, char c) {
  // The character is stored as its code (c - 32), and Rest copies it into prevCells so the object
  // counts as lying there rather than just arrived.
  World.cells[CellIndex(World, x, y)] = static_cast<uint8_t>(c - 32);
  Rest(x, y);
}

void CaveTest::Rest(int x, int y) { World.prevCells[CellIndex(World, x, y)] = World.cells[CellIndex(World, x, y)]; }

std::string CaveTest::Grid() const {
  std::string s;
  for (int y = 0; y < World.height; ++y) {
    if (y > 0) s += '\n';
    for (int x = 0; x < World.width; ++x) s += At(x, y);
  }
  return s;
}
