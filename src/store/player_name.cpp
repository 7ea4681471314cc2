#include "store/player_name.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "cave/game_state.h"
#include "data/regular_file.h"
#include "store/byte_order.h"
#include "store/store_guard.h"
#include "store/stored_block.h"

namespace {

static_assert(sizeof(Campaign::playerName) == kPlayerNameBytes);

constexpr size_t kKeySize = 28;    // the key path and its terminator
constexpr size_t kValueNameSize = 13;
constexpr size_t kValueSize = kValueNameSize + 4 + 4 + kPlayerNameBytes;
constexpr size_t kFileSize = kKeySize + kValueSize;
constexpr size_t kMaxNameLength = 10;
static_assert(std::char_traits<char>::length(kPlayerNameKey) + 1 == kKeySize);
static_assert(std::char_traits<char>::length(kPlayerNameValue) + 1 == kValueNameSize);

// The whole file as read; `size` is how much of it there was (a larger file reads as damaged).
struct RegistryFile {
  uint8_t bytes[kFileSize + 1];
  size_t size;
};

bool ReadRegistryFile(RegistryFile& file) {
  FILE* stream = OpenRegularFile(StoredFilePath(kRegistryFileName).c_str());
  if (stream == nullptr) return false;
  file.size = std::fread(file.bytes, 1, sizeof(file.bytes), stream);
  std::fclose(stream);
  return true;
}

// `quiet`: the start-up makes the file on its own account; only a name the player confirmed is
// a save to report.
bool WriteRegistry(const uint8_t* bytes, size_t size, bool quiet) {
  return WriteStoredFile(StoredFilePath(kRegistryFileName).c_str(), bytes, size, quiet);
}

bool WriteRegistryFile(const uint8_t* name, bool quiet) {
  uint8_t bytes[kFileSize];
  std::memcpy(bytes, kPlayerNameKey, kKeySize);
  uint8_t* value = bytes + kKeySize;
  std::memcpy(value, kPlayerNameValue, kValueNameSize);
  PutLittle32(value + kValueNameSize, kRegistryStringType);
  PutLittle32(value + kValueNameSize + 4, kPlayerNameBytes);
  std::memcpy(value + kValueNameSize + 8, name, kPlayerNameBytes);
  return WriteRegistry(bytes, sizeof(bytes), quiet);
}

bool WriteKeyOnly() { return WriteRegistry(reinterpret_cast<const uint8_t*>(kPlayerNameKey), kKeySize, true); }

bool HoldsKey(const RegistryFile& file) {
  return file.size >= kKeySize && std::memcmp(file.bytes, kPlayerNameKey, kKeySize) == 0;
}

// The stored name, when the file holds the value exactly as we write it.
bool ReadNameValue(const RegistryFile& file, char* name) {
  if (!HoldsKey(file) || file.size != kFileSize) return false;
  const uint8_t* value = file.bytes + kKeySize;
  if (std::memcmp(value, kPlayerNameValue, kValueNameSize) != 0) return false;
  if (GetLittle32(value + kValueNameSize) != kRegistryStringType) return false;
  if (GetLittle32(value + kValueNameSize + 4) != kPlayerNameBytes) return false;
  const uint8_t* data = value + kValueNameSize + 8;
  if (std::memchr(data, 0, kPlayerNameBytes) == nullptr) return false;
  std::memcpy(name, data, kPlayerNameBytes);
  return true;
}

}  // namespace

void LoadPlayerName(Campaign& game) {
  std::memset(game.playerName, 0, sizeof(game.playerName));
  RegistryFile file{};
  const bool exists = ReadRegistryFile(file);
  char name[kPlayerNameBytes];
  const bool named = exists && ReadNameValue(file, name);
  const bool keyOnly = exists && file.size == kKeySize && HoldsKey(file);
  // Anything else in the file's place is damaged: it is kept aside, and the key made anew.
  const std::string path = StoredFilePath(kRegistryFileName);
  const bool damaged = !named && !keyOnly && PathExists(path.c_str());
  NoteStoreLoad(path.c_str(), damaged || exists, !damaged, 0);
  if ((!exists || damaged) && !WriteKeyOnly()) return;  // no key: the name stays empty

  if (named) {
    std::memcpy(game.playerName, name, kPlayerNameBytes);
    game.playerName[kMaxNameLength] = 0;
    return;
  }
  WriteRegistryFile(reinterpret_cast<const uint8_t*>(game.playerName), true);
}

void SavePlayerName(const Campaign& game) {
  RegistryFile file{};
  if (!ReadRegistryFile(file)) return;  // no key: nothing is saved
  WriteRegistryFile(reinterpret_cast<const uint8_t*>(game.playerName), false);
}

bool IsStandInName(const char* name) {
  return std::strcmp(name, "TOBIN") == 0 || std::strcmp(name, "JUNIPER") == 0;
}
