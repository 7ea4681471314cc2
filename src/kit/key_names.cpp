// The desktop's names of the kit's key codes, as the desktop's own keyboard layer names them
// (tests/kit checks them against it), so the game can name a key without a window.
#include "kit/kit.h"

namespace {

struct NamedKey {
  int code;
  const char* name;
};

constexpr NamedKey kNamedKeys[] = {
    {8, "Backspace"}, {9, "Tab"}, {13, "Return"}, {16, "Shift"}, {17, "Ctrl"}, {18, "Alt"},
    {19, "Pause"}, {20, "CapsLock"}, {27, "Escape"}, {32, "Space"}, {33, "PageUp"},
    {34, "PageDown"}, {35, "End"}, {36, "Home"}, {37, "Left"}, {38, "Up"}, {39, "Right"},
    {40, "Down"}, {45, "Insert"}, {46, "Delete"}, {106, "Keypad *"}, {107, "Keypad +"},
    {109, "Keypad -"}, {110, "Keypad ."}, {111, "Keypad /"}, {144, "Numlock"},
    {145, "ScrollLock"}, {186, ";"}, {187, "="}, {188, ","}, {189, "-"}, {190, "."}, {191, "/"},
    {192, "`"}, {219, "["}, {220, "\\"}, {221, "]"}, {222, "'"},
};

constexpr const char* kLetters[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                      "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr const char* kDigits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr const char* kKeypadDigits[10] = {"Keypad 0", "Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4",
                                           "Keypad 5", "Keypad 6", "Keypad 7", "Keypad 8", "Keypad 9"};
constexpr const char* kFunctionKeys[12] = {"F1", "F2", "F3", "F4", "F5",  "F6",
                                           "F7", "F8", "F9", "F10", "F11", "F12"};

}  // namespace

const char* KeyName(int code) {
  if (code >= 'A' && code <= 'Z') return kLetters[code - 'A'];
  if (code >= '0' && code <= '9') return kDigits[code - '0'];
  if (code >= 96 && code <= 105) return kKeypadDigits[code - 96];
  if (code >= 112 && code <= 123) return kFunctionKeys[code - 112];
  for (const NamedKey& key : kNamedKeys) {
    if (key.code == code) return key.name;
  }
  return "";
}
