// Sound effects in a browser, where SDL's WAV loader is not at hand: RIFF WAVE images of 8-bit
// unsigned or 16-bit PCM (what the pack holds), mono or stereo, converted once at load to the
// output's rate (linear interpolation) and channel count, so the mixer only adds samples.
// Other encodings load as silence.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "audio/hss.h"
#include "audio/mixer.h"

namespace {

constexpr int kMinSourceRate = 1000;
constexpr int kMaxSourceRate = 192000;
constexpr int kPcm = 1;

uint32_t ReadLe32(const uint8_t* bytes) {
  return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
         uint32_t(bytes[3]) << 24;
}
int ReadLe16(const uint8_t* bytes) { return bytes[0] | bytes[1] << 8; }

struct Wave {
  int format = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  const uint8_t* data = nullptr;
  uint32_t length = 0;
};

// The format and the samples of a RIFF WAVE image whose every chunk lies inside it.
bool ReadWave(const uint8_t* bytes, uint32_t size, Wave& wave) {
  if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
    return false;
  }
  bool haveFormat = false;
  uint32_t at = 12;
  while (size - at >= 8) {
    const uint8_t* chunk = bytes + at;
    const uint32_t length = ReadLe32(chunk + 4);
    if (length > size - at - 8) return false;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16) {
      wave.format = ReadLe16(chunk + 8);
      wave.channels = ReadLe16(chunk + 10);
      wave.rate = int(ReadLe32(chunk + 12));
      wave.bits = ReadLe16(chunk + 22);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      wave.data = chunk + 8;
      wave.length = length;
    }
    at += 8 + length;
    if (length % 2 == 1 && at < size) ++at;  // chunks are padded to even lengths
  }
  return haveFormat && wave.data != nullptr;
}

int16_t SampleAt(const Wave& wave, uint32_t index) {
  if (wave.bits == 8) return int16_t((wave.data[index] - 128) * 256);
  return int16_t(ReadLe16(wave.data + 2 * size_t(index)));
}

// The source channel mix for one output channel: mono to stereo copies, stereo to mono averages.
int16_t FrameSample(const Wave& wave, uint32_t frame, int outChannel, int outChannels) {
  const uint32_t first = frame * uint32_t(wave.channels);
  if (wave.channels == outChannels) return SampleAt(wave, first + uint32_t(outChannel));
  if (wave.channels == 1) return SampleAt(wave, first);
  return int16_t((SampleAt(wave, first) + SampleAt(wave, first + 1)) >> 1);
}

}  // namespace

int hssSound::load(const void* data, uint32_t size, bool /*copy*/) {
  release();
  Wave wave;
  if (data == nullptr || !ReadWave(static_cast<const uint8_t*>(data), size, wave)) return -1;
  if (Mixer.rate <= 0 || Mixer.channels <= 0) return -1;  // no output format yet
  if (wave.format != kPcm || (wave.bits != 8 && wave.bits != 16) || wave.channels < 1 ||
      wave.channels > 2 || wave.rate < kMinSourceRate || wave.rate > kMaxSourceRate) {
    return -1;
  }
  const uint32_t sourceFrames = wave.length / uint32_t(wave.channels * wave.bits / 8);
  const uint32_t frames = uint32_t(uint64_t(sourceFrames) * uint64_t(Mixer.rate) / uint64_t(wave.rate));
  const int channels = Mixer.channels;
  int16_t* out = new (std::nothrow) int16_t[std::max<size_t>(size_t(frames) * size_t(channels), 1)];
  if (out == nullptr) return -1;
  for (uint32_t f = 0; f < frames; ++f) {
    // Where this output frame falls in the source, in 1/65536ths of a frame.
    const uint64_t position = (uint64_t(f) * uint64_t(wave.rate) << 16) / uint64_t(Mixer.rate);
    const uint32_t before = uint32_t(position >> 16);
    const uint32_t after = std::min(before + 1, sourceFrames - 1);
    const int weight = int(position & 0xFFFF);
    for (int c = 0; c < channels; ++c) {
      const int a = FrameSample(wave, before, c, channels);
      const int b = FrameSample(wave, after, c, channels);
      out[size_t(f) * size_t(channels) + size_t(c)] = int16_t(a + (((b - a) * weight) >> 16));
    }
  }
  samples_ = out;
  frames_ = frames;
  rate_ = Mixer.rate;
  channels_ = channels;
  return 0;
}
