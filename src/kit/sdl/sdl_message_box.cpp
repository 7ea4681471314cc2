// A message box before any window exists (the second start, a missing data pack): a player who
// started the game from a menu sees no terminal.
#include <SDL.h>

#include <cstdlib>

#include "kit/kit.h"

void ShowStartupMessage(const char* caption, const char* text) {
  // With no display there is nobody to show it to, and SDL would only look for one in vain.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr);
}
