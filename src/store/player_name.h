// The player's name, kept apart from the stored blocks in a small registry file of ours,
// "registry.dat" in the data folder, which stands in for the device registry key
// "SOFTWARE\Korvane\DelversV10" and its value "szPlayerName" (the 16 raw bytes of the name).
//
// File layout (numbers little-endian):
//   key path, NUL-terminated            "SOFTWARE\Korvane\DelversV10"
//   then, when the value exists:
//     value name, NUL-terminated        "szPlayerName"
//     type, 4 bytes                     1 (a string value)
//     data length, 4 bytes              16
//     data                              the 16 bytes of Campaign::playerName, unconverted
// A file holding only the key path is a key without the value. Any other file that does not hold
// the value exactly as written here is damaged: it is set aside as registry.dat.bad (see
// store_guard.h) and the key is made anew.
#pragma once

#include <cstdint>

struct Campaign;

constexpr const char* kRegistryFileName = "registry.dat";
constexpr const char* kPlayerNameKey = "SOFTWARE\\Korvane\\DelversV10";
constexpr const char* kPlayerNameValue = "szPlayerName";
constexpr uint32_t kRegistryStringType = 1;
constexpr uint32_t kPlayerNameBytes = 16;

// At start-up: creates the key if missing, clears the game's playerName, and reads the stored
// name into it. When the value is missing or cannot be read (the wrong type or length, or a name
// without its terminator), the empty name is written as the value. When the key cannot be
// created, nothing is stored and the name stays empty. A name longer than 10 characters is cut.
void LoadPlayerName(Campaign& game);
// Writes the game's playerName as the value, when the key exists; silently nothing otherwise.
void SavePlayerName(const Campaign& game);
// True for "TOBIN" and "JUNIPER", the names a game takes when the player gave none; the name
// screen does not save those.
bool IsStandInName(const char* name);
