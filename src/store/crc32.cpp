#include "store/crc32.h"

namespace {

uint32_t crcTable[256];
bool crcTableBuilt = false;

uint32_t ReverseBits(uint32_t value, int bits) {
  uint32_t reversed = 0;
  for (int i = 0; i < bits; ++i) {
    reversed = (reversed << 1) | (value & 1);
    value >>= 1;
  }
  return reversed;
}

}  // namespace

// Each entry is computed MSB-first with the plain polynomial 0x04C11DB7 on the bit-reversed byte
// and reversed back, which gives the usual reflected table of 0xEDB88320.
void BuildCrcTable() {
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t value = ReverseBits(i, 8) << 24;
    for (int bit = 0; bit < 8; ++bit) {
      const bool topBit = (value & 0x80000000u) != 0;
      value <<= 1;
      if (topBit) value ^= 0x04C11DB7u;
    }
    crcTable[i] = ReverseBits(value, 32);
  }
  crcTableBuilt = true;
}

uint32_t Crc32(const uint8_t* bytes, size_t length) {
  if (!crcTableBuilt) BuildCrcTable();
  uint32_t value = 0xFFFFFFFFu;
  for (size_t i = 0; i < length; ++i) value = crcTable[(value ^ bytes[i]) & 0xFF] ^ (value >> 8);
  return ~value;
}
