/*
 * Serialises a Module into the four-channel "M.K." module layout. The layout is a title, a fixed
 * block of sample headers, a length byte, a restart byte and a 128-byte order list, followed by
 * the tag, the pattern cells and the raw sample bytes. Sample lengths and loops are stored as
 * 16-bit big-endian word counts. Cells store periods, which are looked up from note indices in
 * kModPeriods.
 */
#include "mod_file.h"

#include <algorithm>

// Period per note index over three octaves, C-1 to B-3; index 24 (kDrumNote) is C-3 with period
// 214.
const uint16_t kModPeriods[kModNotes] = {
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,  // C-1 to B-1
    428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,  // C-2 to B-2
    214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113,  // C-3 to B-3
};

namespace {

constexpr size_t kTitleBytes = 20;
constexpr size_t kSampleHeaderBytes = 30;
constexpr size_t kSampleNameBytes = 22;
constexpr size_t kOrderBytes = 128;
// Headers count 16-bit words, so a sample holds at most 65535 words, which is 131070 bytes.
constexpr size_t kMaxSampleBytes = 0xFFFF * 2;

void PutBe16(std::vector<uint8_t>& out, size_t value) {
  out.push_back(uint8_t(value >> 8));
  out.push_back(uint8_t(value));
}

void PutText(std::vector<uint8_t>& out, const std::string& text, size_t width) {
  for (size_t i = 0; i < width; ++i) out.push_back(i < text.size() ? uint8_t(text[i]) : 0);
}

}  // namespace

// Returns an empty vector when the module cannot be written: too many samples, an empty or
// over-long order, no patterns, or a sample that is too long, has an odd size, or has a loop
// running past its data.
std::vector<uint8_t> WriteMod(const Module& module) {
  if (module.samples.size() > size_t(kModMaxSamples) || module.order.empty() ||
      module.order.size() > kOrderBytes || module.patterns.empty()) {
    return {};
  }
  for (const ModSample& sample : module.samples) {
    if (sample.data.size() > kMaxSampleBytes || sample.data.size() % 2 != 0 ||
        sample.loopStart + sample.loopLength > sample.data.size()) {
      return {};
    }
  }
  std::vector<uint8_t> out;
  PutText(out, module.title, kTitleBytes);
  for (int s = 0; s < kModMaxSamples; ++s) {
    ModSample empty;
    // Slots past the module's samples, up to kModMaxSamples, are written as empty headers.
    const ModSample& sample = s < int(module.samples.size()) ? module.samples[size_t(s)] : empty;
    PutText(out, sample.name, kSampleNameBytes);
    PutBe16(out, sample.data.size() / 2);
    out.push_back(0);  // finetune
    out.push_back(uint8_t(std::clamp(sample.volume, 0, 64)));
    // A loop shorter than 4 bytes is written as no loop: start 0 and a length of one word.
    bool loops = sample.loopLength >= 4;
    PutBe16(out, loops ? sample.loopStart / 2 : 0);
    PutBe16(out, loops ? sample.loopLength / 2 : 1);  // one word means no loop
  }
  out.push_back(uint8_t(module.order.size()));
  out.push_back(uint8_t(module.restart));
  // Every pattern from 0 to the highest index in the order is written; order {0, 2}, for example,
  // writes patterns 0, 1 and 2. The zero padding of the order cannot raise the highest index.
  int highest = 0;
  for (size_t i = 0; i < kOrderBytes; ++i) {
    int pattern = i < module.order.size() ? module.order[i] : 0;
    highest = std::max(highest, pattern);
    out.push_back(uint8_t(pattern));
  }
  PutText(out, "M.K.", 4);
  for (int p = 0; p <= highest; ++p) {
    for (int row = 0; row < kModRows; ++row) {
      for (int channel = 0; channel < kModChannels; ++channel) {
        ModCell cell;
        // An order index past the module's patterns is written as a pattern of default cells.
        if (p < int(module.patterns.size())) cell = module.patterns[size_t(p)].cells[row][channel];
        // Notes outside the table are written as period 0.
        int period = cell.note >= 0 && cell.note < kModNotes ? kModPeriods[cell.note] : 0;
        int effect = cell.hasEffect ? cell.effect : 0;
        int parameter = cell.hasEffect ? cell.parameter : 0;
        // Each cell takes 4 bytes: the sample's high nibble with the period's top bits, the
        // period's low byte, the sample's low nibble with the effect, and the parameter. Sample
        // 0x12 playing C-3 (period 214, 0xD6) with effect 0xC and parameter 0x40, for example,
        // gives 10 D6 2C 40.
        out.push_back(uint8_t((cell.sample & 0xF0) | (period >> 8)));
        out.push_back(uint8_t(period));
        out.push_back(uint8_t((cell.sample & 0x0F) << 4 | (effect & 0x0F)));
        out.push_back(uint8_t(parameter));
      }
    }
  }
  // Sample data follows in sample order, each signed 8-bit value stored as its byte.
  for (const ModSample& sample : module.samples) {
    for (int8_t value : sample.data) out.push_back(uint8_t(value));
  }
  return out;
}
