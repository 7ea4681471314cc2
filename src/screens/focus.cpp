// The focus: which area of the current screen the keys point at, how the keys move it, and its
// highlight. The areas come from each screen's builder; the list is rebuilt whenever it is
// needed, into one static list, because a screen's areas change with its state.
#include "screens/focus.h"

#include <cstdlib>
#include <cstring>

#include "screens/anchored_dialog.h"
#include "screens/input.h"
#include "screens/screen.h"
#include "screens/screen_focus.h"
#include "store/settings.h"
#include "view/text.h"

namespace {

bool IsModifierKey(int key);

constexpr Pixel kFocusOuter = RGB565(255, 224, 0);
constexpr Pixel kFocusInner = RGB565(120, 40, 0);
constexpr int kOnePageOkAnchor = 19;

int32_t FocusIndex = -1;  // -1: resting on the default area
Rect FocusBox;            // the focused area's box, to find it again when the list changes
uint8_t FocusShown = 0;
uint8_t ShiftHeld = 0;
uint8_t ShiftAlone = 0;  // Shift went down on a menu screen and no other key since
FocusList List;

// The screens whose only button is Ok continue on any key, as they do on any touch.
bool ContinueOnAnyKey(NavKey, int key) {
  if (IsModifierKey(key)) return false;
  TapCentre(ButtonBox(ScreenAnchor[kOnePageOkAnchor].x, ScreenAnchor[kOnePageOkAnchor].y, kOkLabel));
  return true;
}

struct ScreenFocus {
  void (*build)(FocusList& list);   // nullptr: nothing to focus
  bool (*key)(NavKey nav, int key);  // the screen's own keys, asked first; may be nullptr
  bool pageArrows;                   // Page Up and Page Down turn the text's pages
  void (*moved)(int area) = nullptr;  // told when a key moved the focus to another area
};

// Indexed by ScreenId; the cave's screens and the closing pictures have their own keys.
constexpr ScreenFocus kScreenFocus[kScreenIdLimit] = {
    /* 0 start */ {},
    /* 1 */ {TitleMenuFocus, nullptr, false},
    /* 2 */ {NameEntryFocus, NameEntryKey, false},
    /* 3 */ {HeroSelectFocus, nullptr, false, HeroSelectFocusMoved},
    /* 4 */ {nullptr, ContinueOnAnyKey, false},
    /* 5 */ {LoadGameFocus, nullptr, false},
    /* 6 */ {SettingsFocus, SettingsKey, false},
    /* 7 */ {DefineControlsFocus, DefineControlsKey, false},
    /* 8 */ {ControlMethodFocus, nullptr, true},
    /* 9 */ {OkCancelFocus, nullptr, false},
    /* 10 */ {IntroPictureFocus, nullptr, false},
    /* 11 */ {nullptr, WorldMapKey, false},
    /* 12 */ {HintsFocus, nullptr, true},
    /* 13 cave */ {},
    /* 14 */ {},
    /* 15 */ {},
    /* 16 */ {nullptr, ContinueOnAnyKey, false},
    /* 17 explore */ {},
    /* 18 */ {OkCancelFocus, nullptr, false},
    /* 19 */ {GameMenuFocus, nullptr, false},
    /* 20 */ {OkCancelFocus, nullptr, false},
    /* 21 */ {SaveGameFocus, nullptr, false},
    /* 22 */ {HelpFocus, HelpKey, true},
    /* 23 */ {OkCancelFocus, nullptr, false},
    /* 24 */ {LeaveGameFocus, nullptr, false},
    /* 25 */ {OkCancelFocus, nullptr, false},
    /* 26 */ {},
    /* 27 */ {nullptr, ContinueOnAnyKey, false},
    /* 28 */ {nullptr, ContinueOnAnyKey, false},
    /* 29 */ {},
    /* 30 */ {},
    /* 31 */ {},
};

const ScreenFocus* FocusOfScreen() {
  if (CurrentScreen < 0 || CurrentScreen >= kScreenIdLimit) return nullptr;
  return &kScreenFocus[CurrentScreen];
}

int CentreX(const Rect& box) { return (box.left + box.right) / 2; }
int CentreY(const Rect& box) { return (box.top + box.bottom) / 2; }

bool SameBox(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The focused area in a list that may have changed since (a page arrow that went): the same
// box where it still is, else the area nearest to where the focus was.
int FindFocusedBox() {
  if (FocusIndex < List.count && SameBox(List.areas[FocusIndex], FocusBox)) return FocusIndex;
  int nearest = 0;
  long nearestDistance = -1;
  for (int i = 0; i < List.count; ++i) {
    const long dx = CentreX(List.areas[i]) - CentreX(FocusBox), dy = CentreY(List.areas[i]) - CentreY(FocusBox);
    const long distance = dx * dx + dy * dy;
    if (distance == 0) return i;
    if (nearestDistance < 0 || distance < nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void FocusOn(int area) {
  FocusIndex = area;
  FocusBox = List.areas[area];
}

// Builds the current screen's list and returns the focused area in it, -1 when there is none.
int BuildAndResolve() {
  List.count = 0;
  List.defaultArea = 0;
  List.backArea = -1;
  const ScreenFocus* screen = FocusOfScreen();
  if (screen == nullptr || screen->build == nullptr) return -1;
  screen->build(List);
  if (List.count == 0) return -1;
  if (List.defaultArea < 0 || List.defaultArea >= List.count) List.defaultArea = 0;
  if (FocusIndex < 0) return List.defaultArea;
  FocusOn(FindFocusedBox());
  return FocusIndex;
}

// The gap between two ranges, 0 where they overlap.
int Gap(int lowA, int highA, int lowB, int highB) {
  if (highA <= lowB) return lowB - highA;
  if (highB <= lowA) return lowA - highB;
  return 0;
}

// The nearest area in the direction: the distance along it counts once, the sideways gap twice,
// and among equals the one whose centre is least to the side wins.
int AreaInDirection(int from, NavKey nav) {
  const Rect& here = List.areas[from];
  int best = -1;
  long bestScore = 0;
  for (int i = 0; i < List.count; ++i) {
    if (i == from) continue;
    const Rect& there = List.areas[i];
    int ahead = 0, gap = 0, aside = 0;
    switch (nav) {
      case NavLeft: ahead = here.left - CentreX(there); break;
      case NavRight: ahead = CentreX(there) - here.right; break;
      case NavUp: ahead = here.top - CentreY(there); break;
      default: ahead = CentreY(there) - here.bottom; break;
    }
    // Wholly past the focused area's middle, and its centre past the focused area's edge.
    const bool past = nav == NavLeft    ? there.right <= CentreX(here)
                      : nav == NavRight ? there.left >= CentreX(here)
                      : nav == NavUp    ? there.bottom <= CentreY(here)
                                        : there.top >= CentreY(here);
    if (ahead < 0 || !past) continue;
    if (nav == NavLeft || nav == NavRight) {
      gap = Gap(here.top, here.bottom, there.top, there.bottom);
      aside = std::abs(CentreY(there) - CentreY(here));
    } else {
      gap = Gap(here.left, here.right, there.left, there.right);
      aside = std::abs(CentreX(there) - CentreX(here));
    }
    const long score = (long{ahead} + 2L * gap) * 1024 + aside;
    if (best < 0 || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

bool IsKey(int key, int action) { return key != 0 && key == KeyForAction(action); }

bool HasPageBefore() { return TextPager.currentPage > 0; }
bool HasPageAfter() { return TextPager.currentPage < TextPager.pageCount - 1; }

void TurnPage(NavKey nav) {
  const bool forward = nav == NavPageForward;
  if (forward ? HasPageAfter() : HasPageBefore()) TapCentre(PageArrowBox(forward));
}

}  // namespace

void OkCancelFocus(FocusList& list) {
  list.defaultArea = AddFocusButton(list, ScreenAnchor[2].x, ScreenAnchor[2].y, kOkLabel);
  list.backArea = AddFocusButton(list, ScreenAnchor[3].x, ScreenAnchor[3].y, kCancelLabel);
}

void AddFocusArea(FocusList& list, const Rect& box) {
  if (list.count < kMaxFocusAreas) list.areas[list.count++] = box;
}

int AddFocusButton(FocusList& list, int x, int y, const char* label) {
  AddFocusArea(list, ButtonBox(x, y, label));
  return list.count - 1;
}

void AddPageArrowAreas(FocusList& list, bool backAlways) {
  if (backAlways || HasPageBefore()) AddFocusArea(list, PageArrowBox(false));
  if (HasPageAfter()) AddFocusArea(list, PageArrowBox(true));
}

namespace {

// The meaning of a key: the arrows and the keys set for the four directions move, Tab steps
// (back with Shift held), Return, Space and the Action Button's key activate.
NavKey NavKeyOf(int key) {
  switch (key) {
    case kKeyLeft: return NavLeft;
    case kKeyUp: return NavUp;
    case kKeyRight: return NavRight;
    case kKeyDown: return NavDown;
    case kKeyTab: return ShiftHeld ? NavPrevious : NavNext;
    case kKeyReturn:
    case kKeySpace: return NavActivate;
    case kKeyEscape: return NavBack;
    case kKeyPageUp: return NavPageBack;
    case kKeyPageDown: return NavPageForward;
    default: break;
  }
  if (IsKey(key, ActionLeft)) return NavLeft;
  if (IsKey(key, ActionRight)) return NavRight;
  if (IsKey(key, ActionUp)) return NavUp;
  if (IsKey(key, ActionDown)) return NavDown;
  if (IsKey(key, ActionButton)) return NavActivate;
  return NavNone;
}

// Shift, Control, Alt and the lock keys, which alone mean nothing to the menus.
bool IsModifierKey(int key) {
  return key == kKeyShift || key == kKeyCtrl || key == kKeyAlt || key == kKeyCapsLock || key == kKeyNumLock ||
         key == kKeyScrollLock;
}

}  // namespace

void TapAt(int x, int y) {
  InputStylusDown(x, y);
  InputStylusUp(x, y);
}

void TapCentre(const Rect& box) { TapAt(CentreX(box), CentreY(box)); }

bool FocusVisible() { return FocusShown != 0; }

int FocusedArea() { return BuildAndResolve(); }

const FocusList& CurrentFocusList() { return List; }

namespace {

void Navigate(NavKey nav, int key) {
  const ScreenFocus* screen = FocusOfScreen();
  if (screen == nullptr) return;
  if (screen->key != nullptr && screen->key(nav, key)) {
    FocusShown = 1;
    return;
  }
  if (screen->pageArrows && (nav == NavPageBack || nav == NavPageForward)) {
    TurnPage(nav);
    return;
  }
  const int focused = BuildAndResolve();
  if (focused < 0) return;
  switch (nav) {
    case NavActivate:
      FocusOn(focused);
      FocusShown = 1;
      TapCentre(List.areas[focused]);
      break;
    case NavBack:
      if (List.backArea >= 0 && List.backArea < List.count) TapCentre(List.areas[List.backArea]);
      break;
    case NavNext:
    case NavPrevious:
    case NavLeft:
    case NavRight:
    case NavUp:
    case NavDown: {
      // Unshown, the focus still rests on the default: the first key moves on from there.
      FocusShown = 1;
      int next = focused;
      if (nav == NavNext) next = (focused + 1) % List.count;
      else if (nav == NavPrevious) next = (focused + List.count - 1) % List.count;
      else next = AreaInDirection(focused, nav);
      FocusOn(next >= 0 ? next : focused);
      if (next >= 0 && next != focused && screen->moved != nullptr) screen->moved(next);
      break;
    }
    default: break;
  }
}

}  // namespace

void FocusKeyDown(int key) {
  ShiftAlone = key == kKeyShift;
  if (key == kKeyShift) {
    ShiftHeld = 1;
    return;  // Shift as the Action Button acts when it comes up alone: it also makes Shift+Tab
  }
  Navigate(NavKeyOf(key), key);
}

void FocusKeyUp(int key) {
  if (key != kKeyShift) return;
  ShiftHeld = 0;
  const bool alone = ShiftAlone;
  ShiftAlone = 0;
  if (alone && !Fading) Navigate(NavKeyOf(key), key);
}

void ResetFocus() {
  ShiftAlone = 0;
  FocusIndex = -1;
  FocusShown = 0;
}

void DrawFocus() {
  if (!FocusShown) return;
  const int focused = BuildAndResolve();
  if (focused < 0) return;
  const Rect& box = List.areas[focused];
  FrameBox(Rect{box.left - 1, box.top - 1, box.right, box.bottom}, kFocusInner);
  FrameBox(Rect{box.left - 2, box.top - 2, box.right + 1, box.bottom + 1}, kFocusOuter);
  FrameBox(Rect{box.left - 3, box.top - 3, box.right + 2, box.bottom + 2}, kFocusOuter);
}
