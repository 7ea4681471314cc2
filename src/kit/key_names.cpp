// The desktop's names of the kit's key codes, as the desktop's own keyboard layer names them
// (tests/kit checks them against it), so the game can name a key without a window.
#include "kit/kit.h"

namespace {

// One entry of the name table: a key code and its desktop name.
struct NamedKey {
  int code;
  const char* name;
};

// Searched entry by entry after the ranges below, so letters, digits, keypad digits and F keys are
// not listed here.
constexpr NamedKey kNamedKeys[] = {
    {kKeyBackspace, "Backspace"},
    {kKeyTab, "Tab"},
    {kKeyReturn, "Return"},
    {kKeyShift, "Shift"},
    {kKeyCtrl, "Ctrl"},
    {kKeyAlt, "Alt"},
    {kKeyPause, "Pause"},
    {kKeyCapsLock, "CapsLock"},
    {kKeyEscape, "Escape"},
    {kKeySpace, "Space"},
    {kKeyPageUp, "PageUp"},
    {kKeyPageDown, "PageDown"},
    {kKeyEnd, "End"},
    {kKeyHome, "Home"},
    {kKeyLeft, "Left"},
    {kKeyUp, "Up"},
    {kKeyRight, "Right"},
    {kKeyDown, "Down"},
    {kKeyInsert, "Insert"},
    {kKeyDelete, "Delete"},
    {kKeyKeypadMultiply, "Keypad *"},
    {kKeyKeypadPlus, "Keypad +"},
    {kKeyKeypadMinus, "Keypad -"},
    {kKeyKeypadPeriod, "Keypad ."},
    {kKeyKeypadDivide, "Keypad /"},
    {kKeyNumLock, "Numlock"},
    {kKeyScrollLock, "ScrollLock"},
    {kKeySemicolon, ";"},
    {kKeyEquals, "="},
    {kKeyComma, ","},
    {kKeyMinus, "-"},
    {kKeyPeriod, "."},
    {kKeySlash, "/"},
    {kKeyBackquote, "`"},
    {kKeyLeftBracket, "["},
    {kKeyBackslash, "\\"},
    {kKeyRightBracket, "]"},
    {kKeyQuote, "'"},
};

// Indexed by code - 'A', so code 65 gives "A".
constexpr const char* kLetters[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                      "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr const char* kDigits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
// Indexed by code - kKeyKeypad0: 96 gives "Keypad 0", 105 gives "Keypad 9".
constexpr const char* kKeypadDigits[10] = {"Keypad 0", "Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4",
                                           "Keypad 5", "Keypad 6", "Keypad 7", "Keypad 8", "Keypad 9"};
// F1 is code 112, so 123 gives "F12"; kKeyF5 and kKeyF6 fall in this range.
constexpr const char* kFunctionKeys[12] = {"F1", "F2", "F3", "F4", "F5",  "F6",
                                           "F7", "F8", "F9", "F10", "F11", "F12"};

}  // namespace

const char* KeyName(int code) {
  // Letter and digit codes are their ASCII capitals, so 65-90 and 48-57 index the tables directly.
  if (code >= 'A' && code <= 'Z') return kLetters[code - 'A'];
  if (code >= '0' && code <= '9') return kDigits[code - '0'];
  if (code >= kKeyKeypad0 && code <= kKeyKeypad0 + 9) return kKeypadDigits[code - kKeyKeypad0];
  if (code >= kKeyF1 && code <= kKeyF1 + 11) return kFunctionKeys[code - kKeyF1];
  for (const NamedKey& key : kNamedKeys) {
    if (key.code == code) return key.name;
  }
  // Any other code, negatives and 0 included, gives an empty string rather than nullptr.
  return "";
}
