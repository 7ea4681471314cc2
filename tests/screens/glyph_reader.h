// Glyph sheets whose every cell is a solid block coloured with its own character, so a test can
// read back from the screen which text was drawn where, in font 0 and in the small font.
#pragma once

#include <string>

#include "kit/kit.h"
#include "view/text.h"
#include "view/view_state.h"

// Character c is drawn in the colour kGlyphColourBase + c: far above every picture index the
// screen fixture paints its pictures with.
constexpr Pixel kGlyphColourBase = 0x4000;

enum class ReadFont { Font0, Small };

// Replaces the sheets of font 0 and the small font (Images are the fixture's to free).
inline void UseCodedGlyphSheets() {
  struct Sheet {
    int image, cellWidth, cellHeight;
  };
  for (Sheet sheet : {Sheet{kPictureFont0, 12, 12}, Sheet{kPictureFontSmall, 6, 8}}) {
    FreeSurface(Images[sheet.image]);
    Surface* s = NewSurface(16 * sheet.cellWidth, 6 * sheet.cellHeight);
    for (int y = 0; y < s->height; ++y) {
      for (int x = 0; x < s->width; ++x) {
        const int cell = (y / sheet.cellHeight) * 16 + x / sheet.cellWidth;
        SurfaceRow(s, y)[x] = static_cast<Pixel>(kGlyphColourBase + 32 + cell);
      }
    }
    Images[sheet.image] = s;
  }
}

// The `length` characters drawn from (x, y) on the back buffer; a place where no glyph was drawn
// reads as a space. Font 0 steps 7 pixels and 2 more after 'd', 'm', 'w', 'O' and 'M'; the small
// font steps 7. Each place is sampled where only its own glyph can lie.
inline std::string ReadScreenText(int x, int y, int length, ReadFont font = ReadFont::Font0) {
  const Surface* screen = ScreenSurface();
  const int sampleX = font == ReadFont::Font0 ? 5 : 1;  // font 0's 12-pixel cells overlap 5 pixels
  std::string text;
  for (int i = 0; i < length; ++i) {
    const int px = x + sampleX, py = y + 3;
    char c = ' ';
    if (px >= 0 && px < screen->width && py >= 0 && py < screen->height) {
      const int code = SurfaceRow(screen, py)[px] - kGlyphColourBase;
      if (code > 32 && code < 128) c = static_cast<char>(code);
    }
    text += c;
    x += 7;
    if (font == ReadFont::Font0 && std::string("dmwOM").find(c) != std::string::npos) x += 2;
  }
  return text;
}
