// The help pages with the item page and the credits, and the hints shown before a cave.
#include <cstdio>

#include "audio/sound.h"
#include "screens/game_world.h"
#include "data/level_table.h"
#include "screens/anchored_dialog.h"
#include "screens/help_text.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "screens/screen_focus.h"
#include "view/text.h"
#include "view/view_state.h"

namespace {

constexpr int kCreditsTitleShift = 10;
constexpr int kCancelDrop = 5;  // the help screen's Cancel sits 5 pixels below its anchor
constexpr int kClickSound = 25;

// 0 while the main help text is shown, item + 1 while an item's help is.
int32_t OpenItem = 0;
char ItemTitle[32];

const char* HelpText = nullptr;  // the main text as last built

const char* ShownHelpText() { return OpenItem != 0 ? kHelpItems[OpenItem - 1].text : HelpText; }

void ShowMainHelp(int page) {
  OpenItem = 0;
  HelpText = BuildHelpText();
  LayoutText(HelpText, LongTextLayout);
  TextPager.currentPage = page;
}

void OpenHelpItem(int item) {
  OpenItem = item + 1;
  std::snprintf(ItemTitle, sizeof ItemTitle, "%s help", kHelpItems[item].name);
  LayoutText(kHelpItems[item].text, LongTextLayout);
  TextPager.currentPage = 0;
}

// The item page has no Cancel: its back arrow leads back.
bool HelpHasCancel() { return OpenItem != 0 || TextPager.currentPage != kHelpItemPage; }

AnchorPoint HelpCancelAt() { return AnchorPoint{ScreenAnchor[20].x, static_cast<int16_t>(ScreenAnchor[20].y + kCancelDrop)}; }

void TouchItemBoxes(int px, int py) {
  for (int item = 0; item < kHelpItemCount; ++item) {
    const ItemBox box = HelpItemBox(item);
    if (InRect(box.left, box.top, box.right, box.bottom, px, py, true)) {
      OpenHelpItem(item);
      return;
    }
  }
}

const char* HintText() {
  return CurrentLevel != nullptr && CurrentLevel->hint != nullptr ? CurrentLevel->hint : "";
}

// Each world has its own backdrop; a damaged level number keeps to the five of them.
int WorldBackdrop() {
  const int world = Game.levelToStart / 20;
  return world < 0 ? 0 : world > 4 ? 4 : world;
}

}  // namespace

void HelpDraw(bool first) {
  if (first) ShowMainHelp(0);
  DrawHeader(kCurrentHeader);
  const AnchorPoint title = ScreenAnchor[67];
  if (OpenItem != 0) {
    DrawText(ItemTitle, title.x, title.y, 2);
  } else if (TextPager.currentPage >= kFirstCreditsPage) {
    DrawText("Credits", title.x + kCreditsTitleShift, title.y, 2);
  } else {
    DrawText("Game Help", title.x, title.y, 2);
  }
  DrawTextPage(ScreenAnchor[68].x, ScreenAnchor[68].y, ShownHelpText());
  if (OpenItem == 0 && TextPager.currentPage == kHelpItemPage) {
    DrawSurface(ScreenAnchor[69].x, ScreenAnchor[69].y, Images[kPictureHelpItems]);
  }
  DrawPageArrows(true);
  if (HelpHasCancel()) {
    const AnchorPoint cancel = HelpCancelAt();
    DrawButton(cancel.x, cancel.y, kCancelLabel, false);
  }
}

// The first box hit acts alone: a page turned or an item opened is not also a touch on what the
// new page shows at that point.
void HelpTouch(int px, int py) {
  const PageArrowTouch arrow = TouchPageArrows(px, py);
  if (arrow == BackOnFirstPage) {
    // Back on the item's first page shows the item page again.
    if (OpenItem != 0) {
      ShowMainHelp(kHelpItemPage);
    } else {
      GoToScreen(GameMenu, true);
    }
  }
  if (arrow != ArrowsMissed) return;
  if (OpenItem == 0 && TextPager.currentPage == kHelpItemPage) {
    TouchItemBoxes(px, py);
    return;
  }
  if (HelpHasCancel()) {
    const AnchorPoint cancel = HelpCancelAt();
    if (ButtonHit(cancel.x, cancel.y, kCancelLabel, px, py)) GoToScreen(GameMenu, true);
  }
}

// The item boxes on the item page, the arrows and Cancel, where it shows; the focus rests on
// Cancel, or on the first item where there is no Cancel.
void HelpFocus(FocusList& list) {
  if (OpenItem == 0 && TextPager.currentPage == kHelpItemPage) {
    for (int item = 0; item < kHelpItemCount; ++item) {
      const ItemBox box = HelpItemBox(item);
      AddFocusArea(list, Rect{box.left, box.top, box.right, box.bottom});
    }
  }
  AddPageArrowAreas(list, true);
  if (HelpHasCancel()) {
    const AnchorPoint cancel = HelpCancelAt();
    list.backArea = list.defaultArea = AddFocusButton(list, cancel.x, cancel.y, kCancelLabel);
  }
}

// Left, Right, Page Up and Page Down turn the pages; the first page of the help has none
// before it. Escape leaves the help from every page, the item page too.
bool HelpKey(NavKey nav, int) {
  switch (nav) {
    case NavLeft:
    case NavPageBack:
      if (OpenItem != 0 || TextPager.currentPage > 0) TapCentre(PageArrowBox(false));
      return true;
    case NavRight:
    case NavPageForward:
      if (TextPager.currentPage < TextPager.pageCount - 1) TapCentre(PageArrowBox(true));
      return true;
    case NavBack:
      if (HelpHasCancel()) return false;
      PlaySound(kClickSound);
      GoToScreen(GameMenu, true);
      return true;
    default:
      return false;
  }
}

void HintsDraw(bool first) {
  if (first) {
    StopSounds();
    TextPager.currentPage = 0;
    LayoutText(HintText(), LongTextLayout);
  }
  DrawHeader(WorldBackdrop());
  DrawTitleAt("Hints", 54);
  DrawTextPage(ScreenAnchor[55].x, ScreenAnchor[55].y, HintText());
  DrawButtonAt(kOkLabel, 19);
  DrawPageArrows(false);
}

void HintsTouch(int px, int py) {
  TouchPageArrows(px, py);
  if (ButtonAtHit(kOkLabel, 19, px, py)) GoToScreen(CavePlay, true);
}

// The arrows that show and Ok, where the focus rests; Escape closes the hint as Ok does.
void HintsFocus(FocusList& list) {
  AddPageArrowAreas(list, false);
  list.backArea = list.defaultArea = AddFocusButton(list, ScreenAnchor[19].x, ScreenAnchor[19].y, kOkLabel);
}
