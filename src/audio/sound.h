// Sound effects and music on top of our small sound layer.
#pragma once

#include <cstdint>

constexpr int kSoundCount = 35;

// Opens the output and loads every effect and both tunes from the pack; false when an entry
// cannot be read. Without an audio device the game runs silent and this still succeeds.
bool InitAudio();
void PlaySound(int id);  // low 8 bits are the sound id
void StopSounds();
void PlayMusic(int track);  // 0 title and menus, 1 play
void StopMusic();
void SetSoundVolume(int level);  // 0 to 5
void SetMusicVolume(int level);  // 0 to 5
void SuspendAudio();
void ResumeAudio();
void ShutdownAudio();
