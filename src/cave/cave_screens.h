// The per-frame bodies of the three cave screens (playing, hero lost, cave won), run by the
// screen state machine before it draws. first: the screen has just been entered.
#pragma once

#include <cstdint>

// The view's sub-tick animation counters: restarted after every tick, advanced on the frames
// between ticks. The view reads them to slide and animate what the last tick moved.
struct SubTickClock {
  int32_t slide;         // 24 after a tick, down to 0 over 200 ms
  int32_t step4;         // 0 to 3, one per 50 ms
  int32_t step8;         // 0 to 7, one per 25 ms
  int32_t frameCounter;  // + one per 20 ms on the cave screens while no turn runs
};

extern SubTickClock SubTicks;

void RestartSubTicks();
void AdvanceSubTicks();

// One CaveTick when a 200 ms period has passed (true then), else the sub-ticks advance.
bool TickDriver();

void CavePlayFrame(bool first);
void HeroLostFrame(bool first);
void CaveWonFrame(bool first);
