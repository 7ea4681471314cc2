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
    {SDLK_BACKSPACE, 8},      {SDLK_TAB, 9},           {SDLK_RETURN, 13},       {SDLK_KP_ENTER, 13},
    {SDLK_LSHIFT, 16},        {SDLK_RSHIFT, 16},       {SDLK_LCTRL, 17},        {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},          {SDLK_RALT, 18},         {SDLK_PAUSE, 19},        {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},        {SDLK_SPACE, 32},        {SDLK_PAGEUP, 33},       {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},           {SDLK_HOME, 36},         {SDLK_LEFT, 37},         {SDLK_UP, 38},
    {SDLK_RIGHT, 39},         {SDLK_DOWN, 40},         {SDLK_INSERT, 45},       {SDLK_DELETE, 46},
    {SDLK_KP_0, 96},          {SDLK_KP_1, 97},         {SDLK_KP_2, 98},         {SDLK_KP_3, 99},
    {SDLK_KP_4, 100},         {SDLK_KP_5, 101},        {SDLK_KP_6, 102},        {SDLK_KP_7, 103},
    {SDLK_KP_8, 104},         {SDLK_KP_9, 105},        {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},     {SDLK_KP_PERIOD, 110},   {SDLK_KP_DIVIDE, 111},   {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK, 145},   {SDLK_SEMICOLON, 186},   {SDLK_EQUALS, 187},      {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},        {SDLK_PERIOD, 190},      {SDLK_SLASH, 191},       {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219},  {SDLK_BACKSLASH, 220},   {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222},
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
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 37},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, 38},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 39},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 40},
    {SDL_CONTROLLER_BUTTON_A, 16},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 16},
    {SDL_CONTROLLER_BUTTON_B, 32},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 32},
    {SDL_CONTROLLER_BUTTON_X, 17},
    {SDL_CONTROLLER_BUTTON_Y, 13},
    {SDL_CONTROLLER_BUTTON_START, 13},
};
}  // namespace

int KitKeyOf(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return key == SDLK_F11 ? 0 : 112 + (key - SDLK_F1);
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
