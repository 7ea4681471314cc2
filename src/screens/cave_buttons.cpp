#include "screens/cave_buttons.h"

#include "audio/sound.h"
#include "cave/cave.h"
#include "cave/game_state.h"
#include "cave/hero.h"
#include "cave/tick.h"
#include "screens/cave_frames.h"
#include "screens/screen.h"
#include "view/status_bar.h"

namespace {

constexpr int kClickSound = 25;

int32_t ItemCount(int slot) { return slot == 1 ? Game.bombs : slot == 2 ? Game.hammers : Game.boots; }

}  // namespace

void PressMenuButton() {
  PlaySound(kClickSound);
  GoToScreen(GameMenu, true);
}

void PressSkullButton() {
  if (Game.turnAngle != 0) return;  // refused while the cave turns, as a lever pull is
  PlaySound(kClickSound);
  // Until the next tick the blast in the hero's cell slides as the hero was drawn sliding: the
  // way its pose says, whatever the last tick left in that cell.
  const int heroCell = CellIndex(Cave.heroX, Cave.heroY);
  if (ElementAt(Cave.cells, heroCell) == Hero) Put(Cave.motion, heroCell, HeroPose);
  Explode(Cave.heroX, Cave.heroY, PlainExplosion, false);  // the hero is lost, a life forfeited
  ApplyCaveEvents(TakeCaveEvents());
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
      Game.selectedItem = ItemCount(slot) > 0 ? slot : 0;
      break;
    }
    case StatusBarHit::None: Game.selectedItem = 0; break;
  }
}
