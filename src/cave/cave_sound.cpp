/*
 * Each sound goes two ways: into the world's pending events, which TakeCaveEvents hands over and
 * then empties, and into a ring-buffered trail that SoundPlayed searches. Clearing the trail only
 * resets its count, so older ids stay stored but are no longer read.
 */
#include "cave/cave_sound.h"

namespace {

// A list that is full keeps its last place for a stop, so no sound outlives its stop.
void Report(CaveWorld& world, uint8_t entry) {
  TickEvents& e = world.pending;
  if (e.soundCount < kEventSoundCapacity) {
    e.sounds[e.soundCount++] = entry;
  } else if (entry == kStopAllSounds) {
    e.sounds[kEventSoundCapacity - 1] = entry;
  }
}

}  // namespace

void RememberSound(CaveWorld& world, int id) {
  world.sounds.ids[world.sounds.count % kSoundTrailLength] = static_cast<uint8_t>(id);
  ++world.sounds.count;
}

void CaveSound(CaveWorld& world, int id) {
  RememberSound(world, id);
  Report(world, static_cast<uint8_t>(id));
}

void StopCaveSounds(CaveWorld& world) { Report(world, kStopAllSounds); }

void ClearSoundTrail(CaveWorld& world) { world.sounds.count = 0; }

bool SoundPlayed(const CaveWorld& world, int id) {
  // Once the count passes the trail length, every slot holds a recent id, so the whole array is
  // searched; the order within it does not matter.
  int n = world.sounds.count < kSoundTrailLength ? world.sounds.count : kSoundTrailLength;
  for (int i = 0; i < n; ++i) {
    if (world.sounds.ids[i] == id) return true;
  }
  return false;
}

TickEvents TakeCaveEvents(CaveWorld& world) {
  TickEvents taken = world.pending;
  world.pending = TickEvents{};
  return taken;
}
