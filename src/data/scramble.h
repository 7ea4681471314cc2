// The one-byte XOR that hides the data pack and the stored blocks. The pack builder, the pack
// reader and the record databases all use this one key.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint8_t kScrambleKey = 0xA7;

// Applying it twice gives back the input, so it scrambles too.
inline void Unscramble(uint8_t* buffer, size_t length) {
  for (size_t i = 0; i < length; ++i) buffer[i] ^= kScrambleKey;
}
