/*
 * Each frame, UpdateTicks adds the milliseconds since the previous call to every slot's carry and
 * splits the sum into whole periods (the frame's ticks) and a remainder kept for later. TicksOf
 * reads the slot matching a period, and ResetTicks restarts counting from now.
 */
#include "kit/ticks.h"

#include <cstdint>

#include "kit/kit.h"

namespace {

// The periods the game counts; the first slot answers for any other.
constexpr uint32_t kPeriods[] = {5, 8, 20, 25, 50, 80, 200, 240, 1000};
constexpr int kSlots = sizeof(kPeriods) / sizeof(kPeriods[0]);

struct TickClock {
  uint32_t ticks[kSlots];
  uint32_t carry[kSlots];
  uint32_t previous;
};

TickClock clock;

}  // namespace

void UpdateTicks() {
  uint32_t now = NowMs();
  uint32_t elapsed = now - clock.previous;  // unsigned: the counter's wrap is harmless
  for (int i = 0; i < kSlots; ++i) {
    // The sum is widened so a large elapsed value cannot overflow. For example, 17 ms elapsed plus
    // a carry of 4 in the 5 ms slot gives 21, which is 4 ticks with a carry of 1.
    uint64_t total = uint64_t{elapsed} + clock.carry[i];
    clock.ticks[i] = static_cast<uint32_t>(total / kPeriods[i]);
    clock.carry[i] = static_cast<uint32_t>(total % kPeriods[i]);
  }
  clock.previous = now;
}

void ResetTicks() {
  for (int i = 0; i < kSlots; ++i) clock.carry[i] = 0;
  clock.previous = NowMs();
  // Almost no time has passed since previous was set, so this overwrites any old tick counts with
  // zeros or near-zero values.
  UpdateTicks();
}

int TicksOf(int periodMs) {
  for (int i = 0; i < kSlots; ++i) {
    if (kPeriods[i] == static_cast<uint32_t>(periodMs)) return static_cast<int>(clock.ticks[i]);
  }
  return static_cast<int>(clock.ticks[0]);
}
