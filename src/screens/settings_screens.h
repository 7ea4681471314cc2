// The settings family's shared piece: the copy of the settings that Cancel puts values back from.
#pragma once

#include "store/settings.h"

// Taken when the settings screen is entered, and when the introduction picture opens
// "Define Controls" directly.
extern Settings SettingsCopy;

inline void TakeSettingsCopy() { SettingsCopy = GameSettings; }

// The descriptions under the two control-method choices, shown a short page at a time.
extern const char* const kMethodDescription[2];

// The settings screen, "Define Controls" and "Control Method", among which the player moves
// before the settings are left.
bool InSettingsFamily(int32_t screen);
