// The cave's sounds go through here: played, and remembered in a short trail so a headless run
// (and the tests) can tell which sounds a tick made.
#pragma once

#include <cstdint>

constexpr int kSoundTrailLength = 32;

struct SoundTrail {
  int32_t count;  // sounds played since the trail was last cleared (may exceed the length)
  uint8_t ids[kSoundTrailLength];
};

extern SoundTrail CaveSounds;

void CaveSound(int id);
void ClearSoundTrail();
// Whether the id was played since the trail was last cleared (within the last 32 sounds).
bool SoundPlayed(int id);
