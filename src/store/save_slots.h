// Eight save slots, each a copy of a game's 92-byte block and its four progress sets.
// All eight form one 1280-byte block, stored in saveslots.pdb.
#pragma once

#include <cstdint>

#include "cave/game_state.h"

constexpr int kSaveSlotCount = 8;
constexpr int kProgressBytes = kProgressBits / 8;

struct SaveSlot {
  uint8_t used;  // 1 when the slot holds a game
  uint8_t padding[3];  // never written by the game
  uint8_t game[kGameBlockSize];  // GameBlock, byte for byte
  uint8_t unlocked[kProgressBytes];
  uint8_t allDiamonds[kProgressBytes];
  uint8_t completed[kProgressBytes];
  uint8_t hintShown[kProgressBytes];
};
static_assert(sizeof(SaveSlot) == 160);

// Stored exactly so as the block of saveslots.pdb.
struct SaveSlotBlock {
  SaveSlot slots[kSaveSlotCount];
};
static_assert(sizeof(SaveSlotBlock) == 1280);

extern SaveSlotBlock SaveSlots;

// Every slot empty (all bytes 0).
void ClearSaveSlots();
// Replaces the block from saveslots.pdb when that file is valid. A used slot whose game could not
// be played (hero not 0 or 1, level or level to start outside 0 to 99, a name without its
// terminator, a used flag other than 0 or 1) is loaded as an empty slot.
bool LoadSaveSlots();
// Writes saveslots.pdb; the game calls it through SaveAllStores and StoreGameInSlot.
bool SaveSaveSlots();

// Saves the game into slot 0 to 7 and writes all three stored files. False for a slot
// number out of range, or when saveslots.pdb could not be written: the slot then keeps what it
// held before, as the file does.
bool StoreGameInSlot(int slot, const GameBlock& block, const Campaign& progress);
// Copies a used slot's game block into `block` and its progress sets over those of `progress`;
// false (nothing changed) when the slot is out of range, empty or unplayable. The load screen then sets up the hero's level order
// and map and restarts the cave, which is rebuilt from the level table, not restored.
bool RestoreGameFromSlot(int slot, GameBlock& block, Campaign& progress);

// True when the slot holds a game.
bool SlotUsed(int slot);
// The slot's stored game block (zeroed for an empty slot), for showing its name, lives and
// score; false for an empty slot.
bool PeekSlotGame(int slot, GameBlock& out);
