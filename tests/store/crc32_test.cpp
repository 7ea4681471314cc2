#include "store/crc32.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct CrcCase {
  const char* text;
  uint32_t crc;
};

// Check values of the zlib / PNG CRC-32.
const CrcCase kCrcCases[] = {
    {"", 0x00000000u},
    {"a", 0xE8B7BE43u},
    {"abc", 0x352441C2u},
    {"123456789", 0xCBF43926u},
    {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
};

TEST(Crc32Test, MatchesTheStandardCheckValues) {
  BuildCrcTable();
  for (const CrcCase& c : kCrcCases) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(c.text);
    EXPECT_EQ(Crc32(bytes, std::strlen(c.text)), c.crc) << '"' << c.text << '"';
  }
}

TEST(Crc32Test, CoversEveryByteValue) {
  // Exercises all 256 table entries; the value is zlib's crc32 of bytes 0 to 255.
  BuildCrcTable();
  uint8_t bytes[256];
  for (int i = 0; i < 256; ++i) bytes[i] = static_cast<uint8_t>(i);
  EXPECT_EQ(Crc32(bytes, sizeof(bytes)), 0x29058C73u);
}

}  // namespace
