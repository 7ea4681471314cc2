// Copies of pictures onto the target: plain (with colour key and alpha) and scaled.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "kit/kit.h"
#include "kit/target.h"

namespace {
struct Span {
  int64_t left, top, right, bottom;
};

Span SourceOf(const Surface& surface, const Rect* source) {
  if (!source) return Span{0, 0, surface.width, surface.height};
  return Span{source->left, source->top, source->right, source->bottom};
}
}  // namespace

void DrawSurface(int x, int y, const Surface* surface, const Rect* source) {
  Surface* target = Drawing.target;
  if (!target || !surface || !surface->pixels) return;
  const Span wanted = SourceOf(*surface, source);
  // The wanted rectangle's top-left lands on (x, y); only pixels that exist are drawn.
  int64_t srcLeft = std::max<int64_t>(wanted.left, 0);
  int64_t srcTop = std::max<int64_t>(wanted.top, 0);
  const int64_t srcRight = std::min<int64_t>(wanted.right, surface->width);
  const int64_t srcBottom = std::min<int64_t>(wanted.bottom, surface->height);
  int64_t destLeft = x + (srcLeft - wanted.left);
  int64_t destTop = y + (srcTop - wanted.top);
  int64_t destRight = destLeft + (srcRight - srcLeft);
  int64_t destBottom = destTop + (srcBottom - srcTop);

  const Rect& clip = Drawing.clip;
  if (destLeft < clip.left) {
    srcLeft += clip.left - destLeft;
    destLeft = clip.left;
  }
  if (destTop < clip.top) {
    srcTop += clip.top - destTop;
    destTop = clip.top;
  }
  destRight = std::min<int64_t>(destRight, clip.right);
  destBottom = std::min<int64_t>(destBottom, clip.bottom);
  if (destLeft >= destRight || destTop >= destBottom) return;

  const int width = static_cast<int>(destRight - destLeft);
  const int height = static_cast<int>(destBottom - destTop);
  const int sx = static_cast<int>(srcLeft), sy = static_cast<int>(srcTop);
  const int dx = static_cast<int>(destLeft), dy = static_cast<int>(destTop);
  const int alpha = Drawing.alpha;

  // A picture drawn onto itself: walk rows and pixels away from the side being overwritten.
  const bool sameSurface = surface == target;
  const bool rowsUpward = sameSurface && dy > sy;
  const bool pixelsLeftward = sameSurface && dy == sy && dx > sx;
  for (int i = 0; i < height; ++i) {
    const int row = rowsUpward ? height - 1 - i : i;
    const Pixel* from = SurfaceRow(surface, sy + row) + sx;
    Pixel* to = SurfaceRow(target, dy + row) + dx;
    if (!surface->hasColorKey && alpha >= 252) {
      std::memmove(to, from, static_cast<size_t>(width) * sizeof(Pixel));
      continue;
    }
    for (int j = 0; j < width; ++j) {
      const int col = pixelsLeftward ? width - 1 - j : j;
      PlotSurfacePixel(to + col, from[col], *surface, alpha);
    }
  }
}

// Nearest neighbour: each target pixel takes the source pixel under its centre. Samples that
// fall outside the picture (a source rectangle reaching past its edges) are not drawn.
void DrawSurfaceScaled(const Rect& dest, const Surface* surface, const Rect* source) {
  Surface* target = Drawing.target;
  if (!target || !surface || !surface->pixels) return;
  const Span wanted = SourceOf(*surface, source);
  const int64_t srcWidth = wanted.right - wanted.left;
  const int64_t srcHeight = wanted.bottom - wanted.top;
  const int64_t destWidth = int64_t{dest.right} - dest.left;
  const int64_t destHeight = int64_t{dest.bottom} - dest.top;
  if (srcWidth <= 0 || srcHeight <= 0 || destWidth <= 0 || destHeight <= 0) return;

  const Rect& clip = Drawing.clip;
  const int64_t left = std::max<int64_t>(dest.left, clip.left);
  const int64_t top = std::max<int64_t>(dest.top, clip.top);
  const int64_t right = std::min<int64_t>(dest.right, clip.right);
  const int64_t bottom = std::min<int64_t>(dest.bottom, clip.bottom);
  const int alpha = Drawing.alpha;
  // Both factors of each product stay below 2^34, so 128 bits never overflow.
  using Wide = __int128;
  for (int64_t y = top; y < bottom; ++y) {
    const int64_t v =
        wanted.top + static_cast<int64_t>((Wide{2 * (y - dest.top) + 1} * srcHeight) / (2 * destHeight));
    if (v < 0 || v >= surface->height) continue;
    const Pixel* from = SurfaceRow(surface, static_cast<int>(v));
    Pixel* to = SurfaceRow(target, static_cast<int>(y));
    for (int64_t x = left; x < right; ++x) {
      const int64_t u =
          wanted.left + static_cast<int64_t>((Wide{2 * (x - dest.left) + 1} * srcWidth) / (2 * destWidth));
      if (u < 0 || u >= surface->width) continue;
      PlotSurfacePixel(to + x, from[u], *surface, alpha);
    }
  }
}
