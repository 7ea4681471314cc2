/*
 * Keeps the eight save slots in memory as one block that is loaded from and written to its file
 * whole. Loading empties any used slot that fails SlotPlayable. Storing copies a game block and
 * the four progress sets in, and rolls the slot back when the file write fails. Restoring and
 * peeking copy out of the block.
 */
#include "store/save_slots.h"

#include <cstring>

#include "data/level_table.h"
#include "store/high_scores.h"
#include "store/settings.h"
#include "store/stored_block.h"

SaveSlotBlock SaveSlots;

namespace {

bool SlotInRange(int slot) { return slot >= 0 && slot < kSaveSlotCount; }

bool LevelInRange(int32_t level) { return level >= 0 && level < kLevelsPerGame; }

// The fields of a stored game that later index the game's tables.
bool SlotPlayable(const SaveSlot& slot) {
  if (slot.used != 1) return false;
  GameBlock game{};
  // The bytes are copied into a real GameBlock so its fields are read with their own types and
  // alignment.
  std::memcpy(&game, slot.game, kGameBlockSize);
  return (game.hero == 0 || game.hero == 1) && LevelInRange(game.level) &&
         LevelInRange(game.levelToStart) &&
         std::memchr(game.playerName, 0, sizeof(game.playerName)) != nullptr;
}

}  // namespace

void ClearSaveSlots() { std::memset(&SaveSlots, 0, sizeof(SaveSlots)); }

bool LoadSaveSlots() {
  uint8_t* block = reinterpret_cast<uint8_t*>(&SaveSlots);
  if (!LoadStoredBlock(kSaveSlotsFile, block, sizeof(SaveSlots))) return false;
  // An empty slot's other bytes are never read, so they are kept; a used one must be playable.
  for (SaveSlot& slot : SaveSlots.slots) {
    // The whole slot is zeroed, its padding included, so it loads as empty.
    if (slot.used != 0 && !SlotPlayable(slot)) std::memset(&slot, 0, sizeof(slot));
  }
  return true;
}

bool SaveSaveSlots() {
  const uint8_t* block = reinterpret_cast<const uint8_t*>(&SaveSlots);
  return SaveStoredBlock(kSaveSlotsFile, block, sizeof(SaveSlots));
}

bool StoreGameInSlot(int slot, const GameBlock& block, const Campaign& progress) {
  if (!SlotInRange(slot)) return false;
  SaveSlot& stored = SaveSlots.slots[slot];
  // A copy of the slot, put back if the write below fails.
  const SaveSlot before = stored;
  stored.used = 1;
  std::memcpy(stored.game, &block, kGameBlockSize);
  std::memcpy(stored.unlocked, progress.unlocked, kProgressBytes);
  std::memcpy(stored.allDiamonds, progress.allDiamonds, kProgressBytes);
  std::memcpy(stored.completed, progress.completed, kProgressBytes);
  std::memcpy(stored.hintShown, progress.hintShown, kProgressBytes);
  // The slot list must show what is on disk: a slot that could not be written stays as it was.
  if (!SaveSaveSlots()) {
    stored = before;
    return false;
  }
  // The results of these two writes do not change the outcome: true means the slot file was
  // written.
  SaveHighScores();
  SaveSettings();
  return true;
}

bool RestoreGameFromSlot(int slot, GameBlock& block, Campaign& progress) {
  // Playability is checked again here, since StoreGameInSlot keeps any block without this check.
  if (!SlotInRange(slot) || !SlotPlayable(SaveSlots.slots[slot])) return false;
  const SaveSlot& stored = SaveSlots.slots[slot];
  std::memcpy(&block, stored.game, kGameBlockSize);
  std::memcpy(progress.unlocked, stored.unlocked, kProgressBytes);
  std::memcpy(progress.allDiamonds, stored.allDiamonds, kProgressBytes);
  std::memcpy(progress.completed, stored.completed, kProgressBytes);
  std::memcpy(progress.hintShown, stored.hintShown, kProgressBytes);
  return true;
}

bool SlotUsed(int slot) { return SlotInRange(slot) && SaveSlots.slots[slot].used != 0; }

bool PeekSlotGame(int slot, GameBlock& out) {
  // The output is zeroed first, so an empty or out-of-range slot gives an all-zero block.
  out = GameBlock{};
  if (!SlotUsed(slot)) return false;
  std::memcpy(&out, SaveSlots.slots[slot].game, kGameBlockSize);
  return true;
}
