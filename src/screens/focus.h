// Keyboard navigation outside the cave: every screen with buttons or areas lists them, and the
// keys move a focus between them. Return or Space activates the focused area by a tap at its
// centre, so a key does exactly what the touch does. The focus rests unshown on the screen's
// default area until the first key is pressed there; the first arrow or Tab moves on from it.
#pragma once

#include <cstdint>

#include "kit/kit.h"

// The name entry has the most areas: 40 keys, Ok and Cancel.
constexpr int kMaxFocusAreas = 48;

// One screen's areas, in reading order (the order Tab walks).
struct FocusList {
  Rect areas[kMaxFocusAreas];
  int count;
  int defaultArea;  // where the focus rests before any key
  int backArea;     // what Escape activates; -1 when the screen has no way back
};

// What a key means to the navigation.
enum NavKey {
  NavNone = 0,
  NavLeft,
  NavRight,
  NavUp,
  NavDown,
  NavNext,      // Tab
  NavPrevious,  // Shift+Tab
  NavActivate,  // Return, Space, the Action Button
  NavBack,      // Escape
  NavPageBack,
  NavPageForward,
};

// Adds an area; areas past kMaxFocusAreas are dropped.
void AddFocusArea(FocusList& list, const Rect& box);
// Adds a text button's touch box, which becomes the default or the back area when asked.
int AddFocusButton(FocusList& list, int x, int y, const char* label);
// Adds the page arrows that show under a paginated text (the back one always when backAlways).
void AddPageArrowAreas(FocusList& list, bool backAlways);

// A tap at (x, y) through the input path, as the stylus would make it.
void TapAt(int x, int y);
void TapCentre(const Rect& box);

// Whether a key was pressed on the current screen, so the focus shows.
bool FocusVisible();
// The focused area of the current screen's list (-1 when the screen has none), and its box.
int FocusedArea();
const FocusList& CurrentFocusList();

// The input forwards every key outside the cave here.
void FocusKeyDown(int key);
void FocusKeyUp(int key);
// The machine calls this when a screen is entered: the focus rests unshown on its default.
void ResetFocus();
// Draws the highlight around the focused area once a key was pressed on the screen.
void DrawFocus();
