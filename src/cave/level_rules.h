// The rules around the tick: the exit, scoring, bonus lives, the win, the clock, and the
// messages the status display shows.
#pragma once

#include <cstdint>

#include "cave/cave_world.h"
#include "cave/tick.h"

// The hero walked into the open exit (or the win was booked): from then on nothing can lose the
// hero, so a cave is never both won and lost.
bool CaveIsWon(const CaveWorld& world);
// An explosion reached the hero: marked on the cave with the first cause, and reported.
void LoseHero(CaveWorld& world, HeroLossCause cause);
// The player gives the hero up: it explodes silently where it stands.
void GiveUpHero(CaveWorld& world);

void ScoreDiamond(CaveWorld& world);
// After every addition to the score: one more life when a multiple of 500 was passed.
void BonusLifeCheck(CaveWorld& world, uint32_t nowMs);
// A LifeItem: one more life, no message.
void ExtraLife(CaveWorld& world);

// Tick step 5: the exit opens once no diamond is needed any more.
void OpenExitWhenReady(CaveWorld& world);
// Tick step 1, after the hero walked into the open exit: the cave is won (reported: the campaign
// books it).
void CompleteCave(CaveWorld& world);

// Between ticks, each frame of the playing screen: the clock runs down (the hurry beep in its
// last ten seconds; a clock that was given more time stops hurrying) and so does a freeze.
void PassSeconds(CaveWorld& world, int seconds);
// Once the hero is in the exit the clock can run out without harm: the win stands.
void LoseHeroWhenTimeIsUp(CaveWorld& world);
