// Hit tests, outlined text buttons and the menu backdrop.
#include <cstring>

#include "audio/sound.h"
#include "screens/dialogs.h"
#include "screens/screen.h"
#include "view/text.h"
#include "view/view_state.h"

namespace {

constexpr int kClickSound = 25;
constexpr int kButtonHeight = 20;
constexpr int kHeaderVariants = 7;

// A null label counts as length 0, so its button is just the empty outline.
int LabelLength(const char* text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

}  // namespace

// The right and bottom edges are excluded. The click sound plays only on a hit, and only when
// click is set.
bool InRect(int left, int top, int right, int bottom, int px, int py, bool click) {
  const bool inside = left <= px && px < right && top <= py && py < bottom;
  if (inside && click) PlaySound(kClickSound);
  return inside;
}

void DrawButton(int x, int y, const char* text, bool highlighted) {
  // Each letter is 7 pixels wide. For "Ok", w is 14 and the right outline sits at x + 22.
  const int w = 7 * LabelLength(text);
  const int right = x + w + 8;
  if (highlighted) FillBox(Rect{x, y, right, y + kButtonHeight}, kButtonHighlight);
  if (text) DrawText(text, x + 4, y + 4, 0);
  VLine(x, y + 2, 16, kOutlineColour);
  VLine(right, y + 2, 16, kOutlineColour);
  HLine(x + 2, y, w + 5, kOutlineColour);
  HLine(x + 2, y + kButtonHeight, w + 5, kOutlineColour);
  // Rounded corners: one pixel in from each end of the lines.
  PutPixel(x + 1, y + 1, kOutlineColour);
  PutPixel(x + 1, y + 19, kOutlineColour);
  PutPixel(right - 1, y + 1, kOutlineColour);
  PutPixel(right - 1, y + 19, kOutlineColour);
}

// The touch box is 2 pixels wider than the drawn outline: for "Ok" it spans x to x + 24, while the
// outline ends at x + 22.
Rect ButtonBox(int x, int y, const char* text) { return Rect{x, y, x + 7 * LabelLength(text) + 10, y + kButtonHeight}; }

bool ButtonHit(int x, int y, const char* text, int px, int py) {
  const Rect box = ButtonBox(x, y, text);
  return InRect(box.left, box.top, box.right, box.bottom, px, py, true);
}

void DrawHeader(int variant) {
  // kCurrentHeader selects the current HeaderVariant, and any value out of range falls back to
  // variant 0.
  int v = variant == kCurrentHeader ? HeaderVariant : variant;
  if (v < 0 || v >= kHeaderVariants) v = 0;  // there are only seven backdrops
  // Each variant stores two side images, the left one at kPictureHeaderSides + 2v and the right
  // one just after it. All variants share one middle image.
  DrawSurface(0, 0, Images[kPictureHeaderSides + 2 * v]);
  DrawSurface(40, 0, Images[kPictureHeaderMiddle]);
  DrawSurface(200, 0, Images[kPictureHeaderSides + 2 * v + 1]);
}
