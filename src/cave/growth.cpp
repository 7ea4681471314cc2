// The growing masses: every few ticks one empty or dirt cell next to the mass joins it. When it
// has nowhere left to grow, a diamond mass turns into diamonds.
#include "cave/cave.h"
#include "cave/cave_sound.h"
#include "cave/tick.h"

namespace {

constexpr int kLoopSound[2] = {9, 22};  // the ambient loop of each mass
constexpr uint8_t kMassElement[2] = {GrowthDiamond, GrowthDeadly};

void CollectCandidates(CaveWorld& world, Growth& g, uint8_t element) {
  g.candidateCount = 0;
  int w = world.width;
  int last = (world.height - 1) * w - 1;  // rows 1 to height - 2
  for (int i = w; i <= last; ++i) {
    uint8_t c = world.cells[i];
    if (c != Empty && c != Dirt) continue;
    if (ElementAt(world.cells, i + 1) == element || ElementAt(world.cells, i - 1) == element ||
        ElementAt(world.cells, i + w) == element || ElementAt(world.cells, i - w) == element) {
      g.candidates[g.candidateCount++] = static_cast<int16_t>(i);
    }
  }
}

void StopGrowing(CaveWorld& world, int kind) {
  Growth& g = world.growth[kind];
  if (kind == GrowthOfDiamonds) {
    for (int i = 0; i < world.width * world.height; ++i) {
      if (world.cells[i] == GrowthDiamond) world.cells[i] = Diamond;
    }
  }
  g.active = 0;
  StopCaveSounds(world);
  int other = 1 - kind;
  if (world.growth[other].active) CaveSound(world, kLoopSound[other]);
}

void Grow(CaveWorld& world, int kind) {
  Growth& g = world.growth[kind];
  if (!g.active) return;
  if (++g.counter <= g.interval) return;
  g.counter = 0;
  g.interval = static_cast<int32_t>(RandomFraction(world.random) * 10 + 2);  // 2 to 12
  uint8_t element = kMassElement[kind];
  CollectCandidates(world, g, element);
  int n = g.candidateCount;
  if (n == 0) {
    StopGrowing(world, kind);
    return;
  }
  int k = static_cast<int>(n * RandomFraction(world.random));
  if (k >= n) k = n - 1;
  world.cells[g.candidates[k]] = element;
}

}  // namespace

void GrowAll(CaveWorld& world) {
  Grow(world, GrowthOfDiamonds);
  Grow(world, GrowthOfDeadly);
}
