// The stored-record scheme shared by the high scores, the save slots and the settings: one
// fixed-size block of live data kept as a database of three records: a format stamp, the block
// scrambled, and the CRC-32 of the plain block (little-endian). A block is reloaded only when
// its checksum matches; otherwise the caller's defaults stay.
#pragma once

#include <cstdint>
#include <string>

constexpr uint16_t kStampRecord = 1;
constexpr uint16_t kBlockRecord = 2;
constexpr uint16_t kChecksumRecord = 3;
constexpr uint8_t kFormatStamp[4] = {0x02, 0x01, 0x01, 0x00};  // written always, never checked

// Which database a block lives in.
struct StoredFile {
  const char* fileName;      // in the data folder
  const char* databaseName;
  const char* type;          // four characters
  const char* creator;       // four characters
};

constexpr StoredFile kHighScoresFile = {"highscores.pdb", "gzkhighs", "HIGH", "GzKh"};
constexpr StoredFile kSaveSlotsFile = {"saveslots.pdb", "gzksaves", "SAVE", "GzKs"};
constexpr StoredFile kSettingsFile = {"settings.pdb", "gzksets", "SETS", "GzKd"};

// Writes the block's database. The live block is not changed. False when the file could not be
// written (the old file then stays as it was; the failure is reported, see store_guard.h). A
// store that failed to load and is still unchanged is not written (true).
bool SaveStoredBlock(const StoredFile& file, const uint8_t* block, uint32_t size);
// Copies the stored block into `block` when the file is readable, carries the database's type and
// creator, its block record is at least `size` bytes and its checksum matches. Otherwise false,
// and `block` is untouched.
bool LoadStoredBlock(const StoredFile& file, uint8_t* block, uint32_t size);
// The path of a file in the player's data folder (see file_places.h).
std::string StoredFilePath(const char* fileName);
