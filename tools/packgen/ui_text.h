// The game's lettering, rendered with FreeType from Debian's font packages: the large glyph
// sheets and every caption baked into a picture use these styles, so the pictures and the
// game's own text look alike (the small font is drawn by hand, small_font.cpp).
#pragma once

#include <string>

#include "art.h"

namespace ui_art {

// A typeface at one size and its painting: a fill from top to bottom colour, an optional
// one-pixel outline and an optional drop shadow one pixel down and right.
struct LetterStyle {
  const char* font;   // file under /usr/share/fonts
  int pixelSize;      // 0 for the fixed size of a bitmap font
  bool antialiased;
  Rgb top;
  Rgb bottom;
  bool outline;
  Rgb outlineColour;
  bool shadow;
  Rgb shadowColour;
};

// The styles of the glyph sheets (565 to 568), the digit strips (563, 564) and the title captions.
const LetterStyle& Font0Style();
const LetterStyle& Font1Style();
const LetterStyle& Font2Style();
const LetterStyle& SmallDigitStyle();
const LetterStyle& LargeDigitStyle();
// Font 2's typeface at a larger size, for the captions of the title picture and big headings.
LetterStyle Enlarged(const LetterStyle& style, int pixelSize);
LetterStyle Recoloured(const LetterStyle& style, Rgb top, Rgb bottom);
LetterStyle Retyped(const LetterStyle& style, const char* font);

// Draws one character with the top of its line box at y and its pen at x; returns its advance.
// The glyph's baseline lies `Ascent` pixels below y. A widthScale below 1 draws the letter
// condensed (outline fonts only).
int DrawGlyph(Picture& picture, const LetterStyle& style, unsigned code, int x, int y, float widthScale = 1.0f);
// The glyph's inked columns, counted from the pen, at that width scale: first, and one past the last.
struct InkSpan {
  int left, right;
};
InkSpan GlyphInk(const LetterStyle& style, unsigned code, float widthScale = 1.0f);
int Ascent(const LetterStyle& style);
int LineHeight(const LetterStyle& style);
// Draws a text with its line box's top-left at (x, y), advancing by the font's own widths
// (plus `extra` pixels per character); returns the width.
int DrawLetters(Picture& picture, const LetterStyle& style, const std::string& text, int x, int y, int extra = 0);
int LettersWidth(const LetterStyle& style, const std::string& text, int extra = 0);
// The same, centred on cx.
void DrawCentred(Picture& picture, const LetterStyle& style, const std::string& text, int cx, int y, int extra = 0);

// True when the style's font has a glyph for the code.
bool HasGlyph(const LetterStyle& style, unsigned code);

}  // namespace ui_art
