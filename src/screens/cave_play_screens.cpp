// The three screens on which a cave is played, lost or won: the cave rules of each frame, then
// the playfield. The playing screen alone takes touches: the playfield steers the hero, the
// status bar's buttons act.
#include "screens/cave_buttons.h"
#include "screens/game_world.h"
#include "screens/cave_frames.h"
#include "screens/input.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "screens/screen_looks.h"
#include "view/camera.h"
#include "view/playfield.h"

void CavePlayDraw(bool first) {
  CavePlayFrame(first);
  DrawPlayfield(World, PlayfieldLookOf(CavePlay));
}

void HeroLostDraw(bool first) {
  HeroLostFrame(first);
  DrawPlayfield(World, PlayfieldLookOf(HeroLost));
}

void CaveWonDraw(bool first) {
  CaveWonFrame(first);
  DrawPlayfield(World, PlayfieldLookOf(CaveWon));
}

// The playfield steers; the status bar reports what was hit and the screen acts on it (menu,
// skull, hint, the inventory selection).
void CavePlayTouch(int x, int y) {
  if (x < kViewSize && y < kViewSize) {
    SteerStart(x, y);
  } else {
    TapStatusBar(x, y);
  }
}
