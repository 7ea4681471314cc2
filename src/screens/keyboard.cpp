// The on-screen keyboard of the name entry.
#include <cstring>

#include "screens/game_world.h"
#include "kit/ticks.h"
#include "screens/dialogs.h"
#include "screens/input.h"
#include "view/text.h"
#include "view/view_state.h"

// Flipped by DrawNameKeyboard whenever TicksOf(200) reports nonzero, so the cursor highlight and
// the caret blink together.
uint8_t NameKeyboardBlink = 0;

namespace {

constexpr int kKeyWidth = 12;
constexpr int kKeyHeight = 18;
// The key showing this character deletes the last letter instead of being typed; NameKeyOfTyped
// maps Backspace onto it.
constexpr char kDeleteKey = '|';
// The caret is a piece of glyph sheet 0.
constexpr Rect kCaretSource{132, 60, 142, 72};

// Keys are laid out row by row from the keyboard box's corner. Column 2, row 1 starts 24 pixels
// right and 18 down.
Rect KeyCell(int column, int row) {
  const int left = kKeyboardBox.left + kKeyWidth * column;
  const int top = kKeyboardBox.top + kKeyHeight * row;
  return Rect{left, top, left + kKeyWidth, top + kKeyHeight};
}

// The name's length; a stored name without its terminator counts as full.
int NameLength() {
  // strnlen stops at the array's end, so a name without a terminator is never read past it.
  const int length = static_cast<int>(strnlen(Game.playerName, sizeof Game.playerName));
  return length < kNameMaxLength ? length : kNameMaxLength;
}

// Font 0's step for each character of the name, wide letters included.
int NameWidth() {
  int width = 0;
  for (int i = 0; i < NameLength(); ++i) {
    const char c = Game.playerName[i];
    width += 7;
    // For example, "Max" measures 9 + 7 + 7 = 23, so the caret sits 23 pixels right of anchor 16.
    if (c == 'd' || c == 'm' || c == 'w' || c == 'O' || c == 'M') width += 2;
  }
  return width;
}

void PressKey(char key) {
  char* name = Game.playerName;
  const int length = NameLength();
  if (key == kDeleteKey) {
    // Delete on an empty name does nothing.
    if (length > 0) name[length - 1] = 0;
    return;
  }
  // A full name keeps its length: the key replaces the last character.
  const int at = length < kNameMaxLength ? length : kNameMaxLength - 1;
  name[at] = key;
  // The terminator is written again after each key, so the name always ends right after the new
  // character.
  name[at + 1] = 0;
}

}  // namespace

void TypeIntoName(char c) { PressKey(c); }

void TrimNameEnd() {
  // Runs backwards from the last character and stops at the first one that is not a space, so
  // inner spaces stay.
  for (int at = NameLength() - 1; at >= 0 && Game.playerName[at] == ' '; --at) Game.playerName[at] = 0;
}

void DrawNameKeyboard() {
  for (int row = 0; row < kKeyboardRows; ++row) {
    for (int column = 0; column < kKeyboardColumns; ++column) {
      const Rect cell = KeyCell(column, row);
      if (NameKeyboardBlink && column == NameCursor.column && row == NameCursor.row) {
        FillBox(cell, kKeyboardCursorColour);
      }
      // The key's character comes from kKeyboardKeys in row-major order, the same order NameKeyBox
      // and TouchNameKeyboard use.
      const char label[2] = {kKeyboardKeys[row * kKeyboardColumns + column], 0};
      DrawText(label, cell.left + 2, cell.top + 2, 0);
      FrameBox(cell, kOutlineColour);
    }
  }
  if (TicksOf(200) != 0) NameKeyboardBlink = !NameKeyboardBlink;
  if (NameKeyboardBlink) {
    // Drawn just after the name's last letter, using NameWidth's per-letter steps.
    DrawSurface(ScreenAnchor[16].x + NameWidth(), ScreenAnchor[16].y, Images[kPictureFont0],
                &kCaretSource);
  }
}

Rect NameKeyBox(int key) { return KeyCell(key % kKeyboardColumns, key / kKeyboardColumns); }

int NameKeyOfTyped(int keyCode) {
  char typed = 0;
  if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9')) typed = static_cast<char>(keyCode);
  if (keyCode >= kKeyKeypad0 && keyCode <= kKeyKeypad0 + 9) typed = static_cast<char>('0' + keyCode - kKeyKeypad0);
  if (keyCode == kKeyMinus || keyCode == kKeyKeypadMinus) typed = '-';
  if (keyCode == kKeyBackspace) typed = kDeleteKey;
  // Only a nonzero character is looked up, since strchr would otherwise find the string's own
  // terminator. -1 means the typed key has no key on the keyboard.
  const char* at = typed != 0 ? std::strchr(kKeyboardKeys, typed) : nullptr;
  return at != nullptr ? static_cast<int>(at - kKeyboardKeys) : -1;
}

bool TouchNameKeyboard(int px, int py) {
  const Rect& box = kKeyboardBox;
  // A touch outside the keyboard returns false, so the caller can test its other areas.
  if (!InRect(box.left, box.top, box.right, box.bottom, px, py, true)) return false;
  NameCursor.row = (py - box.top) / kKeyHeight;
  NameCursor.column = (px - box.left) / kKeyWidth;
  // The cursor moves to the touched key before it is pressed, so the highlight follows the stylus.
  PressKey(kKeyboardKeys[NameCursor.row * kKeyboardColumns + NameCursor.column]);
  return true;
}
