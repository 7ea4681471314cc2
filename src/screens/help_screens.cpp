// The hints before a cave and the help pages, plain for now: the hint text and the buttons.
#include <algorithm>

#include "cave/game_state.h"
#include "data/level_table.h"
#include "screens/anchored_dialog.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"

namespace {

const char* HintText() {
  return CurrentLevel != nullptr && CurrentLevel->hint != nullptr ? CurrentLevel->hint : "";
}

}  // namespace

void HintsDraw(bool first) {
  if (first) {
    LayoutText(HintText(), LongTextLayout);
    TextPager.currentPage = 0;
  }
  DrawHeader(std::clamp(Game.level / 20, 0, 4));  // the backdrop of the world being played
  DrawTitleAt("Hints", 54);
  DrawTextPage(ScreenAnchor[55].x, ScreenAnchor[55].y, HintText());
  DrawButtonAt(kOkLabel, 19);
}

void HintsTouch(int px, int py) {
  if (ButtonAtHit(kOkLabel, 19, px, py)) GoToScreen(CavePlay, true);
}

void HelpDraw(bool) {
  DrawHeader(kCurrentHeader);
  DrawTitleAt("Game Help", 67);
  DrawButtonAt(kCancelLabel, 20);
}

void HelpTouch(int px, int py) {
  if (ButtonAtHit(kCancelLabel, 20, px, py)) GoToScreen(GameMenu, true);
}
