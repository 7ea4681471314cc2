// The game's one random generator, seeded once from the clock at start-up, so a run from the
// same starting clock and the same input is the same run. The cave draws from the generator its
// caller hands it; the menus draw from the same one.
#pragma once

#include <cstdint>

struct RandomGenerator {
  uint32_t state = 1;
};

extern RandomGenerator GameRandom;

void SeedRandom(RandomGenerator& random, uint32_t seed);
// 0 to 32767, like the C library's rand().
int RandomNumber(RandomGenerator& random);
// RandomNumber() / 32767.0: 0 to 1 inclusive.
double RandomFraction(RandomGenerator& random);
