#include "ui_fonts.h"

#include <algorithm>
#include <cstring>

#include "small_font.h"
#include "ui_kit.h"
#include "ui_text.h"

namespace ui_art {

namespace {

const LetterStyle& StyleOf(GameFont font) {
  switch (font) {
    case GameFont::Font0: return Font0Style();
    case GameFont::Font1: return Font1Style();
    case GameFont::Font2: return Font2Style();
    case GameFont::Small: break;  // drawn by hand, see small_font.cpp
  }
  return Font0Style();
}

// The small font's painting: light letters over a dark shadow.
constexpr Rgb kSmallTop{250, 244, 226}, kSmallBottom{226, 214, 186}, kSmallShadow{24, 16, 28};

// Where the pen and the line box sit inside a cell, so outline and shadow stay inside it.
int PenX(GameFont font) { return font == GameFont::Font2 ? 1 : 0; }
int LineTop(GameFont font) { return font == GameFont::Font2 ? 2 : -1; }

// The registered sign, drawn small in the upper part of the line: a ring with an R.
void DrawRegistered(Picture& cell, const LetterStyle& style, int size) {
  float r = size / 2.0f, cx = 1 + r, cy = 1 + r;
  Rgb ink = style.top;
  if (style.shadow) Disc(cell, cx + 1, cy + 1, r, style.shadowColour);
  Disc(cell, cx, cy, r, style.outline ? style.outlineColour : ink);
  Disc(cell, cx, cy, r - 1, Mix(style.top, style.bottom, 0.3f));
  Disc(cell, cx, cy, r - 2.2f, style.outline ? Rgb{60, 30, 20} : style.shadowColour);
  // The R: stem, bowl and leg.
  int x0 = int(cx - r / 2), y0 = int(cy - r / 2), h = std::max(int(r), 3);
  for (int y = 0; y <= h; ++y) cell.Set(x0, y0 + y, ink);
  for (int x = 1; x < h - 1; ++x) {
    cell.Set(x0 + x, y0, ink);
    cell.Set(x0 + x, y0 + h / 2, ink);
  }
  for (int y = 1; y < h / 2; ++y) cell.Set(x0 + h - 1, y0 + y, ink);
  for (int y = h / 2 + 1; y <= h; ++y) cell.Set(x0 + (y - h / 2) + h / 2 - 1, y0 + y, ink);
}

// The trademark sign: a small raised T and M.
void DrawTrademark(Picture& cell, const LetterStyle& style, int scale, int top) {
  static const char* const kRows[] = {"###.#...#", ".#..##.##", ".#..#.#.#", ".#..#...#"};
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 0 && !style.shadow) continue;
    Rgb ink = pass == 0 ? style.shadowColour : style.top;
    int shift = pass == 0 ? 1 : 0;
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 9; ++col)
        if (kRows[row][col] == '#') Fill(cell, col * scale + shift, top + row * scale + shift, scale, scale, ink);
  }
}

// Font 0's keyboard marks: the delete key in the '|' cell and the text caret in the '{' cell.
void DrawDeleteMark(Picture& cell, const LetterStyle& style) {
  static const char* const kRows[] = {"...#.....", "..##.....", ".########", "#########", ".########", "..##.....", "...#....."};
  for (int pass = 0; pass < 2; ++pass) {
    Rgb ink = pass == 0 ? style.shadowColour : style.top;
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 9; ++col)
        if (kRows[row][col] == '#') cell.Set(col + pass * 0 + (pass == 0 ? 1 : 0), row + 2 + (pass == 0 ? 1 : 0), ink);
  }
}

void DrawCaret(Picture& cell, const LetterStyle& style) {
  for (int y = 1; y <= 10; ++y) {
    cell.Set(2, y + 1, style.shadowColour);
    cell.Set(1, y, Mix(style.top, style.bottom, (y - 1) / 9.0f));
  }
  cell.Set(0, 1, style.top);
  cell.Set(2, 1, style.top);
  cell.Set(0, 10, style.bottom);
  cell.Set(2, 10, style.bottom);
}

int Advance(GameFont font, char ch) {
  int advance = font == GameFont::Font2 ? 9 : 7;
  if (font == GameFont::Small) return advance;
  if (ch == 'd' || ch == 'm' || ch == 'w' || ch == 'O' || ch == 'M') advance += font == GameFont::Font2 ? 4 : 2;
  if (font == GameFont::Font2 && ch == 'D') advance += 2;
  return advance;
}

// A letter more than two columns wider than the step the game's text layout gives it runs into
// the next letter: it is drawn condensed until it fits.
float FittingWidthScale(GameFont font, const LetterStyle& style, unsigned code) {
  const int room = Advance(font, static_cast<char>(code)) + 2;
  float scale = 1.0f;
  InkSpan ink = GlyphInk(style, code);
  for (int step = 0; ink.right - ink.left > room && step < 20; ++step) {
    scale *= std::min(float(room) / float(ink.right - ink.left), 0.97f);
    ink = GlyphInk(style, code, scale);
  }
  return scale;
}

// The pen that puts the letter's ink in the middle of its step: the game steps every letter
// alike, so a narrow letter at the left of its cell would leave a gap after it ("Hel p").
int CentredPen(GameFont font, const LetterStyle& style, unsigned code, float scale) {
  const InkSpan ink = GlyphInk(style, code, scale);
  const int outline = style.outline ? 1 : 0;  // a pixel of outline either side of the ink
  const int painted = ink.right - ink.left + 2 * outline;
  return std::max(0, (Advance(font, static_cast<char>(code)) - painted) / 2) + outline - ink.left;
}

// At the 12-pixel size the sans face draws i, l, I and ! as near-identical bars and ; as :;
// its monospaced sister gives them serifs, a tail and a clear comma.
const LetterStyle& LetterFace(GameFont font, const LetterStyle& style, unsigned code) {
  static const LetterStyle font0Mono = Retyped(Font0Style(), "truetype/dejavu/DejaVuSansMono-Bold.ttf");
  static const LetterStyle font1Mono = Retyped(Font1Style(), "truetype/dejavu/DejaVuSansMono-Bold.ttf");
  if (font == GameFont::Font2 || std::strchr("iIl!;", int(code)) == nullptr) return style;
  return font == GameFont::Font0 ? font0Mono : font1Mono;
}

void DrawCellContent(Picture& cell, GameFont font, unsigned code) {
  if (font == GameFont::Small) return DrawSmallGlyph(cell, code, kSmallTop, kSmallBottom, kSmallShadow);
  const LetterStyle& style = StyleOf(font);
  const bool font0 = font == GameFont::Font0;
  // The cells of '|' and '{' hold marks: the registered and trademark signs, in font 0 the
  // on-screen keyboard's delete key and caret.
  const unsigned typeset = code == '|' ? 0xAE : code == '{' ? 0x2122 : 0;  // the face's own sign
  if (typeset != 0 && font == GameFont::Font1 && HasGlyph(style, typeset)) {
    DrawGlyph(cell, style, typeset, PenX(font), LineTop(font));
    return;
  }
  if (code == '|' && !font0) return DrawRegistered(cell, style, font == GameFont::Font2 ? 9 : 6);
  if (code == '{' && !font0) {
    return DrawTrademark(cell, style, font == GameFont::Font2 ? 2 : 1, font == GameFont::Font2 ? 4 : 1);
  }
  if (code == '|') return DrawDeleteMark(cell, style);
  if (code == '{') return DrawCaret(cell, style);
  if (code <= 32 || code > 126) return;  // the space and the last cell stay empty
  const LetterStyle& face = LetterFace(font, style, code);
  const float scale = FittingWidthScale(font, face, code);
  DrawGlyph(cell, face, code, CentredPen(font, face, code, scale), LineTop(font), scale);
}

void DrawSheet(GameFont font, Picture& out) {
  int w = CellWidth(font), h = CellHeight(font);
  out.Resize(16 * w, 6 * h);
  for (unsigned code = 32; code < 128; ++code) {
    int cell = int(code) - 32;
    DrawFontCell(out, font, code, cell % 16 * w, cell / 16 * h);
  }
}

// Digits 0 to 9 and ':' in cells of `cell` pixels; the game steps them closer than the cell.
void DrawDigitStrip(const LetterStyle& style, int cell, int top, Picture& out) {
  out.Resize(11 * cell, cell);
  const char digits[] = "0123456789:";
  for (int g = 0; g < 11; ++g) {
    Picture glyph;
    glyph.Resize(cell, cell);
    DrawGlyph(glyph, style, static_cast<unsigned char>(digits[g]), 0, top);
    for (int y = 0; y < cell; ++y)
      for (int x = 0; x < cell; ++x) out.At(g * cell + x, y) = glyph.At(x, y);
  }
}

}  // namespace

int CellWidth(GameFont font) { return font == GameFont::Font2 ? 24 : font == GameFont::Small ? 6 : 12; }
int CellHeight(GameFont font) { return font == GameFont::Font2 ? 24 : font == GameFont::Small ? 8 : 12; }

void DrawFontCell(Picture& picture, GameFont font, unsigned code, int x, int y) {
  Picture cell;
  cell.Resize(CellWidth(font), CellHeight(font));
  DrawCellContent(cell, font, code);
  for (int j = 0; j < cell.height; ++j)
    for (int i = 0; i < cell.width; ++i)
      if (cell.At(i, j) != kKeyMagenta) picture.Set(x + i, y + j, cell.At(i, j));
}

int DrawGameText(Picture& picture, GameFont font, const std::string& text, int x, int y) {
  int start = x;
  for (char ch : text) {
    unsigned code = static_cast<unsigned char>(ch);
    if (code > 32 && code < 128) DrawFontCell(picture, font, code, x, y);
    x += Advance(font, ch);
  }
  return x - start;
}

int GameTextWidth(GameFont font, const std::string& text) {
  int width = 0;
  for (char ch : text) width += Advance(font, ch);
  return width;
}

void DrawGameTextCentred(Picture& picture, GameFont font, const std::string& text, int cx, int y) {
  DrawGameText(picture, font, text, cx - GameTextWidth(font, text) / 2, y);
}

bool DrawFontPicture(int image, Picture& out) {
  switch (image) {
    case 563: DrawDigitStrip(SmallDigitStyle(), 7, 0, out); return true;
    case 564: DrawDigitStrip(LargeDigitStyle(), 12, 0, out); return true;
    case 565: DrawSheet(GameFont::Font0, out); return true;
    case 566: DrawSheet(GameFont::Font1, out); return true;
    case 567: DrawSheet(GameFont::Font2, out); return true;
    case 568: DrawSheet(GameFont::Small, out); return true;
  }
  return false;
}

}  // namespace ui_art
