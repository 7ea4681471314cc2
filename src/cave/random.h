// The game's random generators: the cave's own, part of its world, and the menus' one for what
// only looks different. Seeded generators, so a run from the same starting clock and the same
// input is the same run.
#pragma once

#include <cstdint>

struct RandomGenerator {
  uint32_t state = 1;
};

void SeedRandom(RandomGenerator& random, uint32_t seed);
// 0 to 32767, like the C library's rand().
int RandomNumber(RandomGenerator& random);
// RandomNumber() / 32767.0: 0 to 1 inclusive.
double RandomFraction(RandomGenerator& random);
