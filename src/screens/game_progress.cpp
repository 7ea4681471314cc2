#include "screens/game_progress.h"

#include <cstring>

#include "screens/game_world.h"
#include "screens/screen.h"
#include "screens/store_notice.h"
#include "store/high_scores.h"
#include "store/save_slots.h"

int32_t LastUsedSlot = -1;

namespace {

// What a save keeps that play earns or loses. Where the hero stands (the level to start included),
// the hints seen and the name are not progress: nobody is asked to save for them.
struct KeptGame {
  int32_t gameId, hero, score, lives;
  uint8_t unlocked[kProgressBits / 8];
  uint8_t allDiamonds[kProgressBits / 8];
  uint8_t completed[kProgressBits / 8];
};

KeptGame Kept;
bool GameInPlay = false;

KeptGame KeptFormOf(const Campaign& game) {
  KeptGame kept{game.gameId, game.hero, game.score, game.lives, {}, {}, {}};
  std::memcpy(kept.unlocked, game.unlocked, sizeof kept.unlocked);
  std::memcpy(kept.allDiamonds, game.allDiamonds, sizeof kept.allDiamonds);
  std::memcpy(kept.completed, game.completed, sizeof kept.completed);
  return kept;
}

}  // namespace

void MarkGameKept(int slot) {
  Kept = KeptFormOf(Game);
  LastUsedSlot = slot;
}

bool GameHasUnkeptProgress() {
  if (!GameInPlay) return false;
  const KeptGame now = KeptFormOf(Game);
  return std::memcmp(&now, &Kept, sizeof now) != 0;
}

bool SaveGameInto(int slot) {
  if (!StoreGameInSlot(slot, BlockOf(Game, World), Game)) return false;
  SubmitScore(Game);  // the game's entry in the table follows its saved score
  MarkGameKept(slot);
  ShowConfirmation("Game saved");
  return true;
}

void NoteScreenEntered(int32_t screen) {
  if (screen == WorldMap) GameInPlay = true;
  if (screen == TitleMenu || screen == GameOverScreen) GameInPlay = false;
}
