// The game's one random generator, seeded once from the clock at start-up, so a run from the
// same starting clock and the same input is the same run.
#pragma once

#include <cstdint>

void SeedRandom(uint32_t seed);
// 0 to 32767, like the C library's rand().
int RandomNumber();
// RandomNumber() / 32767.0: 0 to 1 inclusive.
double RandomFraction();
// The generator's state, for the state dump: two runs that agree on it drew the same numbers.
uint32_t RandomState();
