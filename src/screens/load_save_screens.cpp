// Loading and saving games, plain for now: the lists' titles and their Cancel buttons.
#include "screens/anchored_dialog.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"

void LoadGameDraw(bool) {
  DrawHeader(kCurrentHeader);
  DrawTitleAt("Load Game", 21);
  DrawButtonAt(kCancelLabel, 20);
}

void LoadGameTouch(int px, int py) {
  if (ButtonAtHit(kCancelLabel, 20, px, py)) GoToScreen(TitleMenu, true);
}

void SaveGameDraw(bool) {
  DrawHeader(kCurrentHeader);
  DrawTitleAt("Save Game", 62);
  DrawButtonAt(kCancelLabel, 20);
}

void SaveGameTouch(int px, int py) {
  if (ButtonAtHit(kCancelLabel, 20, px, py)) GoBack();
}
