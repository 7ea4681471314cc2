// The three screens on which a cave is played, lost or won: the cave rules of each frame, then
// the playfield. The playing screen alone takes touches: the playfield steers the hero, the
// status bar's buttons act.
#include "screens/cave_frames.h"
#include "screens/input.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "view/camera.h"
#include "view/playfield.h"
#include "view/status_bar.h"

void CavePlayDraw(bool first) {
  CavePlayFrame(first);
  DrawPlayfield();
}

void HeroLostDraw(bool first) {
  HeroLostFrame(first);
  DrawPlayfield();
}

void CaveWonDraw(bool first) {
  CaveWonFrame(first);
  DrawPlayfield();
}

// The playfield steers; the status bar's buttons and icons act by themselves (menu, skull, hint,
// the inventory selection).
void CavePlayTouch(int x, int y) {
  if (x < kViewSize && y < kViewSize) {
    SteerStart(x, y);
  } else {
    StatusBarTap(x, y);
  }
}
