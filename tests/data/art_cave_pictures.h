// The cave pictures (images 10 to 562) of the built data pack, decoded once by the game's decoder.
#pragma once

#include <cstdint>

#include "data/image_test_support.h"

constexpr int kFirstCavePicture = 10;
constexpr int kLastCavePicture = 562;
constexpr Pixel kKey565 = 0xF81F;

// Picture `image` of the built pack, or nullptr when it is missing or does not decode.
const Surface* BuiltCavePicture(int image);

struct Colour8 {
  int r, g, b;
};
// The 8-bit approximation of a 565 pixel.
inline Colour8 ColourOf(Pixel p) { return {((p >> 11) & 31) << 3, ((p >> 5) & 63) << 2, (p & 31) << 3}; }
// Sum of the absolute channel differences.
inline int Distance(Pixel a, Pixel b) {
  Colour8 x = ColourOf(a), y = ColourOf(b);
  int d = x.r - y.r;
  int e = x.g - y.g;
  int f = x.b - y.b;
  return (d < 0 ? -d : d) + (e < 0 ? -e : e) + (f < 0 ? -f : f);
}
