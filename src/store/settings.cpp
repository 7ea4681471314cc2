#include "store/settings.h"

#include <cstring>

#include "frame/frame_state.h"
#include "store/stored_block.h"

Settings GameSettings;

namespace {

// A setting outside its range takes its default; the keys and reserved words are kept as stored.
struct SettingRange {
  int32_t Settings::*field;
  int32_t highest;
  int32_t fallback;
};

constexpr SettingRange kSettingRanges[] = {
    {&Settings::audioQuality, 5, 2},
    {&Settings::musicVolume, 5, 5},
    {&Settings::soundVolume, 5, 5},
    {&Settings::showHints, 2, 0},
    {&Settings::controlMethod, 1, 0},
};

// Landscape gives the four directions a quarter turn: left asks for up's key, up for right's,
// right for down's, down for left's.
constexpr int kLandscapeTurn[4] = {ActionUp, ActionDown, ActionRight, ActionLeft};

}  // namespace

void ResetSettings() {
  std::memset(&GameSettings, 0, sizeof(GameSettings));
  GameSettings.audioQuality = 2;
  GameSettings.musicVolume = 5;
  GameSettings.soundVolume = 5;
}

bool LoadSettings() {
  uint8_t* block = reinterpret_cast<uint8_t*>(&GameSettings);
  if (!LoadStoredBlock(kSettingsFile, block, sizeof(GameSettings))) return false;
  for (const SettingRange& range : kSettingRanges) {
    int32_t& value = GameSettings.*range.field;
    if (value < 0 || value > range.highest) value = range.fallback;
  }
  // The start-up takes any orientation but 0 as landscape: the setting says the same.
  if (GameSettings.orientation != 0) GameSettings.orientation = 1;
  return true;
}

bool SaveSettings() {
  const uint8_t* block = reinterpret_cast<const uint8_t*>(&GameSettings);
  return SaveStoredBlock(kSettingsFile, block, sizeof(GameSettings));
}

// The turn uses the orientation fixed at start-up, not the live setting; it applies to the
// action as asked for, before the number is taken modulo 8.
int KeyForAction(int action) {
  if (Landscape != 0 && action >= ActionLeft && action <= ActionDown) {
    action = kLandscapeTurn[action];
  }
  const int wrapped = ((action % 8) + 8) % 8;
  return GameSettings.actionKeys[wrapped];
}
