// Drawing texts glyph by glyph from the sheets, with small element pictures inside them.
#include <algorithm>
#include <cstring>

#include "kit/kit.h"
#include "view/element_images.h"
#include "view/text.h"
#include "view/view_state.h"

namespace {

constexpr int kGlyphsPerRow = 16;
constexpr int kMaxTextElement = 44;  // higher element numbers in a text show element 44
constexpr int kSmallCellWidth = 6;
constexpr int kSmallCellHeight = 8;

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Characters without a glyph: controls, the space and every byte of 128 or more.
bool HasGlyph(unsigned char c) { return c > 32 && c < 128; }

// The sheet cell of character c (33 to 127): cell c - 32, 16 to a row.
Rect GlyphCell(unsigned char c, int cellWidth, int cellHeight) {
  const int cell = c - 32;
  const int left = (cell % kGlyphsPerRow) * cellWidth;
  const int top = (cell / kGlyphsPerRow) * cellHeight;
  return Rect{left, top, left + cellWidth, top + cellHeight};
}

// Reading the digits after a '%': the value is held at the cap, so long runs of digits
// cannot overflow.
int AddDigit(int number, unsigned char digit) {
  return std::min(number * 10 + (digit - '0'), kMaxTextElement);
}

// The first picture of element n, its 24 x 24 top-left corner scaled into box.
void DrawTextElement(int n, const Rect& box) {
  const int image = ElementImage[std::clamp(n, 0, kMaxTextElement)];
  if (image < 0 || image >= kImageCount) return;
  const Rect source{0, 0, 24, 24};
  DrawSurfaceScaled(box, Images[image], &source);
}

}  // namespace

void DrawText(const char* text, int x, int y, int font, int advance) {
  if (!text) return;
  const bool large = font == 2;
  const Surface* sheet = Images[large ? kPictureFontLarge : font == 1 ? kPictureFont1 : kPictureFont0];
  const int cellSize = large ? 24 : 12;
  const int step = advance != 0 ? advance : large ? 9 : 7;
  const int startX = x;
  bool elementPending = false;
  int element = 0;

  for (const char* p = text; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (elementPending) {
      if (IsDigit(c)) {
        element = AddDigit(element, c);
        continue;
      }
      elementPending = false;
      DrawTextElement(element, Rect{x, y, x + 12, y + 12});
      x += step + 12;
    }
    if (!HasGlyph(c)) {
      x += step;
    } else if (c == '%') {
      elementPending = true;
      element = 0;
      x += 2 * step;
    } else if (c == '@') {
      x = startX + step;
      y += 12;
    } else {
      const Rect cell = GlyphCell(c, cellSize, cellSize);
      DrawSurface(x, y, sheet, &cell);
      // Wide letters take a little more room.
      if (c == 'd' || c == 'm' || c == 'w' || c == 'O' || c == 'M') x += large ? 4 : 2;
      if (c == 'D' && large) x += 2;
      x += step;
    }
  }
}

void DrawSmallText(const char* text, int x, int y, int count) {
  if (!text) return;
  if (count <= 0) count = static_cast<int>(std::strlen(text));
  const Surface* sheet = Images[kPictureFontSmall];
  bool elementPending = false;
  int element = 0;

  // The end of the text ends the drawing too, whatever the count.
  int i = 0;
  for (; i < count && text[i] != 0; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (elementPending) {
      if (IsDigit(c)) {
        element = AddDigit(element, c);
        continue;
      }
      elementPending = false;
      // The picture takes the place of the '%' and its digits, 12 pixels wide.
      DrawTextElement(element, Rect{x - kSmallAdvance, y, x + 5, y + 12});
      x += 5;
    }
    if (c == '\n') return;
    if (!HasGlyph(c)) {
      x += kSmallAdvance;
    } else if (c == '%') {
      elementPending = true;
      element = 0;
      x += kSmallAdvance;
    } else {
      const Rect cell = GlyphCell(c, kSmallCellWidth, kSmallCellHeight);
      DrawSurface(x, y, sheet, &cell);
      x += kSmallAdvance;
    }
  }
  // A line of a page can end in an element code: the text goes on past the count, so the code
  // is complete and its picture belongs at the end of this line. Only the text's own end leaves
  // a code unfinished.
  if (elementPending && text[i] != 0) DrawTextElement(element, Rect{x - kSmallAdvance, y, x + 5, y + 12});
}

int SmallTextWidth(const char* text) {
  const int length = text ? static_cast<int>(std::strlen(text)) : 0;
  return kSmallAdvance * length + 8;
}
