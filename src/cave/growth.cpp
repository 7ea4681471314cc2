// The growing masses: every few ticks one empty or dirt cell next to the mass joins it. When it
// has nowhere left to grow, a diamond mass turns into diamonds.
#include "cave/cave.h"
#include "cave/cave_sound.h"
#include "cave/tick.h"

namespace {

constexpr int kLoopSound[2] = {9, 22};  // the ambient loop of each mass
constexpr uint8_t kMassElement[2] = {GrowthDiamond, GrowthDeadly};

void CollectCandidates(Growth& g, uint8_t element) {
  g.candidateCount = 0;
  int w = Cave.width;
  int last = (Cave.height - 1) * w - 1;  // rows 1 to height - 2
  for (int i = w; i <= last; ++i) {
    uint8_t c = Cave.cells[i];
    if (c != Empty && c != Dirt) continue;
    if (ElementAt(Cave.cells, i + 1) == element || ElementAt(Cave.cells, i - 1) == element ||
        ElementAt(Cave.cells, i + w) == element || ElementAt(Cave.cells, i - w) == element) {
      g.candidates[g.candidateCount++] = static_cast<int16_t>(i);
    }
  }
}

void StopGrowing(int kind) {
  Growth& g = Cave.growth[kind];
  if (kind == GrowthOfDiamonds) {
    for (int i = 0; i < Cave.width * Cave.height; ++i) {
      if (Cave.cells[i] == GrowthDiamond) Cave.cells[i] = Diamond;
    }
  }
  g.active = 0;
  StopCaveSounds();
  int other = 1 - kind;
  if (Cave.growth[other].active) CaveSound(kLoopSound[other]);
}

void Grow(int kind, RandomGenerator& random) {
  Growth& g = Cave.growth[kind];
  if (!g.active) return;
  if (++g.counter <= g.interval) return;
  g.counter = 0;
  g.interval = static_cast<int32_t>(RandomFraction(random) * 10 + 2);  // 2 to 12
  uint8_t element = kMassElement[kind];
  CollectCandidates(g, element);
  int n = g.candidateCount;
  if (n == 0) {
    StopGrowing(kind);
    return;
  }
  int k = static_cast<int>(n * RandomFraction(random));
  if (k >= n) k = n - 1;
  Cave.cells[g.candidates[k]] = element;
}

}  // namespace

void GrowAll(RandomGenerator& random) {
  Grow(GrowthOfDiamonds, random);
  Grow(GrowthOfDeadly, random);
}
