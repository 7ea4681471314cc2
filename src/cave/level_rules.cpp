#include "cave/level_rules.h"

#include "cave/cave_sound.h"
#include "cave/cave.h"
#include "cave/game_state.h"
#include "data/level_table.h"
#include "frame/frame_state.h"
#include "frame/kit/kit.h"
#include "screens/screen.h"

CaveMessages Messages;

bool InFirstWorld() { return Game.levelToStart >= 0 && Game.levelToStart < 20; }

int32_t& ScoreCounter() { return InFirstWorld() ? Game.firstWorldScore : Game.score; }
int32_t& LivesCounter() { return InFirstWorld() ? Game.firstWorldLives : Game.lives; }

void AskForScreen(int32_t screen) { RequestedScreen = screen; }

bool CaveIsWon() { return Cave.heroExited || RequestedScreen == CaveWon || CurrentScreen == CaveWon; }

void ScoreDiamond() {
  int32_t value = 0;
  if (CurrentLevel) value = Cave.exitOpen ? CurrentLevel->extraDiamondValue : CurrentLevel->diamondValue;
  int32_t& score = ScoreCounter();
  Game.previousScore = score;
  score += value;
  BonusLifeCheck();
}

void BonusLifeCheck() {
  if (Game.previousScore / 500 == ScoreCounter() / 500) return;
  ++LivesCounter();  // one life per check, however many multiples were passed
  Messages.bonusLife = 1;
  Messages.bonusLifeAt = NowMs();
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
  Game.exitOpenedAt = NowMs();
}

void CompleteCave() {
  AskForScreen(CaveWon);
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
