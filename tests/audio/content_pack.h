// The sound effects and tunes of the data pack the build writes, read once per test program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using PackEntry = std::vector<uint8_t>;

// Entries 667 to 701 (effects in sound id order) and 702 to 703 (tunes); empty when the built
// pack cannot be read.
const std::vector<PackEntry>& BuiltEffects();
const std::vector<PackEntry>& BuiltTunes();

// A PCM RIFF WAVE read by hand, to check what the game's loader is given.
struct PcmWave {
  bool ok = false;
  std::string problem;  // why it is not ok
  int format = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<double> samples;  // first channel, -1 to 1
};
PcmWave ReadPcmWave(const PackEntry& bytes);

// Largest magnitude; RMS of the loudest 50 ms window; the mean.
struct SignalLevels {
  double peak = 0;
  double loudestRms = 0;
  double mean = 0;
};
SignalLevels LevelsOf(const std::vector<double>& samples, int rate);
double Decibels(double level);
