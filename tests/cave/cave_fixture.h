// A cave built from an ASCII grid in the level text's own characters (code + 32: ' ' empty,
// '!' dirt, '"' hero start, '#' closed exit, '$' diamond, '%' boulder, '*' steel wall, ...),
// ticked on a virtual clock and read back in the same characters.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "cave/cave.h"
#include "screens/game_world.h"
#include "cave/tick.h"
#include "data/level_table.h"

struct LevelRules {
  int timeLimit = 100;
  int diamondValue = 5;
  int diamondsNeeded = 10;
  int extraDiamondValue = 8;
  int timeBonus = 20;
  int effectTime = 6;
  int diamondsTotal = 12;
  int levelIndex = 25;  // a level of the main worlds (20 or more)
};

class CaveTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the level text from the rows (separated by '\n', a leading newline ignored), starts
  // the cave and, unless bornByTick, puts the hero in place at once so the grid reads as given.
  void Play(const char* grid, const LevelRules& rules = {}, bool bornByTick = false);
  // Runs one frame of 200 ms and one CaveTick, with the input the playing screen hands it and what
  // the tick reports carried out as the playing screen does.
  void Tick(int count = 1);
  // What the cave reported since the last tick (a rule run between ticks), carried out as the
  // playing screen does; kept in reported_ with the last tick's.
  void CarryOut();
  // One CaveTick after a frame of ms (a 1000 ms frame burns one second of every fuse).
  void TickAfter(int ms);
  // Moves the clock on by ms and samples the tick clock, without a tick.
  void Advance(int ms);
  // The cave in the level text's characters, rows joined by '\n'.
  std::string Grid() const;
  char At(int x, int y) const;
  void Set(int x, int y, char c);
  // As if the object at (x, y) had been lying there for a while (not arrived last tick).
  void Rest(int x, int y);

  std::string text_;
  TickEvents reported_{};
};

// The grid literal as Grid() gives it: the leading newline dropped.
std::string Rows(const char* grid);
