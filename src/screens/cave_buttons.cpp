/*
 * Handles the playing screen's status bar: the menu, skull and hint buttons each play the click
 * and switch screen, and an item icon sets World.selectedItem. Giving up takes two steps with a
 * flag between them: GiveUpOnReturn marks the give-up confirmed and goes back to CavePlay, and
 * CarryOutGiveUp, run on that screen's first frame, gives the hero up only if the flag is set and
 * the screen came straight from the question. ForgetGiveUp clears the flag.
 */
#include "screens/cave_buttons.h"

#include "audio/sound.h"
#include "screens/game_world.h"
#include "cave/level_rules.h"
#include "cave/tick.h"
#include "screens/cave_frames.h"
#include "screens/screen.h"
#include "view/status_bar.h"

namespace {

constexpr int kClickSound = 25;

bool GiveUpConfirmed = false;

// Slot 1 reads bombs, 2 hammers and any other value boots; TapStatusBar casts the bar's item hits
// straight to these slot numbers.
int32_t ItemCount(int slot) { return slot == 1 ? World.bombs : slot == 2 ? World.hammers : World.boots; }

}  // namespace

void PressMenuButton() {
  PlaySound(kClickSound);
  GoToScreen(GameMenu, true);
}

void PressSkullButton() {
  if (World.turnAngle != 0) return;  // refused while the cave turns, as a lever pull is
  PlaySound(kClickSound);
  GoToScreen(GiveUpScreen, true);
}

void ForgetGiveUp() { GiveUpConfirmed = false; }

void GiveUpOnReturn() {
  GiveUpConfirmed = true;
  GoToScreen(CavePlay, true);
}

void CarryOutGiveUp() {
  // Only straight from the question's Ok: the cave may have been left another way since.
  if (!GiveUpConfirmed || PreviousScreen != GiveUpScreen) return;
  // The flag is cleared before the hero is given up, so a later first frame of CavePlay does not
  // give up a second time.
  GiveUpConfirmed = false;
  GiveUpHero(World);
  ApplyCaveEvents(TakeCaveEvents(World));
}

void PressHintButton() {
  PlaySound(kClickSound);
  GoToScreen(HintsScreen, true);
}

void TapStatusBar(int x, int y) {
  switch (const StatusBarHit hit = StatusBarHitAt(x, y)) {
    case StatusBarHit::Menu: PressMenuButton(); break;
    case StatusBarHit::Skull: PressSkullButton(); break;
    case StatusBarHit::Hint: PressHintButton(); break;
    case StatusBarHit::Bomb:
    case StatusBarHit::Hammer:
    case StatusBarHit::Boot: {
      const int slot = static_cast<int>(hit);
      // An icon whose count is 0 deselects, the same as a tap on an empty part of the bar.
      World.selectedItem = ItemCount(slot) > 0 ? slot : 0;
      break;
    }
    case StatusBarHit::None: World.selectedItem = 0; break;
  }
}
