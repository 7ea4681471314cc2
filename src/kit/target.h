// Inside the kit: the drawing state every drawing operation shares (target, clip, alpha),
// and the hooks the loop and the surface allocator use to keep it pointing at live surfaces.
#pragma once

#include "kit/kit.h"

// Where the drawing operations draw. The clip always lies inside the target (empty when there
// is no target), so an operation that stays inside the clip never leaves the target's pixels.
struct DrawState {
  Surface* backBuffer = nullptr;
  Surface* target = nullptr;
  Rect clip;
  int alpha = 255;
};
extern DrawState Drawing;

// Called by the loop once it has made the back buffer (nullptr when it is released); the back
// buffer becomes the target when no other target is selected.
void KitSetBackBuffer(Surface* backBuffer);
// Called when a surface is freed, so the target never points at released memory.
void KitForgetSurface(const Surface* surface);

// Writes one pixel of a picture: skipped when it is the picture's colour key, else blended.
inline void PlotSurfacePixel(Pixel* dest, Pixel source, const Surface& from, int alpha) {
  if (from.hasColorKey && source == from.colorKey) return;
  *dest = alpha >= 252 ? source : BlendPixel(source, *dest, alpha);
}
