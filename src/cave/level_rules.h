// The rules around the tick: the exit, scoring, bonus lives, the completion marks, and the
// state the status display reads for its messages.
#pragma once

#include <cstdint>

// Read by the view for the hurry clock and the two messages over the playfield.
struct CaveMessages {
  uint8_t hurry;          // timeLeft is below 11: the clock pulses
  int32_t hurryPulse;     // alpha of the pulsing clock, animated by the view; 0 at a cave start
  int32_t pulseDirection; // +1 rising, -1 falling
  uint8_t bonusLife;      // "Bonus life!" is shown for 2000 ms after bonusLifeAt
  uint32_t bonusLifeAt;
};

extern CaveMessages Messages;

// Levels 0 to 19 keep their own score and lives and cost nothing when lost.
bool InFirstWorld();
// The score and lives counters in force for the level being played.
int32_t& ScoreCounter();
int32_t& LivesCounter();

// Sets the screen the frame switches to at its end.
void AskForScreen(int32_t screen);
// The hero walked into the open exit (or the cave-won screen is asked for or shown): from then
// on nothing can lose the hero, so a cave is never both won and lost.
bool CaveIsWon();

void ScoreDiamond();
// After every addition to the score: one more life when a multiple of 500 was passed.
void BonusLifeCheck();
// A LifeItem: one more life, no message.
void ExtraLife();

// Tick step 5: the exit opens once no diamond is needed any more.
void OpenExitWhenReady();
// Tick step 1, after the hero walked into the open exit: the cave is won and marked.
void CompleteCave();
