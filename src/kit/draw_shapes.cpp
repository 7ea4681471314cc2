// Solid shapes: fills, boxes, lines and single pixels. These are always opaque.
#include <algorithm>
#include <cstdint>

#include "kit/kit.h"
#include "kit/target.h"

namespace {
// Fills the part of [left, right) x [top, bottom) inside the clip. Wide integers keep
// coordinates near the int limits from overflowing.
void FillClipped(int64_t left, int64_t top, int64_t right, int64_t bottom, Pixel colour) {
  Surface* target = Drawing.target;
  if (!target) return;
  const Rect& clip = Drawing.clip;
  left = std::max<int64_t>(left, clip.left);
  top = std::max<int64_t>(top, clip.top);
  right = std::min<int64_t>(right, clip.right);
  bottom = std::min<int64_t>(bottom, clip.bottom);
  if (left >= right || top >= bottom) return;
  for (int64_t y = top; y < bottom; ++y) {
    Pixel* row = SurfaceRow(target, static_cast<int>(y));
    std::fill(row + left, row + right, colour);
  }
}
}  // namespace

void FillSurface(Pixel colour) {
  if (!Drawing.target) return;
  FillClipped(0, 0, Drawing.target->width, Drawing.target->height, colour);
}

void FillBox(const Rect& box, Pixel colour) {
  FillClipped(box.left, box.top, box.right, box.bottom, colour);
}

// Four lines as the handheld kit drew them: top and bottom run from column left to right - 1,
// left and right from row top to bottom - 1. So the box covers columns left..right and rows
// top..bottom inclusive, except the one corner pixel (right, bottom).
void FrameBox(const Rect& box, Pixel colour) {
  const int64_t width = int64_t{box.right} - box.left;
  const int64_t height = int64_t{box.bottom} - box.top;
  FillClipped(box.left, box.top, box.left + width, int64_t{box.top} + 1, colour);
  FillClipped(box.left, box.bottom, box.left + width, int64_t{box.bottom} + 1, colour);
  FillClipped(box.left, box.top, int64_t{box.left} + 1, box.top + height, colour);
  FillClipped(box.right, box.top, int64_t{box.right} + 1, box.top + height, colour);
}

void HLine(int x, int y, int length, Pixel colour) {
  FillClipped(x, y, int64_t{x} + length, int64_t{y} + 1, colour);
}

void VLine(int x, int y, int length, Pixel colour) {
  FillClipped(x, y, int64_t{x} + 1, int64_t{y} + length, colour);
}

void PutPixel(int x, int y, Pixel colour) {
  FillClipped(x, y, int64_t{x} + 1, int64_t{y} + 1, colour);
}
