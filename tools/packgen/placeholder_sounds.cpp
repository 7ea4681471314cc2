#include "placeholder_sounds.h"

#include <cstring>

namespace {

void PutLe16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(uint8_t(value));
  out.push_back(uint8_t(value >> 8));
}

void PutLe32(std::vector<uint8_t>& out, uint32_t value) {
  PutLe16(out, value & 0xFFFF);
  PutLe16(out, value >> 16);
}

void PutBe16(uint8_t* bytes, uint32_t value) {
  bytes[0] = uint8_t(value >> 8);
  bytes[1] = uint8_t(value);
}

void PutText(std::vector<uint8_t>& out, const char* text) {
  out.insert(out.end(), text, text + std::strlen(text));
}

constexpr int kSampleRate = 22050;

// Module layout: title, 31 sample headers, song length, restart byte, order list, signature.
constexpr size_t kModSampleHeaders = 20;
constexpr size_t kModSampleHeaderSize = 30;
constexpr size_t kModSongLength = kModSampleHeaders + 31 * kModSampleHeaderSize;  // 950
constexpr size_t kModOrders = kModSongLength + 2;                                 // 952
constexpr size_t kModSignature = kModOrders + 128;                                // 1080
constexpr size_t kModPatterns = kModSignature + 4;                                // 1084
constexpr size_t kModPatternSize = 64 * 4 * 4;  // 64 rows of four channels, 4 bytes a note
constexpr size_t kModSampleWords = 32;

}  // namespace

std::vector<uint8_t> MakePlaceholderSound(int sound) {
  const int samples = 300 + 10 * sound;
  const int period = 8 + sound % 12;  // tick pitch, in samples per half wave
  std::vector<uint8_t> out;
  PutText(out, "RIFF");
  PutLe32(out, uint32_t(36 + 2 * samples));
  PutText(out, "WAVE");
  PutText(out, "fmt ");
  PutLe32(out, 16);
  PutLe16(out, 1);  // PCM
  PutLe16(out, 1);  // mono
  PutLe32(out, kSampleRate);
  PutLe32(out, kSampleRate * 2);  // bytes per second
  PutLe16(out, 2);                // block align
  PutLe16(out, 16);               // bits per sample
  PutText(out, "data");
  PutLe32(out, uint32_t(2 * samples));
  for (int i = 0; i < samples; ++i) {
    // A few soft square waves at the start, then silence.
    int value = i < 4 * period ? ((i / period) % 2 == 0 ? 600 : -600) : 0;
    PutLe16(out, uint16_t(int16_t(value)));
  }
  return out;
}

std::vector<uint8_t> MakePlaceholderMusic(int track) {
  std::vector<uint8_t> out(kModPatterns + kModPatternSize + 2 * kModSampleWords, 0);
  std::memcpy(&out[0], track == 0 ? "delvers title" : "delvers play", track == 0 ? 13 : 12);

  // Sample 1: a short looped square wave, played quietly; the other 30 are empty.
  uint8_t* header = &out[kModSampleHeaders];
  std::memcpy(header, "tone", 4);
  PutBe16(header + 22, kModSampleWords);  // length in words
  header[24] = 0;                         // finetune
  header[25] = 16;                        // volume, of 64
  PutBe16(header + 26, 0);                // loop start
  PutBe16(header + 28, kModSampleWords);  // loop length
  for (int s = 1; s < 31; ++s) PutBe16(&out[kModSampleHeaders + s * kModSampleHeaderSize + 28], 1);

  out[kModSongLength] = 1;    // one position
  out[kModSongLength + 1] = 127;
  out[kModOrders] = 0;        // position 0 plays pattern 0
  std::memcpy(&out[kModSignature], "M.K.", 4);

  // Pattern 0: the note on channel 1 at rows 0 and 32; the two tracks differ in pitch.
  const uint32_t period = track == 0 ? 428 : 320;  // C-2 and F-2
  for (int row : {0, 32}) {
    uint8_t* note = &out[kModPatterns + size_t(row) * 16];
    note[0] = uint8_t(period >> 8);  // sample number high nibble 0
    note[1] = uint8_t(period);
    note[2] = 1 << 4;  // sample 1, no effect
    note[3] = 0;
  }

  int8_t* wave = reinterpret_cast<int8_t*>(&out[kModPatterns + kModPatternSize]);
  for (size_t i = 0; i < 2 * kModSampleWords; ++i) wave[i] = i < kModSampleWords ? 40 : -40;
  return out;
}
