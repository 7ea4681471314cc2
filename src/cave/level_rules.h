// The rules around the tick: the exit, scoring, bonus lives, the completion marks, and the
// state the status display reads for its messages.
#pragma once

#include <cstdint>

#include "cave/tick.h"

// Read by the view for the hurry clock and the two messages over the playfield.
struct CaveMessages {
  uint8_t hurry;          // timeLeft is below 11: the clock pulses
  int32_t hurryPulse;     // alpha of the pulsing clock, animated by the view; 0 at a cave start
  int32_t pulseDirection; // +1 rising, -1 falling
  uint8_t bonusLife;      // "Bonus life!" is shown for 2000 ms after bonusLifeAt
  uint32_t bonusLifeAt;
};

extern CaveMessages Messages;

// The clock as the cave's caller last handed it (CaveTick's input): the bonus life message and
// the exit's opening count from it.
extern uint32_t CaveClockMs;

// Levels 0 to 19 keep their own score and lives and cost nothing when lost.
bool InFirstWorld();
// The score and lives counters in force for the level being played.
int32_t& ScoreCounter();
int32_t& LivesCounter();

// The hero walked into the open exit (or the win was booked): from then on nothing can lose the
// hero, so a cave is never both won and lost.
bool CaveIsWon();
// An explosion reached the hero: marked on the cave with the first cause, and reported.
void LoseHero(HeroLossCause cause);
// The player gives the hero up: it explodes silently where it stands.
void GiveUpHero();

void ScoreDiamond();
// After every addition to the score: one more life when a multiple of 500 was passed.
void BonusLifeCheck(uint32_t nowMs);
// A LifeItem: one more life, no message.
void ExtraLife();

// Tick step 5: the exit opens once no diamond is needed any more.
void OpenExitWhenReady();
// Tick step 1, after the hero walked into the open exit: the cave is won and marked.
void CompleteCave();

// Between ticks, each frame of the playing screen: the clock runs down (the hurry beep in its
// last ten seconds) and so does a freeze.
void PassSeconds(int seconds);
// Once the hero is in the exit the clock can run out without harm: the win stands.
void LoseHeroWhenTimeIsUp();
