// The pieces every menu and dialog screen is built from: layout points, the menu backdrop,
// outlined text buttons, clicking hit tests, page arrows and the name-entry keyboard.
// Everything draws into the current target; touches are tested against the same boxes.
#pragma once

#include <cstdint>

#include "kit/kit.h"

struct AnchorPoint {
  int16_t x;
  int16_t y;
};

constexpr int kAnchorCount = 82;
// Where each screen puts its texts, pictures and buttons, by index (see the table's comments).
extern const AnchorPoint ScreenAnchor[kAnchorCount];

constexpr Pixel kOutlineColour = 0;          // button outlines and text-box lines
constexpr Pixel kButtonHighlight = 0x73D0;
constexpr Pixel kKeyboardCursorColour = 0x8410;

// Button labels, spaces included: an Ok button is 36 pixels wide, a Cancel button 50.
constexpr const char* kOkLabel = " Ok ";
constexpr const char* kCancelLabel = "Cancel";

// True when left <= px < right and top <= py < bottom; a hit with click set plays the click.
bool InRect(int left, int top, int right, int bottom, int px, int py, bool click);

// An outlined button with rounded corners around the text in font 0, 7 x length + 9 pixels
// wide and 21 high; highlighted fills it first.
void DrawButton(int x, int y, const char* text, bool highlighted);
// The button's touch box, 2 pixels wider than its outline; a hit plays the click.
Rect ButtonBox(int x, int y, const char* text);
bool ButtonHit(int x, int y, const char* text, int px, int py);

// The menu backdrop, drawn first by every menu screen: variants 0 to 4 are the random ones,
// 5 the high score screen's, 6 the settings screen's; -1 takes HeaderVariant.
constexpr int kCurrentHeader = -1;
void DrawHeader(int variant);

// Page arrows under a text laid out with LayoutText. The back arrow shows on pages after the
// first, or always when backAlways is set; the forward arrow shows before the last page.
void DrawPageArrows(bool backAlways);

enum PageArrowTouch {
  ArrowsMissed = 0,
  TurnedBack,
  TurnedForward,
  BackOnFirstPage,     // the screen decides what back does here
  ForwardOnLastPage,
};
// Tests both arrow boxes (each hit clicks) and turns the page when there is one to turn to.
PageArrowTouch TouchPageArrows(int px, int py);
// The touch box of the back or the forward arrow.
Rect PageArrowBox(bool forward);

// The on-screen keyboard of the name entry: 40 keys in four rows of ten; '|' deletes.
// The name is Game.playerName, at most 10 characters; the cursor is NameCursor.
constexpr int kNameMaxLength = 10;
constexpr int kKeyboardColumns = 10;
constexpr int kKeyboardRows = 4;
constexpr char kKeyboardKeys[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ-#$0123456789|";
constexpr Rect kKeyboardBox{60, 105, 180, 177};

extern uint8_t NameKeyboardBlink;  // the cursor key and the caret show while set

// Draws the keys and, while blinking on, the cursor key and the caret after the name;
// flips the blink every 200 ms.
void DrawNameKeyboard();
// A touch on the keyboard moves the cursor there and presses the key (with the click);
// false when the touch is outside the keyboard.
bool TouchNameKeyboard(int px, int py);
// Types a character the on-screen keys lack (the space) at the end of the name.
void TypeIntoName(char c);
// The spaces at the end of the name, which nobody sees, are dropped.
void TrimNameEnd();
// The box of on-screen key 0 to 39, in reading order.
Rect NameKeyBox(int key);
// The on-screen key a typed key code stands for: letters, digits (the keypad's too), minus, and
// Backspace for the delete key; -1 for any other key.
int NameKeyOfTyped(int keyCode);
