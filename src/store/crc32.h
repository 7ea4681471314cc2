// The CRC-32 that checks every stored block: the reflected 0xEDB88320 form used by zlib and PNG
// ("123456789" gives 0xCBF43926).
#pragma once

#include <cstddef>
#include <cstdint>

// Builds the 256-entry table; called once at start-up before any stored block is loaded or saved.
// Crc32 builds it on first use as well, so a forgotten call costs nothing but a little time.
void BuildCrcTable();
uint32_t Crc32(const uint8_t* bytes, size_t length);
