// A picture turned about its centre, drawn by inverse mapping with nearest neighbour.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kit/kit.h"
#include "kit/target.h"

// The picture's centre (width / 2, height / 2) lands on the point (cx, cy). A picture pixel at
// offset (u, v) from the centre appears at (u cos + v sin, -u sin + v cos): with y pointing down
// that turns it counter-clockwise on screen for a positive angle. Each target pixel's centre is
// mapped back through the inverse to find the picture pixel it shows.
void DrawSurfaceRotated(int cx, int cy, float angle, const Surface* surface) {
  Surface* target = Drawing.target;
  if (!target || !surface || !surface->pixels) return;
  const double c = std::cos(static_cast<double>(angle));
  const double s = std::sin(static_cast<double>(angle));
  if (!std::isfinite(c) || !std::isfinite(s)) return;

  const double halfWidth = surface->width / 2.0;
  const double halfHeight = surface->height / 2.0;
  // Every turned pixel lies within the half-diagonal of the centre.
  const int64_t reach = static_cast<int64_t>(std::ceil(std::hypot(halfWidth, halfHeight))) + 1;
  const Rect& clip = Drawing.clip;
  const int64_t left = std::max<int64_t>(int64_t{cx} - reach, clip.left);
  const int64_t top = std::max<int64_t>(int64_t{cy} - reach, clip.top);
  const int64_t right = std::min<int64_t>(int64_t{cx} + reach, clip.right);
  const int64_t bottom = std::min<int64_t>(int64_t{cy} + reach, clip.bottom);
  const int alpha = Drawing.alpha;

  for (int64_t y = top; y < bottom; ++y) {
    const double dy = static_cast<double>(y - cy) + 0.5;
    Pixel* to = SurfaceRow(target, static_cast<int>(y));
    for (int64_t x = left; x < right; ++x) {
      const double dx = static_cast<double>(x - cx) + 0.5;
      const double u = dx * c - dy * s + halfWidth;
      const double v = dx * s + dy * c + halfHeight;
      if (!(u >= 0.0 && u < surface->width && v >= 0.0 && v < surface->height)) continue;
      const Pixel* from = SurfaceRow(surface, static_cast<int>(v));
      PlotSurfacePixel(to + x, from[static_cast<int>(u)], *surface, alpha);
    }
  }
}
