#include "cave/level_rules.h"

#include "cave/cave.h"
#include "cave/cave_sound.h"
#include "cave/hero.h"
#include "cave/tick.h"

bool CaveIsWon(const CaveWorld& world) { return world.heroExited || world.won; }

void LoseHero(CaveWorld& world, HeroLossCause cause) {
  if (!world.heroLost) world.heroLostTo = cause;  // later blasts only go over the same remains
  world.heroLost = 1;
  world.pending.heroLost = true;
}

void GiveUpHero(CaveWorld& world) {
  // Until the next tick the blast in the hero's cell slides as the hero was drawn sliding: the
  // way its pose says, whatever the last tick left in that cell.
  const int heroCell = CellIndex(world, world.heroX, world.heroY);
  if (ElementAt(world.cells, heroCell) == Hero) Put(world.motion, heroCell, world.heroPose);
  Explode(world, world.heroX, world.heroY, PlainExplosion, false, LostByGivingUp);
}

void ScoreDiamond(CaveWorld& world) {
  world.previousScore = world.score;
  world.score += world.exitOpen ? world.values.extraDiamondValue : world.values.diamondValue;
  BonusLifeCheck(world, world.clockMs);
}

void BonusLifeCheck(CaveWorld& world, uint32_t nowMs) {
  if (world.previousScore / 500 == world.score / 500) return;
  ++world.lives;  // one life per check, however many multiples were passed
  world.messages.bonusLife = 1;
  world.messages.bonusLifeAt = nowMs;
  CaveSound(world, 23);
}

void ExtraLife(CaveWorld& world) {
  ++world.lives;
  CaveSound(world, 23);
}

void OpenExitWhenReady(CaveWorld& world) {
  if (world.exitOpen || world.diamondsNeeded != 0) return;
  Put(world.nextCells, CellIndex(world, world.exitX, world.exitY), ExitOpen);
  CaveSound(world, 10);
  world.exitOpen = 1;
  world.exitOpenedAt = world.clockMs;
}

void CompleteCave(CaveWorld& world) {
  world.won = 1;
  world.pending.caveWon = true;
  world.heroExited = 0;
}

void PassSeconds(CaveWorld& world, int seconds) {
  if (world.timeLeft > 10) world.messages.hurry = 0;  // a TimeItem bought more time
  world.timeLeft -= seconds;
  if (world.timeLeft < 11) {
    world.messages.hurry = 1;
    if (seconds != 0) CaveSound(world, 7);
    if (world.timeLeft < 0) {
      world.timeLeft = 0;
      world.messages.hurry = 0;
    }
  }
  if (world.freezeLeft != 0) {
    world.freezeLeft -= seconds;
    if (world.freezeLeft < 0) world.freezeLeft = 0;
  }
}

void LoseHeroWhenTimeIsUp(CaveWorld& world) {
  if (world.timeLeft < 1 && !CaveIsWon(world)) Explode(world, world.heroX, world.heroY, PlainExplosion, false, LostToTime);
}
