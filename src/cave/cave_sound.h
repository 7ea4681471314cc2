// The cave's sounds: reported to whoever runs the cave (it plays them) among the world's pending
// events, and remembered in the world's sound trail.
#pragma once

#include <cstdint>

#include "cave/cave_world.h"
#include "cave/tick.h"


void CaveSound(CaveWorld& world, int id);
// Into the trail only: for the sounds the screens play themselves.
void RememberSound(CaveWorld& world, int id);
// Every sound playing stops (a growing mass fell silent); reported in its place among the sounds.
void StopCaveSounds(CaveWorld& world);
void ClearSoundTrail(CaveWorld& world);
// Whether the id was played since the trail was last cleared (within the last 32 sounds).
bool SoundPlayed(const CaveWorld& world, int id);
