// How each screen shows the cave and the status bar.
#pragma once

#include <cstdint>

#include "view/playfield.h"
#include "view/status_bar.h"

// The playing screen adds its messages, the hero-lost screen what took the hero; explore mode
// holds the glitter in step.
PlayfieldLook PlayfieldLookOf(int32_t screen);

// The playing screen redraws only what changed; the world map and the screens of a running cave
// show the numbers, the map with the whole game's score and lives and the opening numbers of the
// cave under the hero.
StatusBarLook StatusBarLookOf(int32_t screen);
