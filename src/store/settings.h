// The player's settings: 16 signed 32-bit numbers, stored exactly so in settings.pdb.
#pragma once

#include <cstdint>

#include "kit/kit.h"

struct Settings {
  int32_t audioQuality;   // 0 to 5: 11025, 22050, 44100 Hz for 0-1, 2-3, 4-5; odd values stereo
  int32_t musicVolume;    // 0 to 5
  int32_t soundVolume;    // 0 to 5
  int32_t showHints;      // 0 always, 1 first time only, 2 never
  int32_t orientation;    // 0 portrait, 1 landscape (applied as the settings are left)
  int32_t controlMethod;  // 0 continuous, 1 step by step
  int32_t reserved[2];    // kept as loaded
  int32_t actionKeys[8];  // key code per action, 0 = none
};
static_assert(sizeof(Settings) == 64);

enum Action {
  ActionLeft = 0,
  ActionRight = 1,
  ActionUp = 2,
  ActionDown = 3,
  ActionSelect = 4,
  ActionExtraC = 5,
  ActionButton = 6,
  ActionExtraA = 7,
};

extern Settings GameSettings;

void ResetSettings();
// Arrows stored in the turned order of earlier landscape starts load as the plain arrows.
bool LoadSettings();
bool SaveSettings();
// The key of an action (any number, taken modulo 8), the same in both orientations.
int KeyForAction(int action);
// Loads all three stored files.
void LoadAllStores();
// The same, then fills in the keys from the kit's key list when none is assigned.
void LoadAllStores(const int16_t (&keyList)[kKeyListSize]);
void SaveAllStores();
