// libFuzzer target: any bytes as a picture of the data pack. DecodeImage sends GIF signatures to
// our own decoder and everything else to libjpeg. Neither may read or write out of bounds, and a
// picture either decoder returns has a size the game can draw.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "data/image.h"
#include "kit/kit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Surface* surface = DecodeImage(data, size);
  if (surface == nullptr) return 0;
  if (surface->width <= 0 || surface->height <= 0 || surface->width > 4096 || surface->height > 4096) abort();
  // Reading every pixel lets the sanitizers check the whole surface the decoder handed back.
  Pixel mix = 0;
  for (int y = 0; y < surface->height; ++y) {
    const Pixel* row = SurfaceRow(surface, y);
    for (int x = 0; x < surface->width; ++x) mix ^= row[x];
  }
  volatile Pixel sink = mix;
  (void)sink;
  FreeSurface(surface);
  return 0;
}
