// The cave's sounds: reported to whoever runs the cave (it plays them), and remembered in a short
// trail so a headless run (and the tests) can tell which sounds a tick made.
#pragma once

#include <cstdint>

#include "cave/tick.h"

constexpr int kSoundTrailLength = 32;

struct SoundTrail {
  int32_t count;  // sounds made since the trail was last cleared (may exceed the length)
  uint8_t ids[kSoundTrailLength];
};

extern SoundTrail CaveSounds;
// Where the cave's rules report what happened until the caller takes it (TakeCaveEvents).
extern TickEvents PendingEvents;

void CaveSound(int id);
// Into the trail only: for the sounds the screens play themselves.
void RememberSound(int id);
// Every sound playing stops (a growing mass fell silent); reported in its place among the sounds.
void StopCaveSounds();
void ClearSoundTrail();
// Whether the id was played since the trail was last cleared (within the last 32 sounds).
bool SoundPlayed(int id);
