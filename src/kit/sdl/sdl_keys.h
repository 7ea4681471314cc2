// Keys and controller buttons of the desktop turned into the kit's key codes, which are the
// Windows virtual-key numbers the game's key settings store (arrows 37-40, Enter 13, ...).
#pragma once

#include <SDL.h>

// 0 for keys the game never sees: unknown keys and F11, which toggles fullscreen.
int KitKeyOf(SDL_Keycode key);

// 0 for buttons without a meaning.
int KitKeyOfButton(int controllerButton);
