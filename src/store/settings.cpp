#include "store/settings.h"

#include <algorithm>
#include <cstring>

#include "kit/key_codes.h"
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

// Earlier versions turned the direction keys a quarter in landscape, and a first start in
// landscape stored the arrows in this turned order (left, right, up, down rows) so that the turn
// undid it. Such a file is read as the plain arrows, which is what its keys always meant.
constexpr int32_t kTurnedArrows[4] = {kKeyDown, kKeyUp, kKeyLeft, kKeyRight};
constexpr int32_t kPlainArrows[4] = {kKeyLeft, kKeyRight, kKeyUp, kKeyDown};

void UnturnStoredArrows() {
  int32_t* keys = GameSettings.actionKeys;
  if (std::equal(keys, keys + 4, kTurnedArrows)) std::copy(kPlainArrows, kPlainArrows + 4, keys);
}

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
  UnturnStoredArrows();
  return true;
}

bool SaveSettings() {
  const uint8_t* block = reinterpret_cast<const uint8_t*>(&GameSettings);
  return SaveStoredBlock(kSettingsFile, block, sizeof(GameSettings));
}

// A desktop keyboard does not turn with the screen: in both orientations an action's key is the
// one the controls screen shows for it.
int KeyForAction(int action) {
  const int wrapped = ((action % 8) + 8) % 8;
  return GameSettings.actionKeys[wrapped];
}
