// The game's side of sound: the speaker, the 35 effects and the 2 tunes, loaded from the pack
// at start-up, and the thin operations the rest of the game calls.
#include "audio/sound.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "data/pack.h"

// The sounds come before the speaker, so at exit the speaker closes (and its device thread
// stops) before any sound it might be playing goes away.
hssSound Sounds[kSoundCount];
hssMusic Musics[kMusicCount];
hssSpeaker Speaker;
int currentMusic = -1;

namespace {

constexpr unsigned kMusicChannelsWanted = 16;
constexpr unsigned kEffectChannelsWanted = 8;

// The pack's buffers, kept for the whole run like the sound objects that were loaded from them.
std::unique_ptr<uint8_t[]> soundImages[kSoundCount];
std::unique_ptr<uint8_t[]> musicImages[kMusicCount];

bool IsLoopingSound(int id) { return id == 9 || id == 22; }

}  // namespace

int VolumeOfLevel(int level) { return kVolumeTable[std::clamp(level, 0, 5)]; }

AudioFormat AudioFormatOfQuality(int quality) {
  static constexpr int kRates[3] = {11025, 22050, 44100};
  quality = std::clamp(quality, 0, 5);
  return AudioFormat{kRates[quality / 2], 16, quality % 2 == 1};
}

void SetAudioDisabled(bool disabled) {
  SetAudioOutput(disabled ? AudioOutput::None : AudioOutput::Device);
}

bool InitAudio(const AudioLevels& levels) {
  currentMusic = -1;
  AudioFormat format = AudioFormatOfQuality(levels.quality);
  // Without an output every later play does nothing; the game runs on silently.
  const bool playing = Speaker.open(unsigned(format.rate), unsigned(format.bits), format.stereo,
                                    kMusicChannelsWanted, kEffectChannelsWanted) == 0;
  if (!playing && CurrentAudioOutput() == AudioOutput::Device) {
    std::fprintf(stderr, "no sound device, playing silently\n");
  }
  SetSoundVolume(levels.soundVolume);
  SetMusicVolume(levels.musicVolume);

  for (int id = 0; id < kSoundCount; ++id) {
    uint32_t size = 0;
    if (!PackRead(kPackSounds, id, soundImages[id], size)) return false;
    // A sound that cannot be decoded stays silent.
    Sounds[id].load(soundImages[id].get(), size, false);
    if (IsLoopingSound(id)) Sounds[id].loop(true);
  }
  for (int track = 0; track < kMusicCount; ++track) {
    uint32_t size = 0;
    if (!PackRead(kPackMusic, track, musicImages[track], size)) return false;
    Musics[track].load(musicImages[track].get(), size, false);
    Musics[track].loop(true);
  }
  return true;
}

void PlaySound(int id) {
  id &= 0xFF;
  if (id >= kSoundCount) return;  // numbers past the last effect name no sound
  Speaker.playSound(&Sounds[id], kPlayOnFreeChannel);
}

void StopSounds() { Speaker.stopSounds(); }

void PlayMusic(int track) {
  if (track == currentMusic) return;
  currentMusic = track;
  Speaker.stopMusics();
  if (track >= 0 && track < kMusicCount) Speaker.playMusic(&Musics[track], kPlayOnFreeChannel);
}

void StopMusic() { Speaker.stopMusics(); }

void SetSoundVolume(int level) { Speaker.volumeSounds(unsigned(VolumeOfLevel(level))); }

void SetMusicVolume(int level) { Speaker.volumeMusics(unsigned(VolumeOfLevel(level))); }

void SuspendAudio() { Speaker.suspend(); }

void ResumeAudio() { Speaker.resume(); }

void ShutdownAudio() {
  StopSounds();
  StopMusic();
  Speaker.close();
}
