#include "cave/level_rules.h"

#include "cave/cave.h"
#include "cave/cave_sound.h"
#include "cave/game_state.h"
#include "cave/hero.h"
#include "cave/tick.h"
#include "data/level_table.h"

CaveMessages Messages;
uint32_t CaveClockMs;

bool InFirstWorld() { return Game.levelToStart >= 0 && Game.levelToStart < 20; }

int32_t& ScoreCounter() { return InFirstWorld() ? Game.firstWorldScore : Game.score; }
int32_t& LivesCounter() { return InFirstWorld() ? Game.firstWorldLives : Game.lives; }

bool CaveIsWon() { return Cave.heroExited || Cave.won; }

void LoseHero(HeroLossCause cause) {
  if (!Cave.heroLost) Cave.heroLostTo = cause;  // later blasts only go over the same remains
  Cave.heroLost = 1;
  PendingEvents.heroLost = true;
}

void GiveUpHero() {
  // Until the next tick the blast in the hero's cell slides as the hero was drawn sliding: the
  // way its pose says, whatever the last tick left in that cell.
  const int heroCell = CellIndex(Cave.heroX, Cave.heroY);
  if (ElementAt(Cave.cells, heroCell) == Hero) Put(Cave.motion, heroCell, HeroPose);
  Explode(Cave.heroX, Cave.heroY, PlainExplosion, false, LostByGivingUp);
}

void ScoreDiamond() {
  int32_t value = 0;
  if (CurrentLevel) value = Cave.exitOpen ? CurrentLevel->extraDiamondValue : CurrentLevel->diamondValue;
  int32_t& score = ScoreCounter();
  Game.previousScore = score;
  score += value;
  BonusLifeCheck(CaveClockMs);
}

void BonusLifeCheck(uint32_t nowMs) {
  if (Game.previousScore / 500 == ScoreCounter() / 500) return;
  ++LivesCounter();  // one life per check, however many multiples were passed
  Messages.bonusLife = 1;
  Messages.bonusLifeAt = nowMs;
  CaveSound(23);
}

void ExtraLife() {
  ++LivesCounter();
  CaveSound(23);
}

void OpenExitWhenReady() {
  if (Cave.exitOpen || Game.diamondsNeeded != 0) return;
  Put(Cave.nextCells, CellIndex(Cave.exitX, Cave.exitY), ExitOpen);
  CaveSound(10);
  Cave.exitOpen = 1;
  Game.exitOpenedAt = CaveClockMs;
}

void CompleteCave() {
  Cave.won = 1;
  PendingEvents.caveWon = true;
  int level = Game.levelToStart;
  if (level >= 0 && level < kLevelsPerGame) {
    int cave = LevelOrder[level];
    SetMark(Game.completed, cave);
    if (level >= 20 && level <= 98) SetMark(Game.unlocked, LevelOrder[level + 1]);
    if (CurrentLevel && Game.diamondsCollected >= CurrentLevel->diamondsTotal) {
      SetMark(Game.allDiamonds, cave);
    }
  }
  Cave.heroExited = 0;
}

void PassSeconds(int seconds) {
  Game.timeLeft -= seconds;
  if (Game.timeLeft < 11) {
    Messages.hurry = 1;
    if (seconds != 0) CaveSound(7);
    if (Game.timeLeft < 0) {
      Game.timeLeft = 0;
      Messages.hurry = 0;
    }
  }
  if (Game.freezeLeft != 0) {
    Game.freezeLeft -= seconds;
    if (Game.freezeLeft < 0) Game.freezeLeft = 0;
  }
}

void LoseHeroWhenTimeIsUp() {
  if (Game.timeLeft < 1 && !CaveIsWon()) Explode(Cave.heroX, Cave.heroY, PlainExplosion, false, LostToTime);
}
