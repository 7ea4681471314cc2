/*
 * Builds a whole 8-bit mono PCM WAVE file in memory. Little-endian helpers append tags and
 * integers to a byte vector; EightBitWave writes the 44-byte header, one byte per sample, and a
 * zero pad byte when the count is odd.
 */
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Low byte first; bits above 16 are dropped.
void PutLe16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(uint8_t(value));
  out.push_back(uint8_t(value >> 8));
}

void PutLe32(std::vector<uint8_t>& out, uint32_t value) {
  PutLe16(out, value & 0xFFFF);
  PutLe16(out, value >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

}  // namespace

std::vector<uint8_t> EightBitWave(const std::vector<double>& samples, int rate) {
  uint32_t count = uint32_t(samples.size());
  uint32_t padded = count + count % 2;  // RIFF chunks have even lengths
  std::vector<uint8_t> out;
  out.reserve(44 + padded);
  PutTag(out, "RIFF");
  // The header's 36 bytes plus the padded data: the file's length minus the 8 bytes of this tag
  // and size.
  PutLe32(out, 36 + padded);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLe32(out, 16);
  PutLe16(out, 1);  // PCM
  PutLe16(out, 1);  // mono
  PutLe32(out, uint32_t(rate));
  PutLe32(out, uint32_t(rate));  // bytes per second
  PutLe16(out, 1);               // block align
  PutLe16(out, 8);               // bits per sample
  PutTag(out, "data");
  // The unpadded count; the pad byte lies outside the stated chunk length.
  PutLe32(out, count);
  for (double s : samples) {
    // Silence sits at 128 and -1 maps to 1; 0.5 gives lround(63.5) = 64, stored as 192.
    long level = std::lround(std::clamp(s, -1.0, 1.0) * 127.0);
    out.push_back(uint8_t(128 + level));
  }
  if (padded != count) out.push_back(0);
  return out;
}
