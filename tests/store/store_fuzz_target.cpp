// Fuzzing the readers of stored files. The first input byte picks what the rest becomes:
//   0: a database file, read record by record and loaded as each of the three stored blocks;
//   1: the plain contents of the three blocks, stored with a valid checksum, then loaded, so the
//      checks of loaded values see arbitrary numbers;
//   2: the player-name registry file;
//   3: the window's place (window.cfg).
// test_store runs a short deterministic pass over mutated files; fuzz/store_fuzzer.cpp hands the
// same entry point to libFuzzer for the long runs (scripts/run-fuzzers.sh).
#include "store_fuzz_target.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "cave/game_state.h"
#include "data/pack.h"
#include "store/crc32.h"
#include "store/high_scores.h"
#include "store/player_name.h"
#include "store/record_db.h"
#include "store/save_slots.h"
#include "store/settings.h"
#include "store/store_guard.h"
#include "store/stored_block.h"
#include "store/window_file.h"

namespace {

// A kit's key list (up, down, left, right, A, B, C, Start): a stored file without keys takes
// these.
constexpr int16_t kKitKeys[kKeyListSize] = {38, 40, 37, 39, 13, 32, 17, 16};

std::string PathOf(const char* name) { return std::string(ProgramDir()) + name; }

void WriteFile(const char* name, const uint8_t* data, size_t size) {
  FILE* file = std::fopen(PathOf(name).c_str(), "wb");
  if (file == nullptr) return;
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);
}

// Every value a loaded store may hold is one the game can use.
bool LoadedStoresUsable() {
  for (const HighScoreEntry& entry : HighScores.entries) {
    if (std::memchr(entry.name, 0, sizeof(entry.name)) == nullptr) return false;
  }
  for (int i = 1; i < kHighScoreCount; ++i) {
    if (HighScores.entries[i].score > HighScores.entries[i - 1].score) return false;
  }
  for (int slot = 0; slot < kSaveSlotCount; ++slot) {
    GameBlock game;
    if (!PeekSlotGame(slot, game)) continue;
    if (game.hero < 0 || game.hero > 1 || game.level < 0 || game.level > 99) return false;
    if (game.levelToStart < 0 || game.levelToStart > 99) return false;
    if (std::memchr(game.playerName, 0, sizeof(game.playerName)) == nullptr) return false;
    GameBlock restored{};
    Campaign progress{};
    if (!RestoreGameFromSlot(slot, restored, progress) || restored.hero != game.hero) return false;
  }
  if (GameSettings.audioQuality < 0 || GameSettings.audioQuality > 5) return false;
  if (GameSettings.musicVolume < 0 || GameSettings.musicVolume > 5) return false;
  if (GameSettings.soundVolume < 0 || GameSettings.soundVolume > 5) return false;
  if (GameSettings.showHints < 0 || GameSettings.showHints > 2) return false;
  if (GameSettings.orientation < 0 || GameSettings.orientation > 1) return false;
  if (GameSettings.controlMethod < 0 || GameSettings.controlMethod > 1) return false;
  for (int action = -9; action < 18; ++action) KeyForAction(action);
  return true;
}

bool FuzzDatabase(const uint8_t* data, size_t size) {
  WriteFile("fuzz.pdb", data, size);
  RecordDbReader reader;
  if (OpenDatabase(reader, PathOf("fuzz.pdb").c_str())) {
    for (uint32_t i = 0; i < reader.recordCount; ++i) {
      std::unique_ptr<uint8_t[]> record;
      uint32_t length = 0;
      if (ReadRecord(reader, reader.index[i].id, record, length) && length > 0) {
        volatile uint8_t last = record[length - 1];  // the whole buffer is readable
        (void)last;
      }
    }
    CloseDatabase(reader);
  }
  for (const char* name : {"highscores.pdb", "saveslots.pdb", "settings.pdb"}) {
    WriteFile(name, data, size);
  }
  LoadAllStores(kKitKeys);
  return LoadedStoresUsable();
}

bool FuzzBlocks(const uint8_t* data, size_t size) {
  uint8_t blocks[sizeof(HighScoreTable) + sizeof(SaveSlotBlock) + sizeof(Settings)] = {};
  std::memcpy(blocks, data, size < sizeof(blocks) ? size : sizeof(blocks));
  std::memcpy(&HighScores, blocks, sizeof(HighScores));
  std::memcpy(&SaveSlots, blocks + sizeof(HighScores), sizeof(SaveSlots));
  std::memcpy(&GameSettings, blocks + sizeof(HighScores) + sizeof(SaveSlots), sizeof(Settings));
  SaveAllStores();
  LoadAllStores(kKitKeys);
  return LoadedStoresUsable();
}

bool FuzzRegistry(const uint8_t* data, size_t size) {
  WriteFile(kRegistryFileName, data, size);
  Campaign game{};
  LoadPlayerName(game);
  return std::strlen(game.playerName) <= 10;
}

// Whatever the file holds, a loaded place is one the window can take.
bool FuzzWindowFile(const uint8_t* data, size_t size) {
  WriteFile(kWindowFileName, data, size);
  KitWindowPlace place;
  if (!LoadWindowPlace(place)) return true;
  if (place.scale < 0 || place.scale > 16) return false;
  return place.placed || (place.x == 0 && place.y == 0);
}

}  // namespace

bool FuzzStoredFiles(const uint8_t* data, size_t size) {
  if (size == 0) return true;
  BuildCrcTable();
  // Each input starts afresh: no damaged file remembered, none kept aside from the last one.
  ResetStoreGuard();
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(ProgramDir(), ignored)) {
    if (entry.path().filename().string().find(".bad") != std::string::npos) {
      std::filesystem::remove(entry.path(), ignored);
    }
  }
  switch (data[0] % 4) {
    case 0: return FuzzDatabase(data + 1, size - 1);
    case 1: return FuzzBlocks(data + 1, size - 1);
    case 2: return FuzzRegistry(data + 1, size - 1);
    default: return FuzzWindowFile(data + 1, size - 1);
  }
}
