#include "frame/random.h"

// A small linear congruential generator of our own: the C library's rand() differs between
// systems, and recordings must replay the same everywhere.
static uint32_t randomState = 1;

void SeedRandom(uint32_t seed) { randomState = seed; }

int RandomNumber() {
  randomState = randomState * 1103515245u + 12345u;
  return static_cast<int>((randomState >> 16) & 0x7FFF);
}

double RandomFraction() { return RandomNumber() / 32767.0; }

uint32_t RandomState() { return randomState; }
