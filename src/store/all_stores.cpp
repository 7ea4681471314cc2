// Loading and saving the three stored files together.
#include "store/high_scores.h"
#include "store/save_slots.h"
#include "store/settings.h"

namespace {

// The entry of the kit's key list each action takes by default: the directions, then the
// buttons B, C, Start and A.
constexpr int kDefaultKeyEntry[8] = {2, 3, 0, 1, 5, 6, 7, 4};

bool NoKeyAssigned() {
  for (int32_t key : GameSettings.actionKeys) {
    if (key != 0) return false;
  }
  return true;
}

}  // namespace

void LoadAllStores() {
  ResetHighScores();
  LoadHighScores();
  ClearSaveSlots();
  LoadSaveSlots();
  ResetSettings();
  LoadSettings();
}

void LoadAllStores(const int16_t (&keyList)[kKeyListSize]) {
  LoadAllStores();
  // Any assigned key means the player chose the keys; none is then replaced.
  if (NoKeyAssigned()) {
    for (int action = 0; action < 8; ++action) {
      GameSettings.actionKeys[action] = keyList[kDefaultKeyEntry[action]];
    }
  }
}

void SaveAllStores() {
  SaveSaveSlots();
  SaveHighScores();
  SaveSettings();
}
