/*
 * Reads the built PACK0.DAT's sound effects and tunes once per test program, by pointing the
 * program directory at the build directory and putting the old one back afterwards. ReadPcmWave
 * walks a RIFF WAVE's chunks by hand, taking the format from the "fmt " chunk and turning the
 * first channel of the data chunk into samples from -1 to 1. LevelsOf and Decibels measure those
 * samples.
 */
#include "audio/content_pack.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "data/pack.h"

namespace {

struct BuiltAudio {
  std::vector<PackEntry> effects;
  std::vector<PackEntry> tunes;
};

const BuiltAudio& Built() {
  // Static local: the lambda runs on the first call only, and later calls return the same vectors.
  static const BuiltAudio audio = [] {
    BuiltAudio read;
    std::string saved = ProgramDir();
    // The pack is global state, so any open pack is closed here and the saved directory is
    // restored below.
    PackClose();
    SetProgramDir(DELVERS_BUILD_DIR);
    if (PackOpen()) {
      std::unique_ptr<uint8_t[]> data;
      uint32_t size = 0;
      // Reading stops at the first entry PackRead fails on, so a short pack yields fewer entries.
      // Each entry's bytes are copied out of the reused buffer.
      for (int id = 0; id < kPackSounds.count && PackRead(kPackSounds, id, data, size); ++id) {
        read.effects.emplace_back(data.get(), data.get() + size);
      }
      for (int track = 0; track < kPackMusic.count && PackRead(kPackMusic, track, data, size); ++track) {
        read.tunes.emplace_back(data.get(), data.get() + size);
      }
    }
    PackClose();
    SetProgramDir(saved.c_str());
    return read;
  }();
  return audio;
}

// Little-endian: the highest byte is shifted in first, so bytes 0x44 0xAC 0 0 give 0xAC44 = 44100.
uint32_t Le(const PackEntry& bytes, size_t at, int width) {
  uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | bytes[at + size_t(i)];
  return value;
}

}  // namespace

const std::vector<PackEntry>& BuiltEffects() { return Built().effects; }
const std::vector<PackEntry>& BuiltTunes() { return Built().tunes; }

PcmWave ReadPcmWave(const PackEntry& bytes) {
  PcmWave wave;
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    wave.problem = "no RIFF WAVE header";
    return wave;
  }
  // The RIFF size counts every byte after the first eight.
  if (Le(bytes, 4, 4) != bytes.size() - 8) {
    wave.problem = "RIFF size does not match the entry";
    return wave;
  }
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    uint32_t length = Le(bytes, at + 4, 4);
    size_t body = at + 8;
    // Compared with the bytes left after the chunk header, so a huge length cannot wrap the sum.
    if (length > bytes.size() - body) {
      wave.problem = "a chunk runs past the end";
      return wave;
    }
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && length >= 16) {
      wave.format = int(Le(bytes, body, 2));
      wave.channels = int(Le(bytes, body + 2, 2));
      wave.rate = int(Le(bytes, body + 4, 4));
      // The bits per sample sit at offset 14 of the format body.
      wave.bits = int(Le(bytes, body + 14, 2));
      haveFormat = true;
    } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
      if (!haveFormat || wave.format != 1 || wave.channels < 1 ||
          (wave.bits != 8 && wave.bits != 16)) {
        wave.problem = "data before a PCM format chunk";
        return wave;
      }
      // 16-bit stereo gives 4 bytes a frame; only the first sample of each frame is kept.
      size_t frameBytes = size_t(wave.bits / 8 * wave.channels);
      for (size_t f = body; f + frameBytes <= body + length; f += frameBytes) {
        // 8-bit WAV samples are unsigned around 128; 16-bit ones are signed.
        double value = wave.bits == 8 ? (double(bytes[f]) - 128) / 128.0
                                      : double(int16_t(Le(bytes, f, 2))) / 32768.0;
        wave.samples.push_back(value);
      }
      wave.ok = true;
      return wave;
    }
    // Chunk bodies are padded to an even length.
    at = body + length + length % 2;
  }
  wave.problem = "no data chunk";
  return wave;
}

SignalLevels LevelsOf(const std::vector<double>& samples, int rate) {
  SignalLevels levels;
  for (double s : samples) {
    levels.peak = std::max(levels.peak, std::fabs(s));
    levels.mean += s;
  }
  if (!samples.empty()) levels.mean /= double(samples.size());
  // 50 ms windows, moved a quarter window at a time: at 11025 Hz, 551 samples with a 137-sample
  // step.
  size_t window = size_t(std::max(rate / 20, 1));
  for (size_t start = 0; start < samples.size(); start += window / 4) {
    double sum = 0;
    size_t end = std::min(samples.size(), start + window);
    for (size_t i = start; i < end; ++i) sum += samples[i] * samples[i];
    // Divides by the full window, so a window cut short by the end counts its missing samples as
    // silence.
    levels.loudestRms = std::max(levels.loudestRms, std::sqrt(sum / double(window)));
  }
  return levels;
}

// Silence is floored at -180 dB rather than taking the log of 0.
double Decibels(double level) { return 20 * std::log10(std::max(level, 1e-9)); }
