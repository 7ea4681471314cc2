// Over the playfield on the playing screen: the clock that pulses while time runs short, and the
// two short messages; on the hero-lost screen, what took the hero.
#pragma once

#include "cave/cave_world.h"

// The hurry clock's strength while it shows, animated as it is drawn.
struct HurryPulse {
  int32_t alpha = 0;      // held between 128 and 255 once it shows
  int32_t direction = 1;  // +1 rising, -1 falling
};

extern HurryPulse HurryClock;

// At a cave start: the hurry clock's pulse begins again.
void RestartHurryClock();

// Draws the hurry clock and whichever of "Exit opened" (with what the diamond counter shows from
// then on) and "Bonus life!" are due.
void DrawCaveMessages(const CaveWorld& world);

// The words for what took the hero ("Out of time!", "Crushed!"...), "" while the hero is not lost.
const char* LossMessage(const CaveWorld& world);
// Draws LossMessage in a box over the playfield, and in the practice world that no life is lost.
void DrawLossMessage(const CaveWorld& world);
constexpr const char* kPracticeLossNote = "Practice: no life lost.";
