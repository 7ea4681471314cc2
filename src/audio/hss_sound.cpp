// Sound effects: RIFF WAVE images decoded by SDL's WAV loader and converted once, at load, to the
// output's rate and channel count, so the mixer only adds samples.
#include <SDL.h>

#include <climits>
#include <cstring>
#include <new>

#include "audio/hss.h"
#include "audio/mixer.h"

namespace {

bool LooksLikeWave(const uint8_t* bytes, uint32_t size) {
  return size >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "WAVE", 4) == 0;
}

// Converts decoded samples of any SDL format to signed 16-bit at `rate` with `channels`.
// Returns a new buffer (nullptr on failure) and its length in frames.
int16_t* ConvertToOutput(const SDL_AudioSpec& spec, const Uint8* data, Uint32 length, int rate,
                         int channels, uint32_t& frames) {
  frames = 0;
  if (length > uint32_t(INT_MAX)) return nullptr;
  SDL_AudioStream* stream = SDL_NewAudioStream(spec.format, spec.channels, spec.freq,
                                               AUDIO_S16SYS, Uint8(channels), rate);
  if (stream == nullptr) return nullptr;
  int16_t* samples = nullptr;
  if (SDL_AudioStreamPut(stream, data, int(length)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
    int frameBytes = int(sizeof(int16_t)) * channels;
    int available = SDL_AudioStreamAvailable(stream) / frameBytes;
    // At least one element, so an empty sound still has a buffer to point at.
    samples = new (std::nothrow) int16_t[size_t(available > 0 ? available : 1) * size_t(channels)];
    if (samples != nullptr) {
      int got = available > 0 ? SDL_AudioStreamGet(stream, samples, available * frameBytes) : 0;
      if (got < 0) {
        delete[] samples;
        samples = nullptr;
      } else {
        frames = uint32_t(got / frameBytes);
      }
    }
  }
  SDL_FreeAudioStream(stream);
  return samples;
}

}  // namespace

hssSound::~hssSound() { release(); }

void hssSound::release() {
  ForgetInMixer(this);
  delete[] samples_;
  samples_ = nullptr;
  frames_ = 0;
  rate_ = 0;
  channels_ = 0;
}

int hssSound::load(const void* data, uint32_t size, bool /*copy*/) {
  release();
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (bytes == nullptr || !LooksLikeWave(bytes, size) || size > uint32_t(INT_MAX)) return -1;
  if (Mixer.rate <= 0 || Mixer.channels <= 0) return -1;  // no output format yet

  SDL_RWops* source = SDL_RWFromConstMem(bytes, int(size));
  if (source == nullptr) return -1;
  SDL_AudioSpec spec{};
  Uint8* decoded = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(source, 1, &spec, &decoded, &length) == nullptr) return -1;

  uint32_t frames = 0;
  int16_t* samples = ConvertToOutput(spec, decoded, length, Mixer.rate, Mixer.channels, frames);
  SDL_FreeWAV(decoded);
  if (samples == nullptr) return -1;
  samples_ = samples;
  frames_ = frames;
  rate_ = Mixer.rate;
  channels_ = Mixer.channels;
  return 0;
}
