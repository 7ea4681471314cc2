#include "cave/cave_sound.h"

#include "audio/sound.h"

SoundTrail CaveSounds;

void CaveSound(int id) {
  CaveSounds.ids[CaveSounds.count % kSoundTrailLength] = static_cast<uint8_t>(id);
  ++CaveSounds.count;
  PlaySound(id);
}

void ClearSoundTrail() { CaveSounds.count = 0; }

bool SoundPlayed(int id) {
  int n = CaveSounds.count < kSoundTrailLength ? CaveSounds.count : kSoundTrailLength;
  for (int i = 0; i < n; ++i) {
    if (CaveSounds.ids[i] == id) return true;
  }
  return false;
}
