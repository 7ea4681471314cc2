// Picking things up, and keeping the selected item one the hero still holds.
#include "cave/cave_sound.h"
#include "cave/elements.h"
#include "cave/hero.h"
#include "cave/level_rules.h"

namespace {

// Adds one to the given count. The item becomes selected only when nothing is selected yet, so
// picking up a second kind keeps the current choice. Item numbers 1 bomb, 2 hammer and 3 boot
// match the cases UseSelectedItem reads.
void TakeItem(CaveWorld& world, int32_t& count, int item) {
  ++count;
  if (world.selectedItem == 0) world.selectedItem = item;
  CaveSound(world, 24);
}


}  // namespace

void Collect(CaveWorld& world, int element) {
  switch (element) {
    case Diamond:
      // Stops at zero, so extra diamonds still count and score without driving the need negative.
      if (world.diamondsNeeded != 0) --world.diamondsNeeded;
      ++world.diamondsCollected;
      ScoreDiamond(world);
      CaveSound(world, 4);
      break;
    case Hammer: TakeItem(world, world.hammers, 2); break;
    case Bomb: TakeItem(world, world.bombs, 1); break;
    case Boot: TakeItem(world, world.boots, 3); break;
    // The freeze restarts at the full effect time rather than adding to what is left.
    case FreezeItem:
      world.freezeLeft = world.values.effectTime;
      CaveSound(world, 30);
      break;
    case ReverseItem:
      // Toggles between 0 and 1, so a second ReverseItem undoes the first.
      world.reversedControls = 1 - world.reversedControls;
      CaveSound(world, 30);
      break;
    case DoubleTimeItem:
      // A clock already at 0 stays at 0.
      world.timeLeft *= 2;
      CaveSound(world, 30);
      break;
    case LifeItem:
      ExtraLife(world);  // plays 23
      break;
    case TimeItem:
      world.timeLeft += world.values.timeBonus;
      CaveSound(world, 30);
      break;
    case Key1: case Key2: case Key3:
      ++world.keys[element - Key1];
      CaveSound(world, 18);
      break;
    // Any other element is picked up with no effect.
    default:
      break;
  }
}

void ReselectItem(CaveWorld& world) {
  // Slot 0 is a placeholder, so the item number indexes its count directly.
  const int32_t counts[4] = {0, world.bombs, world.hammers, world.boots};
  int selected = world.selectedItem;
  // Leaves no selection (0), an unknown number, or an item still held unchanged.
  if (selected < 1 || selected > 3 || counts[selected] > 0) return;
  world.selectedItem = 0;
  // Takes the first held item in order bombs, hammers, boots. For example, with hammers used up,
  // no bombs and 2 boots, it selects 3; with none held it stays 0.
  for (int item = 1; item <= 3; ++item) {
    if (counts[item] > 0) {
      world.selectedItem = item;
      return;
    }
  }
}
