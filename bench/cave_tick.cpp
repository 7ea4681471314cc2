// The cost of one CaveTick on the largest cave (64 x 63), in microseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "cave/cave.h"
#include "cave/game_state.h"
#include "cave/random.h"
#include "cave/tick.h"
#include "data/level_table.h"

namespace {

// Level text of a 64 x 63 cave: a steel border around dirt, boulders, diamonds, creatures,
// bombs and a growing mass.
std::string LargestCaveText() {
  std::string text;
  const char interior[] = "! %$0U5 !2 1&";
  for (int y = 0; y < 63; ++y) {
    for (int x = 0; x < 64; ++x) {
      bool border = x == 0 || y == 0 || x == 63 || y == 62;
      char c = border ? '*' : interior[(x * 7 + y * 3) % 13];
      if (x == 30 && y == 30) c = '"';
      text += c;
    }
    text += "\r\n";
  }
  return text;
}

void StartLargestCave(const std::string& text) {
  LevelInfo& level = LevelTable[0];
  level = LevelInfo{};
  level.width = 64;
  level.height = 63;
  level.map = text.c_str();
  level.timeLimit = 999;
  level.diamondsNeeded = 50;
  LevelRowCount = 1;
  LevelOrder[0] = 0;
  Game.levelToStart = 0;
  StartCave(true);
}

void BM_CaveTickLargestCave(benchmark::State& state) {
  std::string text = LargestCaveText();
  SeedRandom(GameRandom, 1);
  TickInput input{};
  input.playing = true;
  input.random = &GameRandom;
  int ticks = 0;
  StartLargestCave(text);
  for (auto _ : state) {
    benchmark::DoNotOptimize(CaveTick(input));
    // Restart now and then so the cave does not settle into a still picture.
    if (++ticks % 200 == 0) {
      state.PauseTiming();
      StartLargestCave(text);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_CaveTickLargestCave)->Unit(benchmark::kMicrosecond);

}  // namespace
