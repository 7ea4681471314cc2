// Sound effects: RIFF WAVE images decoded by SDL's WAV loader and converted once, at load, to the
// output's rate and channel count, so the mixer only adds samples.
#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <new>

#include "audio/hss.h"
#include "audio/mixer.h"

namespace {

// Sources outside these rates are damaged or not meant for us; the bounds also cap how much a
// small image can grow when it is resampled.
constexpr int kMinSourceRate = 1000;
constexpr int kMaxSourceRate = 192000;

uint32_t ReadLe32(const uint8_t* bytes) {
  return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
         uint32_t(bytes[3]) << 24;
}

// A RIFF WAVE image whose every chunk lies inside it. A chunk that claims more than the image
// holds is damage, and would make the loader reserve up to 4 GB for it.
bool IsWholeWave(const uint8_t* bytes, uint32_t size) {
  if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
    return false;
  }
  uint32_t at = 12;
  while (size - at >= 8) {
    uint32_t length = ReadLe32(bytes + at + 4);
    if (length > size - at - 8) return false;
    at += 8 + length;
    if (length % 2 == 1 && at < size) ++at;  // chunks are padded to even lengths
  }
  return true;
}

// SDL's stream loses data when handed more than about a thousand frames at once, so it is fed
// in pieces of this many bytes.
constexpr int kStreamPieceBytes = 1024;

struct Samples {
  std::unique_ptr<int16_t[]> data;
  uint32_t frames = 0;
  int channels = 0;
};

// Runs decoded audio of any SDL format through an audio stream into signed 16-bit samples.
bool Resample(SDL_AudioFormat format, int channels, int rate, const uint8_t* bytes,
              uint32_t length, int outChannels, int outRate, Samples& out) {
  SDL_AudioStream* stream = SDL_NewAudioStream(format, Uint8(channels), rate, AUDIO_S16SYS,
                                               Uint8(outChannels), outRate);
  if (stream == nullptr) return false;
  bool fed = true;
  for (uint32_t at = 0; at < length && fed; at += kStreamPieceBytes) {
    uint32_t piece = std::min<uint32_t>(kStreamPieceBytes, length - at);
    fed = SDL_AudioStreamPut(stream, bytes + at, int(piece)) == 0;
  }
  bool done = false;
  if (fed && SDL_AudioStreamFlush(stream) == 0) {
    int frameBytes = int(sizeof(int16_t)) * outChannels;
    int frames = SDL_AudioStreamAvailable(stream) / frameBytes;
    // At least one element, so an empty sound still has a buffer to point at.
    out.data.reset(new (std::nothrow) int16_t[size_t(std::max(frames, 1)) * size_t(outChannels)]);
    int got = 0;
    if (out.data && frames > 0) got = SDL_AudioStreamGet(stream, out.data.get(), frames * frameBytes);
    if (out.data && got >= 0) {
      out.frames = uint32_t(got / frameBytes);
      out.channels = outChannels;
      done = true;
    }
  }
  SDL_FreeAudioStream(stream);
  return done;
}

// 8-bit unsigned and 16-bit little-endian samples, as SDL's loader gives PCM and ADPCM, become
// signed 16-bit exactly; false for any other format.
bool ExactSixteenBit(const SDL_AudioSpec& spec, const uint8_t* bytes, uint32_t length,
                     Samples& out) {
  int sampleBytes = spec.format == AUDIO_U8 ? 1 : spec.format == AUDIO_S16LSB ? 2 : 0;
  if (sampleBytes == 0) return false;
  uint32_t frames = length / uint32_t(sampleBytes * spec.channels);
  size_t count = size_t(frames) * spec.channels;
  out.data.reset(new (std::nothrow) int16_t[std::max<size_t>(count, 1)]);
  if (!out.data) return false;
  for (size_t i = 0; i < count; ++i) {
    out.data[i] = sampleBytes == 1 ? int16_t((bytes[i] - 128) * 256)
                                   : int16_t(bytes[2 * i] | bytes[2 * i + 1] << 8);
  }
  out.frames = frames;
  out.channels = spec.channels;
  return true;
}

// Mono to stereo copies the channel; stereo to mono takes the mean.
void MatchChannels(Samples& samples, int channels) {
  if (samples.channels == channels) return;
  std::unique_ptr<int16_t[]> matched(
      new (std::nothrow) int16_t[std::max<size_t>(size_t(samples.frames) * channels, 1)]);
  if (!matched) {
    samples.data.reset();
    return;
  }
  for (uint32_t f = 0; f < samples.frames; ++f) {
    if (channels == 2) {
      matched[2 * f] = matched[2 * f + 1] = samples.data[f];
    } else {
      matched[f] = int16_t((samples.data[2 * f] + samples.data[2 * f + 1]) >> 1);
    }
  }
  samples.data = std::move(matched);
  samples.channels = channels;
}

// Decoded audio to signed 16-bit at the output's rate and channel count.
bool ConvertToOutput(const SDL_AudioSpec& spec, const uint8_t* bytes, uint32_t length, int rate,
                     int channels, Samples& out) {
  if (!ExactSixteenBit(spec, bytes, length, out)) {
    return Resample(spec.format, spec.channels, spec.freq, bytes, length, channels, rate, out);
  }
  MatchChannels(out, channels);
  if (!out.data) return false;
  if (spec.freq == rate) return true;
  Samples exact = std::move(out);
  out = Samples{};
  return Resample(AUDIO_S16SYS, channels, spec.freq,
                  reinterpret_cast<const uint8_t*>(exact.data.get()),
                  exact.frames * uint32_t(channels) * sizeof(int16_t), channels, rate, out);
}

}  // namespace

int hssSound::load(const void* data, uint32_t size, bool /*copy*/) {
  release();
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (bytes == nullptr || !IsWholeWave(bytes, size) || size > uint32_t(INT_MAX)) return -1;
  if (Mixer.rate <= 0 || Mixer.channels <= 0) return -1;  // no output format yet

  SDL_RWops* source = SDL_RWFromConstMem(bytes, int(size));
  if (source == nullptr) return -1;
  SDL_AudioSpec spec{};
  Uint8* decoded = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(source, 1, &spec, &decoded, &length) == nullptr) return -1;

  if (spec.freq < kMinSourceRate || spec.freq > kMaxSourceRate || spec.channels < 1 ||
      spec.channels > 2) {
    SDL_FreeWAV(decoded);
    return -1;
  }
  Samples converted;
  bool ok = ConvertToOutput(spec, decoded, length, Mixer.rate, Mixer.channels, converted);
  SDL_FreeWAV(decoded);
  if (!ok) return -1;
  samples_ = converted.data.release();
  frames_ = converted.frames;
  rate_ = Mixer.rate;
  channels_ = Mixer.channels;
  return 0;
}
