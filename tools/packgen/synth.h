// The building blocks shared by the sound effects and the music's instrument samples:
// band-limited oscillators, seeded noise, a state-variable filter and formant voices.
// Everything is deterministic: the same recipe always gives the same samples.
#pragma once

#include <cstdint>
#include <vector>

constexpr double kPi = 3.14159265358979323846;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Seeded white noise in -1 to 1 (xorshift), so every build makes the same sounds.
struct NoiseSource {
  uint32_t state = 0x9E3779B9u;
  explicit NoiseSource(uint32_t seed) : state(seed * 2654435761u + 0x6D2B79F5u) {
    if (state == 0) state = 1;
  }
  double Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return double(state) / 2147483648.0 - 1.0;
  }
};

// An oscillator of one shape. Square and saw are smoothed at their jumps (polyBLEP), so swept
// tones do not alias into whistles at 22 kHz.
struct Oscillator {
  Wave wave = Wave::Sine;
  double phase = 0;  // 0 to 1
  double duty = 0.5;  // square only
  // One sample at `hz`, then the phase advances.
  double Next(double hz, double rate);
};

// Topology-preserving state-variable filter: stable while its cutoff sweeps.
struct StateVariableFilter {
  double ic1 = 0, ic2 = 0;
  double low = 0, band = 0, high = 0;
  void Run(double input, double cutoffHz, double q, double rate);
};

enum class Filter { None, LowPass, HighPass, BandPass };
double FilterOutput(const StateVariableFilter& filter, Filter kind);

// Formant centres of a sung vowel ('a', 'e', 'i', 'o', 'u', and 'm' for a closed-mouth hum).
struct Vowel {
  double f1, f2, f3;
};
Vowel VowelOf(char letter);
Vowel MixVowels(const Vowel& from, const Vowel& to, double amount);

// Exponential glide from `from` to `to`; `t` runs 0 to 1.
double Glide(double from, double to, double t);

// Largest magnitude and the loudest 50 ms window's RMS of a buffer.
struct Levels {
  double peak = 0;
  double loudestRms = 0;
};
Levels MeasureLevels(const std::vector<double>& samples, int rate);
