// The screen's orientation while the game runs: taken from the settings at start, and turned at
// once when the settings are left with another one.
#pragma once

#include <cstdint>

// The orientation the settings ask for: 0 portrait, 3 landscape.
int32_t OrientationOfSettings();
// Puts the explore screen's arrow pad beside the playfield for the orientation in force.
void PlaceArrowPad();
// At a screen switch: once the settings family is left, a changed orientation turns the
// window, the back buffer, the fade surfaces, the pictures made for each orientation and the
// arrow pad. The screen then fades in from black.
void FollowOrientationSetting();
