// Picking things up, and keeping the selected item one the hero still holds.
#include "cave/cave_sound.h"
#include "cave/elements.h"
#include "cave/game_state.h"
#include "cave/hero.h"
#include "cave/level_rules.h"
#include "data/level_table.h"

namespace {

void TakeItem(int32_t& count, int item) {
  ++count;
  if (Game.selectedItem == 0) Game.selectedItem = item;
  CaveSound(24);
}

int32_t LevelEffectTime() { return CurrentLevel ? CurrentLevel->effectTime : 0; }
int32_t LevelTimeBonus() { return CurrentLevel ? CurrentLevel->timeBonus : 0; }

}  // namespace

void Collect(int element) {
  switch (element) {
    case Diamond:
      if (Game.diamondsNeeded != 0) --Game.diamondsNeeded;
      ++Game.diamondsCollected;
      ScoreDiamond();
      CaveSound(4);
      break;
    case Hammer: TakeItem(Game.hammers, 2); break;
    case Bomb: TakeItem(Game.bombs, 1); break;
    case Boot: TakeItem(Game.boots, 3); break;
    case FreezeItem:
      Game.freezeLeft = LevelEffectTime();
      CaveSound(30);
      break;
    case ReverseItem:
      Game.reversedControls = 1 - Game.reversedControls;
      CaveSound(30);
      break;
    case DoubleTimeItem:
      Game.timeLeft *= 2;
      CaveSound(30);
      break;
    case LifeItem:
      ExtraLife();  // plays 23
      break;
    case TimeItem:
      Game.timeLeft += LevelTimeBonus();
      CaveSound(30);
      break;
    case Key1: case Key2: case Key3:
      ++Game.keys[element - Key1];
      CaveSound(18);
      break;
    default:
      break;
  }
}

void ReselectItem() {
  const int32_t counts[4] = {0, Game.bombs, Game.hammers, Game.boots};
  int selected = Game.selectedItem;
  if (selected < 1 || selected > 3 || counts[selected] > 0) return;
  Game.selectedItem = 0;
  for (int item = 1; item <= 3; ++item) {
    if (counts[item] > 0) {
      Game.selectedItem = item;
      return;
    }
  }
}
