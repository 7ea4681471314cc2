#include "cave/cave_sound.h"

SoundTrail CaveSounds;
TickEvents PendingEvents;

namespace {

// A list that is full keeps its last place for a stop, so no sound outlives its stop.
void Report(uint8_t entry) {
  TickEvents& e = PendingEvents;
  if (e.soundCount < kEventSoundCapacity) {
    e.sounds[e.soundCount++] = entry;
  } else if (entry == kStopAllSounds) {
    e.sounds[kEventSoundCapacity - 1] = entry;
  }
}

}  // namespace

void RememberSound(int id) {
  CaveSounds.ids[CaveSounds.count % kSoundTrailLength] = static_cast<uint8_t>(id);
  ++CaveSounds.count;
}

void CaveSound(int id) {
  RememberSound(id);
  Report(static_cast<uint8_t>(id));
}

void StopCaveSounds() { Report(kStopAllSounds); }

void ClearSoundTrail() { CaveSounds.count = 0; }

bool SoundPlayed(int id) {
  int n = CaveSounds.count < kSoundTrailLength ? CaveSounds.count : kSoundTrailLength;
  for (int i = 0; i < n; ++i) {
    if (CaveSounds.ids[i] == id) return true;
  }
  return false;
}

TickEvents TakeCaveEvents() {
  TickEvents taken = PendingEvents;
  PendingEvents = TickEvents{};
  return taken;
}
