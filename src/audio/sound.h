// Sound effects and music on top of our small sound layer.
#pragma once

#include <cstdint>

#include "audio/hss.h"

constexpr int kSoundCount = 35;
constexpr int kMusicCount = 2;

// Effects are numbered 0 to 34 (the sound id); 9 and 22 are the two ambient loops.
// Music track 0 plays on the title and menus, track 1 during play.

// The game's sound objects, alive for the whole run.
extern hssSpeaker Speaker;
extern hssSound Sounds[kSoundCount];
extern hssMusic Musics[kMusicCount];
// The track last started, -1 before any.
extern int currentMusic;

// Volume setting 0 to 5 on the speaker's 0 to 64 scale.
constexpr int kVolumeTable[6] = {0, 13, 25, 37, 51, 64};
// Out-of-range levels (from a damaged settings file) are held to 0 to 5.
int VolumeOfLevel(int level);

struct AudioFormat {
  int rate;  // Hz
  int bits;  // always 16
  bool stereo;
};
// Quality 0 to 5: 11025, 22050 or 44100 Hz for quality div 2; odd qualities are stereo.
AudioFormat AudioFormatOfQuality(int quality);

// Keeps the speaker from touching the sound device (the headless run); call before InitAudio.
void SetAudioDisabled(bool disabled);

// The player's settings the output opens with.
struct AudioLevels {
  int quality;      // 0 to 5
  int soundVolume;  // 0 to 5
  int musicVolume;  // 0 to 5
};

// Opens the output and loads every effect and both tunes from the pack; false when an entry
// cannot be read (PackProblem names it). Without an audio device the game runs silent and this still succeeds.
bool InitAudio(const AudioLevels& levels);
void PlaySound(int id);  // low 8 bits are the sound id
void StopSounds();
void PlayMusic(int track);  // 0 title and menus, 1 play
void StopMusic();
void SetSoundVolume(int level);  // 0 to 5
void SetMusicVolume(int level);  // 0 to 5
void SuspendAudio();
void ResumeAudio();
void ShutdownAudio();
