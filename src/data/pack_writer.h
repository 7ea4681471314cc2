// Writes a data pack in the format the pack reader expects; used by the pack builder and tests.
#pragma once

#include <cstdint>
#include <vector>

// Writes `entries` as a pack at `path`: the plain entry count, the scrambled size table, the
// scrambled entries. The file is written beside `path` and renamed into place, so a reader
// never sees half a pack. False when an entry is too large or the file cannot be written.
bool WritePack(const char* path, const std::vector<std::vector<uint8_t>>& entries);
