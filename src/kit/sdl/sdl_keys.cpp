// The fixed translation tables from desktop keys and controller buttons to kit key codes.
#include "kit/sdl/sdl_keys.h"

#include "kit/kit.h"

namespace {
struct KeyPair {
  SDL_Keycode key;
  int code;
};

// Keys other than letters, digits and F1-F12.
constexpr KeyPair kOtherKeys[] = {
    {SDLK_BACKSPACE, kKeyBackspace},
    {SDLK_TAB, kKeyTab},
    {SDLK_RETURN, kKeyReturn},
    {SDLK_KP_ENTER, kKeyReturn},
    {SDLK_LSHIFT, kKeyShift},
    {SDLK_RSHIFT, kKeyShift},
    {SDLK_LCTRL, kKeyCtrl},
    {SDLK_RCTRL, kKeyCtrl},
    {SDLK_LALT, kKeyAlt},
    {SDLK_RALT, kKeyAlt},
    {SDLK_PAUSE, kKeyPause},
    {SDLK_CAPSLOCK, kKeyCapsLock},
    {SDLK_ESCAPE, kKeyEscape},
    {SDLK_SPACE, kKeySpace},
    {SDLK_PAGEUP, kKeyPageUp},
    {SDLK_PAGEDOWN, kKeyPageDown},
    {SDLK_END, kKeyEnd},
    {SDLK_HOME, kKeyHome},
    {SDLK_LEFT, kKeyLeft},
    {SDLK_UP, kKeyUp},
    {SDLK_RIGHT, kKeyRight},
    {SDLK_DOWN, kKeyDown},
    {SDLK_INSERT, kKeyInsert},
    {SDLK_DELETE, kKeyDelete},
    {SDLK_KP_0, kKeyKeypad0},
    {SDLK_KP_1, kKeyKeypad0 + 1},
    {SDLK_KP_2, kKeyKeypad0 + 2},
    {SDLK_KP_3, kKeyKeypad0 + 3},
    {SDLK_KP_4, kKeyKeypad0 + 4},
    {SDLK_KP_5, kKeyKeypad0 + 5},
    {SDLK_KP_6, kKeyKeypad0 + 6},
    {SDLK_KP_7, kKeyKeypad0 + 7},
    {SDLK_KP_8, kKeyKeypad0 + 8},
    {SDLK_KP_9, kKeyKeypad0 + 9},
    {SDLK_KP_MULTIPLY, kKeyKeypadMultiply},
    {SDLK_KP_PLUS, kKeyKeypadPlus},
    {SDLK_KP_MINUS, kKeyKeypadMinus},
    {SDLK_KP_PERIOD, kKeyKeypadPeriod},
    {SDLK_KP_DIVIDE, kKeyKeypadDivide},
    {SDLK_NUMLOCKCLEAR, kKeyNumLock},
    {SDLK_SCROLLLOCK, kKeyScrollLock},
    {SDLK_SEMICOLON, kKeySemicolon},
    {SDLK_EQUALS, kKeyEquals},
    {SDLK_COMMA, kKeyComma},
    {SDLK_MINUS, kKeyMinus},
    {SDLK_PERIOD, kKeyPeriod},
    {SDLK_SLASH, kKeySlash},
    {SDLK_BACKQUOTE, kKeyBackquote},
    {SDLK_LEFTBRACKET, kKeyLeftBracket},
    {SDLK_BACKSLASH, kKeyBackslash},
    {SDLK_RIGHTBRACKET, kKeyRightBracket},
    {SDLK_QUOTE, kKeyQuote},
};

// With the game's default keys the controller plays a whole game: A (or the right shoulder,
// easy to hold while steering) is the Action Button, B (or the left shoulder) the Select
// Button, and the d-pad moves. X and Y give the kit's remaining buttons C and A; Start is
// button A as well.
struct ButtonPair {
  int button;
  int code;
};
constexpr ButtonPair kButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kKeyLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kKeyUp},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kKeyRight},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kKeyDown},
    {SDL_CONTROLLER_BUTTON_A, kKeyShift},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kKeyShift},
    {SDL_CONTROLLER_BUTTON_B, kKeySpace},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kKeySpace},
    {SDL_CONTROLLER_BUTTON_X, kKeyCtrl},
    {SDL_CONTROLLER_BUTTON_Y, kKeyReturn},
    {SDL_CONTROLLER_BUTTON_START, kKeyReturn},
};
}  // namespace

int KitKeyOf(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return key == SDLK_F11 ? 0 : kKeyF1 + (key - SDLK_F1);
  for (const KeyPair& pair : kOtherKeys) {
    if (pair.key == key) return pair.code;
  }
  return 0;
}

int KitKeyOfButton(int controllerButton) {
  for (const ButtonPair& pair : kButtons) {
    if (pair.button == controllerButton) return pair.code;
  }
  return 0;
}
