// Pictures of the data pack: GIF through our own decoder, JPEG through libjpeg.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kit/kit.h"

// RGB 888 to 565 by dropping the low bits.
constexpr Pixel ColourFrom888(int r, int g, int b) {
  return static_cast<Pixel>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// A new surface for entry `entry` of the pack's pictures, or nullptr.
Surface* LoadPackImage(int entry);
// GIF when the bytes start "GIF87a" or "GIF89a", JPEG otherwise. nullptr when undecodable.
Surface* DecodeImage(const uint8_t* bytes, size_t length);
Surface* DecodeGif(const uint8_t* bytes, size_t length);
Surface* DecodeJpeg(const uint8_t* bytes, size_t length);
