#include "store/player_name.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "cave/game_state.h"
#include "store/byte_order.h"
#include "store/file_replace.h"
#include "store/stored_block.h"

namespace {

static_assert(sizeof(GameState::playerName) == kPlayerNameBytes);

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
  FILE* stream = std::fopen(StoredFilePath(kRegistryFileName).c_str(), "rb");
  if (stream == nullptr) return false;
  struct stat info;
  const bool regular = fstat(fileno(stream), &info) == 0 && S_ISREG(info.st_mode);
  file.size = regular ? std::fread(file.bytes, 1, sizeof(file.bytes), stream) : 0;
  std::fclose(stream);
  return regular;
}

bool WriteRegistryFile(const uint8_t* name) {
  uint8_t bytes[kFileSize];
  std::memcpy(bytes, kPlayerNameKey, kKeySize);
  uint8_t* value = bytes + kKeySize;
  std::memcpy(value, kPlayerNameValue, kValueNameSize);
  PutLittle32(value + kValueNameSize, kRegistryStringType);
  PutLittle32(value + kValueNameSize + 4, kPlayerNameBytes);
  std::memcpy(value + kValueNameSize + 8, name, kPlayerNameBytes);
  return ReplaceFileContents(StoredFilePath(kRegistryFileName).c_str(), bytes, sizeof(bytes));
}

bool WriteKeyOnly() {
  return ReplaceFileContents(StoredFilePath(kRegistryFileName).c_str(),
                             reinterpret_cast<const uint8_t*>(kPlayerNameKey), kKeySize);
}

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

void LoadPlayerName() {
  std::memset(Game.playerName, 0, sizeof(Game.playerName));
  RegistryFile file{};
  const bool exists = ReadRegistryFile(file);
  if (!exists && !WriteKeyOnly()) return;  // the key cannot be created: the name stays empty

  char name[kPlayerNameBytes];
  if (exists && ReadNameValue(file, name)) {
    std::memcpy(Game.playerName, name, kPlayerNameBytes);
    Game.playerName[kMaxNameLength] = 0;
    return;
  }
  WriteRegistryFile(reinterpret_cast<const uint8_t*>(Game.playerName));
}

void SavePlayerName() {
  RegistryFile file{};
  if (!ReadRegistryFile(file)) return;  // no key: nothing is saved
  WriteRegistryFile(reinterpret_cast<const uint8_t*>(Game.playerName));
}

bool IsStandInName(const char* name) {
  return std::strcmp(name, "TOBIN") == 0 || std::strcmp(name, "JUNIPER") == 0;
}
