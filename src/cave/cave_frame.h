// One frame of a cave that is alive: on the playing screen and on the hero-lost and cave-won
// screens that follow it, the cave goes on while they show.
#pragma once

#include <cstdint>

#include "cave/cave_world.h"
#include "cave/tick.h"

struct CaveFrameInput {
  bool tickDue;           // a 200 ms period passed: one tick, however many passed
  TickInput tick;         // for the tick; its seconds also run down the clock
  int32_t turnSteps;      // 5 ms periods passed: a running turn moves on by as many degrees
  bool playingScreen;     // the clock runs down and a hero standing still strikes idle poses
  bool timeOutLoses;      // the clock running out loses the hero (never once the cave is won)
  uint32_t* idleSinceMs;  // the moment of the hero's last command; an idle pose restarts it
};

// On the playing screen the clock runs down first. While the cave turns, the turn moves on in
// place of the tick; otherwise the tick when due, then the time-out, the one action per tick
// and the pose. ticked in the events tells whether a tick ran.
TickEvents RunCaveFrame(CaveWorld& world, const CaveFrameInput& input);
