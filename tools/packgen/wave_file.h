// RIFF WAVE files for the pack's sound effects: 8-bit unsigned PCM, mono.
#pragma once

#include <cstdint>
#include <vector>

// Samples in -1 to 1 (held there) become one RIFF WAVE image at `rate` Hz.
std::vector<uint8_t> EightBitWave(const std::vector<double>& samples, int rate);
