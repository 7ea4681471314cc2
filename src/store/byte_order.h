// Numbers in a fixed byte order, whatever the host's: the database headers are big-endian, the
// checksums little-endian.
#pragma once

#include <cstdint>

// Writes and reads 16- and 32-bit unsigned numbers at a byte pointer, most significant byte first
// for the big forms and least first for the little one, by shifting each byte into place.
inline void PutBig16(uint8_t* out, uint16_t value) {
  out[0] = static_cast<uint8_t>(value >> 8);
  out[1] = static_cast<uint8_t>(value);
}

inline void PutBig32(uint8_t* out, uint32_t value) {
  out[0] = static_cast<uint8_t>(value >> 24);
  out[1] = static_cast<uint8_t>(value >> 16);
  out[2] = static_cast<uint8_t>(value >> 8);
  out[3] = static_cast<uint8_t>(value);
}

// Promotion to int suffices here: the largest result, 0xFF << 8 | 0xFF, is 65535.
inline uint16_t GetBig16(const uint8_t* in) { return static_cast<uint16_t>((in[0] << 8) | in[1]); }

// Each byte is widened to uint32_t first, so a top byte of 0x80 or more shifted by 24 cannot
// overflow int.
inline uint32_t GetBig32(const uint8_t* in) {
  return (uint32_t{in[0]} << 24) | (uint32_t{in[1]} << 16) | (uint32_t{in[2]} << 8) | in[3];
}

// For 0x12345678 this writes 78 56 34 12, where PutBig32 writes 12 34 56 78.
inline void PutLittle32(uint8_t* out, uint32_t value) {
  out[0] = static_cast<uint8_t>(value);
  out[1] = static_cast<uint8_t>(value >> 8);
  out[2] = static_cast<uint8_t>(value >> 16);
  out[3] = static_cast<uint8_t>(value >> 24);
}

inline uint32_t GetLittle32(const uint8_t* in) {
  return in[0] | (uint32_t{in[1]} << 8) | (uint32_t{in[2]} << 16) | (uint32_t{in[3]} << 24);
}
