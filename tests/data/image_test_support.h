// Small helpers shared by the picture decoder tests.
#pragma once

#include <memory>
#include <vector>

#include "data/image.h"
#include "kit/kit.h"

// Lets unique_ptr release decoder surfaces through FreeSurface, so each test frees what DecodeGif,
// DecodeJpeg and DecodeImage return, even when an ASSERT leaves early.
struct SurfaceDeleter {
  void operator()(Surface* surface) const { FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<Surface, SurfaceDeleter>;

inline SurfacePtr DecodeGifBytes(const std::vector<uint8_t>& file) {
  return SurfacePtr(DecodeGif(file.data(), file.size()));
}
inline SurfacePtr DecodeJpegBytes(const std::vector<uint8_t>& file) {
  return SurfacePtr(DecodeJpeg(file.data(), file.size()));
}
inline SurfacePtr DecodeImageBytes(const std::vector<uint8_t>& file) {
  return SurfacePtr(DecodeImage(file.data(), file.size()));
}

// Reads one pixel through SurfaceRow; x and y must lie inside the surface, as nothing checks them.
inline Pixel PixelAt(const Surface* surface, int x, int y) { return SurfaceRow(surface, y)[x]; }
