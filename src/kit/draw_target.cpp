// The drawing target, its clip rectangle and the blend level shared by all drawing operations.
#include <algorithm>

#include "kit/kit.h"
#include "kit/target.h"

// Every drawing call reads and writes this one state: the target, its clip, the back buffer and
// the alpha level.
DrawState Drawing;

namespace {
// A missing surface gives the empty rectangle, so a clip built from it lets nothing through.
Rect WholeOf(const Surface* surface) {
  if (!surface) return Rect{};
  return Rect{0, 0, surface->width, surface->height};
}
}  // namespace

void SelectTarget(Surface* target) {
  Drawing.target = target ? target : Drawing.backBuffer;
  Drawing.clip = WholeOf(Drawing.target);
}

Surface* CurrentTarget() { return Drawing.target; }

void SetClip(const Rect& clip) {
  const Rect whole = WholeOf(Drawing.target);
  Rect narrowed{std::max(clip.left, whole.left), std::max(clip.top, whole.top),
                std::min(clip.right, whole.right), std::min(clip.bottom, whole.bottom)};
  // A clip wholly outside the target narrows to left above right; pulling right onto left keeps it
  // empty rather than inverted, e.g. left 300 on a 240-wide target gives left 300, right 240, then
  // right 300.
  if (narrowed.right < narrowed.left) narrowed.right = narrowed.left;
  if (narrowed.bottom < narrowed.top) narrowed.bottom = narrowed.top;
  Drawing.clip = narrowed;
}

Surface* ScreenSurface() {
  SelectTarget(nullptr);
  return Drawing.backBuffer;
}

void KitSetBackBuffer(Surface* backBuffer) {
  // Taken before the back buffer is replaced, since the old pointer is needed for the comparison.
  const bool targetWasBackBuffer = Drawing.target == nullptr || Drawing.target == Drawing.backBuffer;
  Drawing.backBuffer = backBuffer;
  if (targetWasBackBuffer) SelectTarget(nullptr);
}

void KitForgetSurface(const Surface* surface) {
  if (!surface) return;
  if (surface == Drawing.backBuffer) Drawing.backBuffer = nullptr;
  // When the forgotten surface was also the back buffer, that is already cleared, so the target
  // ends up null.
  if (surface == Drawing.target) SelectTarget(nullptr);
}

void SetAlpha(int alpha) { Drawing.alpha = std::clamp(alpha, 0, 255); }

// Red and blue have five bits and blend in 32 steps, green six bits in 64 steps.
Pixel BlendPixel(Pixel source, Pixel dest, int alpha) {
  // From 252 up the weights would be 31 of 32 and 63 of 64, never full, so these levels are made
  // opaque here; alpha 128 gives weights 16 and 32, an even mix.
  if (alpha >= 252) return source;
  if (alpha <= 0) return dest;
  const int w5 = alpha >> 3;
  const int w6 = alpha >> 2;
  // Example: source red 31, dest red 0, alpha 128 gives (31 * 16) >> 5 = 15.
  const int r = (((source >> 11) & 31) * w5 + ((dest >> 11) & 31) * (32 - w5)) >> 5;
  const int g = (((source >> 5) & 63) * w6 + ((dest >> 5) & 63) * (64 - w6)) >> 6;
  const int b = ((source & 31) * w5 + (dest & 31) * (32 - w5)) >> 5;
  return static_cast<Pixel>((r << 11) | (g << 5) | b);
}
