// Allocation of 16-bit pictures. Rows are packed (pitch = width * 2) and start zeroed.
#include <cstdlib>
#include <new>

#include "kit/kit.h"
#include "kit/target.h"

namespace {
// Keeps width * height * 2 far from int overflow; the biggest picture of the game is 320 x 320.
constexpr int kMaxSide = 8192;
}  // namespace

Surface* NewSurface(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
  auto* surface = new (std::nothrow) Surface;
  if (!surface) return nullptr;
  surface->pixels = static_cast<Pixel*>(std::calloc(static_cast<size_t>(width) * height, sizeof(Pixel)));
  if (!surface->pixels) {
    delete surface;
    return nullptr;
  }
  surface->width = width;
  surface->height = height;
  surface->pitch = width * static_cast<int>(sizeof(Pixel));
  return surface;
}

void FreeSurface(Surface* surface) {
  if (!surface) return;
  KitForgetSurface(surface);
  std::free(surface->pixels);
  delete surface;
}

void SetColorKey(Surface* surface, Pixel key) {
  if (!surface) return;
  surface->hasColorKey = true;
  surface->colorKey = key;
}
