// The view's sub-tick animation counters: restarted after every tick, advanced on the frames
// between ticks. The view reads them to slide and animate what the last tick moved.
#pragma once

#include <cstdint>

struct SubTickClock {
  int32_t slide;         // 24 after a tick, down to 0 over 200 ms
  int32_t step4;         // 0 to 3, one per 50 ms
  int32_t step8;         // 0 to 7, one per 25 ms
  int32_t frameCounter;  // + one per 20 ms on the cave screens while no turn runs
};

extern SubTickClock SubTicks;

void RestartSubTicks();
void AdvanceSubTicks();
