// The cost of one CaveTick on the largest cave (64 x 63), and of a copy of its world, in
// microseconds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "cave/cave.h"
#include "cave/cave_world.h"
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

void StartLargestCave(CaveWorld& world, const std::string& text) {
  LevelInfo& level = LevelTable[0];
  level = LevelInfo{};
  level.width = 64;
  level.height = 63;
  level.map = text.c_str();
  level.timeLimit = 999;
  level.diamondsNeeded = 50;
  LevelRowCount = 1;
  LevelOrder[0] = 0;
  Campaign campaign{};
  StartCave(world, campaign);
}

void BM_CaveTickLargestCave(benchmark::State& state) {
  std::string text = LargestCaveText();
  auto world = std::make_unique<CaveWorld>();
  SeedRandom(world->random, 1);
  TickInput input{};
  input.playing = true;
  int ticks = 0;
  StartLargestCave(*world, text);
  for (auto _ : state) {
    benchmark::DoNotOptimize(CaveTick(*world, input));
    // Restart now and then so the cave does not settle into a still picture.
    if (++ticks % 200 == 0) {
      state.PauseTiming();
      StartLargestCave(*world, text);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_CaveTickLargestCave)->Unit(benchmark::kMicrosecond);

// A snapshot of the running cave, as a search over moves takes one before each try.
void BM_CaveWorldCopy(benchmark::State& state) {
  std::string text = LargestCaveText();
  auto world = std::make_unique<CaveWorld>();
  auto copy = std::make_unique<CaveWorld>();
  StartLargestCave(*world, text);
  for (auto _ : state) {
    *copy = *world;
    benchmark::DoNotOptimize(copy.get());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CaveWorldCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
