// The mixer behind the speaker: one table of effect and music channels, mixed into signed 16-bit
// interleaved frames at the output rate. Nothing here knows the sound device: the speaker calls
// these under its device lock, and tests call them directly.
#pragma once

#include <xmp.h>

#include <cstdint>

constexpr int kMinEffectChannels = 8;
constexpr int kMaxEffectChannels = 64;
constexpr int kMaxMusicChannels = 3;
constexpr int kFullVolume = 64;

struct EffectChannel {
  const void* owner = nullptr;       // the sound playing here; nullptr when the channel is free
  const int16_t* samples = nullptr;  // interleaved, already in the output format
  uint32_t frames = 0;
  uint32_t position = 0;  // next frame to mix
  bool loops = false;
};

struct MusicChannel {
  const void* owner = nullptr;  // the music playing here; nullptr when the channel is free
  xmp_context player = nullptr;
  bool loops = false;
};

struct MixerState {
  // Output format; every sound and module is prepared in it when loaded.
  int rate = 0;
  int channels = 0;  // 1 mono, 2 stereo
  int bits = 0;      // sample size the device is fed with: always 16 once open
  // True while the output plays, on a device or into a capture; play requests do nothing otherwise.
  bool live = false;
  bool paused = false;
  int effectChannels = 0;
  int musicChannels = 0;
  int soundVolume = kFullVolume;  // 0 to 64, for all effect channels
  int musicVolume = kFullVolume;  // 0 to 64, for all music channels
  EffectChannel effects[kMaxEffectChannels];
  MusicChannel music[kMaxMusicChannels];
};

extern MixerState Mixer;

// Mixes every playing channel into `out` (frames x channels samples), clipping the sum. While
// paused the output is silent and nothing advances.
void MixInto(int16_t* out, int frames);

// Fills a sound device's buffer of `bytes` bytes: signed 16-bit frames in the machine's byte
// order, Mixer.channels samples each, exactly as MixInto makes them.
void MixToDevice(uint8_t* stream, int bytes);

// Takes the output's format (16-bit samples), the wanted numbers of effect channels (8 to 64 are
// kept) and music channels (at most 3), at full volumes, with nothing playing and not paused.
void MixerSetFormat(int rate, bool stereo, unsigned musicChannels, unsigned soundChannels);
// Nothing playing, not live, and no format: loads need an open output's.
void MixerClearFormat();

// Starts an effect on the first free channel; its number, or -1 when all are busy.
int MixerStartEffect(const void* owner, const int16_t* samples, uint32_t frames, bool loops);
// Starts a module from its beginning on the first free music channel; its number, or -1.
int MixerStartMusic(const void* owner, xmp_context player, bool loops);
void MixerStopEffects();
void MixerStopMusic();
// Frees every channel that plays `owner`, before its samples or player go away.
void MixerForget(const void* owner);
// MixerForget under the device lock, for sounds and music that are reloaded or destroyed.
void ForgetInMixer(const void* owner);
