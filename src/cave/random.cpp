#include "cave/random.h"

void SeedRandom(RandomGenerator& random, uint32_t seed) { random.state = seed; }

// A small linear congruential generator of our own: the C library's rand() differs between
// systems, and recordings must replay the same everywhere.
int RandomNumber(RandomGenerator& random) {
  random.state = random.state * 1103515245u + 12345u;
  return static_cast<int>((random.state >> 16) & 0x7FFF);
}

double RandomFraction(RandomGenerator& random) { return RandomNumber(random) / 32767.0; }
