// The channel table and the mixing loop. Runs on the sound device's thread (or a test's), so it
// allocates nothing: each pass works through a fixed chunk on the stack.
#include "audio/mixer.h"

#include <algorithm>

MixerState Mixer;

namespace {

constexpr int kChunkFrames = 512;
constexpr int kMaxChannels = 2;

// Volumes are on a 0 to 64 scale; 64 leaves a sample unchanged.
inline int32_t Scaled(int32_t sample, int volume) { return (sample * volume) >> 6; }

void AddEffect(EffectChannel& channel, int32_t* sum, int frames, int channels, int volume) {
  int done = 0;
  while (done < frames && channel.owner != nullptr) {
    uint32_t left = channel.frames - channel.position;
    int count = int(std::min<uint32_t>(left, uint32_t(frames - done)));
    const int16_t* source = channel.samples + size_t(channel.position) * size_t(channels);
    int32_t* target = sum + done * channels;
    for (int i = 0; i < count * channels; ++i) target[i] += Scaled(source[i], volume);
    channel.position += uint32_t(count);
    done += count;
    if (channel.position >= channel.frames) {
      if (channel.loops) {
        channel.position = 0;
      } else {
        channel = EffectChannel{};  // finished: the channel is free again
      }
    }
  }
}

void AddMusic(MusicChannel& channel, int32_t* sum, int frames, int channels, int volume) {
  int16_t rendered[kChunkFrames * kMaxChannels];
  int samples = frames * channels;
  // Looping music asks for endless replay (0); otherwise the player stops after one pass.
  if (xmp_play_buffer(channel.player, rendered, samples * int(sizeof(int16_t)),
                      channel.loops ? 0 : 1) < 0) {
    channel = MusicChannel{};
    return;
  }
  for (int i = 0; i < samples; ++i) sum[i] += Scaled(rendered[i], volume);
}

}  // namespace

void MixToDevice(uint8_t* stream, int bytes) {
  const int channels = std::clamp(Mixer.channels, 1, kMaxChannels);
  MixInto(reinterpret_cast<int16_t*>(stream), bytes / int(sizeof(int16_t) * channels));
}

void MixInto(int16_t* out, int frames) {
  int channels = std::clamp(Mixer.channels, 1, kMaxChannels);
  while (frames > 0) {
    int count = std::min(frames, kChunkFrames);
    int32_t sum[kChunkFrames * kMaxChannels] = {};
    if (!Mixer.paused) {
      for (int i = 0; i < Mixer.effectChannels; ++i) {
        AddEffect(Mixer.effects[i], sum, count, channels, Mixer.soundVolume);
      }
      for (int i = 0; i < Mixer.musicChannels; ++i) {
        if (Mixer.music[i].owner != nullptr) {
          AddMusic(Mixer.music[i], sum, count, channels, Mixer.musicVolume);
        }
      }
    }
    for (int i = 0; i < count * channels; ++i) {
      out[i] = int16_t(std::clamp<int32_t>(sum[i], INT16_MIN, INT16_MAX));
    }
    out += count * channels;
    frames -= count;
  }
}

int MixerStartEffect(const void* owner, const int16_t* samples, uint32_t frames, bool loops) {
  if (!Mixer.live || owner == nullptr || samples == nullptr || frames == 0) return -1;
  for (int i = 0; i < Mixer.effectChannels; ++i) {
    EffectChannel& channel = Mixer.effects[i];
    if (channel.owner != nullptr) continue;
    channel = EffectChannel{owner, samples, frames, 0, loops};
    return i;
  }
  return -1;  // every channel is busy: the new effect is dropped
}

int MixerStartMusic(const void* owner, xmp_context player, bool loops) {
  if (!Mixer.live || owner == nullptr || player == nullptr) return -1;
  // A module has one player, so it can only sound on one channel.
  MixerForget(owner);
  for (int i = 0; i < Mixer.musicChannels; ++i) {
    MusicChannel& channel = Mixer.music[i];
    if (channel.owner != nullptr) continue;
    xmp_restart_module(player);
    xmp_play_buffer(player, nullptr, 0, 0);  // drops what was rendered ahead
    channel = MusicChannel{owner, player, loops};
    return i;
  }
  return -1;
}

void MixerStopEffects() {
  for (EffectChannel& channel : Mixer.effects) channel = EffectChannel{};
}

void MixerStopMusic() {
  for (MusicChannel& channel : Mixer.music) channel = MusicChannel{};
}

void MixerForget(const void* owner) {
  if (owner == nullptr) return;
  for (EffectChannel& channel : Mixer.effects) {
    if (channel.owner == owner) channel = EffectChannel{};
  }
  for (MusicChannel& channel : Mixer.music) {
    if (channel.owner == owner) channel = MusicChannel{};
  }
}

void MixerSetFormat(int rate, bool stereo, unsigned musicChannels, unsigned soundChannels) {
  Mixer.rate = rate;
  // Every output takes 16-bit samples; 8-bit output would only add hiss to the quiet sounds, so
  // a request for 8 bits gets 16 as well.
  Mixer.bits = 16;
  Mixer.channels = stereo ? 2 : 1;
  Mixer.effectChannels = int(std::clamp<unsigned>(soundChannels, kMinEffectChannels, kMaxEffectChannels));
  Mixer.musicChannels = int(std::min<unsigned>(musicChannels, kMaxMusicChannels));
  Mixer.paused = false;
  Mixer.soundVolume = kFullVolume;
  Mixer.musicVolume = kFullVolume;
  MixerStopEffects();
  MixerStopMusic();
}

void MixerClearFormat() {
  Mixer.live = false;
  Mixer.paused = false;
  MixerStopEffects();
  MixerStopMusic();
  Mixer.rate = 0;
  Mixer.channels = 0;
  Mixer.bits = 0;
}
