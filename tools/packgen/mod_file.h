// Four-channel ProTracker modules ("M.K."): the pieces a song compiles into, and the writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kModChannels = 4;
constexpr int kModRows = 64;
constexpr int kModMaxSamples = 31;
constexpr int kModNotes = 36;  // C-1 to B-3
// The rate a sample plays at for note C-2 without finetune (PAL clock / 856).
constexpr double kModRateAtC2 = 8287.14;
// Period of each note C-1 to B-3, finetune 0.
extern const uint16_t kModPeriods[kModNotes];

struct ModSample {
  std::string name;
  std::vector<int8_t> data;  // even length
  int volume = 64;           // 0 to 64
  size_t loopStart = 0;      // bytes, even
  size_t loopLength = 0;     // bytes, even; 0 plays once
};

struct ModCell {
  int sample = 0;  // 1 to 31, 0 none
  int note = -1;   // 0 to 35 (C-1 to B-3), -1 none
  int effect = 0;
  int parameter = 0;
  bool hasEffect = false;
};

struct ModPattern {
  ModCell cells[kModRows][kModChannels];
};

struct Module {
  std::string title;
  std::vector<ModSample> samples;
  std::vector<ModPattern> patterns;
  std::vector<int> order;  // pattern numbers, at most 128
  int restart = 0;
};

// The module file; empty when it does not fit the format (too many samples or positions, a
// sample over 128 KB).
std::vector<uint8_t> WriteMod(const Module& module);
