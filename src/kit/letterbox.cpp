// Whole-factor scaling and letterboxing of the logical screen in a window.
#include "kit/letterbox.h"

#include <algorithm>
#include <cstdint>

int DefaultWindowScale(int usableWidth, int usableHeight, int logicalWidth, int logicalHeight) {
  if (logicalWidth <= 0 || logicalHeight <= 0) return 1;
  // Example: 1920 x 1040 usable for 240 x 320 gives min(8, 3) = 3; the clamp keeps the result in
  // 1-64 even for a desktop smaller than the screen.
  const int64_t scale = std::min(int64_t{usableWidth} / logicalWidth, int64_t{usableHeight} / logicalHeight);
  return static_cast<int>(std::clamp<int64_t>(scale, 1, 64));
}

int NewWindowScale(int asked, int lastRun, int fits) {
  const int wanted = asked > 0 ? asked : lastRun;
  // An unknown desktop puts no cap on the wanted factor.
  if (fits <= 0) return wanted > 0 ? wanted : 2;
  return wanted > 0 ? std::min(wanted, fits) : fits;
}

Rect FitLetterbox(int outWidth, int outHeight, int logicalWidth, int logicalHeight) {
  if (outWidth <= 0 || outHeight <= 0 || logicalWidth <= 0 || logicalHeight <= 0) return Rect{};
  int64_t width, height;
  // Example: an 800 x 600 output for 240 x 320 gives min(3, 1) = 1, a 240 x 320 picture at (280,
  // 140).
  const int scale = std::min(outWidth / logicalWidth, outHeight / logicalHeight);
  if (scale >= 1) {
    width = int64_t{logicalWidth} * scale;
    height = int64_t{logicalHeight} * scale;
  } else if (int64_t{outWidth} * logicalHeight <= int64_t{outHeight} * logicalWidth) {
    width = outWidth;
    height = std::max<int64_t>(1, int64_t{outWidth} * logicalHeight / logicalWidth);
  } else {
    height = outHeight;
    width = std::max<int64_t>(1, int64_t{outHeight} * logicalWidth / logicalHeight);
  }
  const int left = static_cast<int>((outWidth - width) / 2);
  const int top = static_cast<int>((outHeight - height) / 2);
  return Rect{left, top, left + static_cast<int>(width), top + static_cast<int>(height)};
}

void OutputToLogical(const Rect& picture, int logicalWidth, int logicalHeight, int x, int y,
                     int& logicalX, int& logicalY) {
  // A picture with no width or height counts as 1 wide or high, so the divisions below never
  // divide by zero.
  const int64_t width = std::max(1, picture.right - picture.left);
  const int64_t height = std::max(1, picture.bottom - picture.top);
  const int64_t lx = (int64_t{x} - picture.left) * logicalWidth;
  const int64_t ly = (int64_t{y} - picture.top) * logicalHeight;
  // Offset within the picture times logical size over picture size: picture left 120, width 720, x
  // 420 gives 300 * 240 / 720 = 100.
  logicalX = static_cast<int>(std::clamp<int64_t>(lx / width, 0, std::max(0, logicalWidth - 1)));
  logicalY = static_cast<int>(std::clamp<int64_t>(ly / height, 0, std::max(0, logicalHeight - 1)));
}
