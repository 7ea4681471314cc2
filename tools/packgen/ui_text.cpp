/*
 * Letters are drawn with FreeType. FaceOf opens and caches one face per font file and pixel size.
 * RenderMask turns a character into a coverage mask of values from 0 to 1. DrawGlyph builds an
 * optional shadow, an optional outline and a top-to-bottom colour gradient from that mask.
 * LettersWidth, DrawLetters and DrawCentred walk a string one byte at a time, rendering each glyph
 * again even when only measuring. The style functions hand out static styles, Enlarged, Retyped
 * and Recoloured return copies with one part changed, and a font that fails to load ends the
 * process with status 1.
 */
#include "ui_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "ui_kit.h"

namespace ui_art {

namespace {

constexpr const char* kFontRoot = "/usr/share/fonts/";

FT_Face FaceOf(const LetterStyle& style) {
  // The library starts on the first call and lives for the whole run. Faces are cached under the
  // font path plus pixel size because a face holds one active size, so each size needs its own
  // face. Faces are never freed.
  static FT_Library library = nullptr;
  static std::map<std::string, FT_Face> faces;
  if (library == nullptr && FT_Init_FreeType(&library) != 0) {
    std::fprintf(stderr, "packgen: FreeType does not start\n");
    std::exit(1);
  }
  std::string key = std::string(style.font) + "@" + std::to_string(style.pixelSize);
  auto found = faces.find(key);
  if (found != faces.end()) return found->second;
  FT_Face face = nullptr;
  std::string path = std::string(kFontRoot) + style.font;
  bool ok = FT_New_Face(library, path.c_str(), 0, &face) == 0;
  // A pixel size of 0 selects the font's first fixed size, which suits bitmap fonts such as the
  // digit styles' X11 fonts; any other size scales an outline font.
  if (ok) ok = style.pixelSize > 0 ? FT_Set_Pixel_Sizes(face, 0, FT_UInt(style.pixelSize)) == 0 : FT_Select_Size(face, 0) == 0;
  if (!ok) {
    // The fonts come from Debian packages (scripts/install-deps.sh); without them there is no lettering.
    std::fprintf(stderr, "packgen: cannot load the font %s\n", path.c_str());
    std::exit(1);
  }
  faces[key] = face;
  return face;
}

struct Mask {
  int width = 0, height = 0, left = 0, top = 0, advance = 0;
  std::vector<float> cover;
  // Reads outside the bitmap return 0, so the shadow and outline loops can sample one pixel beyond
  // each edge.
  float At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
    return cover[size_t(y) * size_t(width) + size_t(x)];
  }
};

Mask RenderMask(const LetterStyle& style, unsigned code, float widthScale = 1.0f) {
  FT_Face face = FaceOf(style);
  Mask mask;
  FT_UInt index = FT_Get_Char_Index(face, code);
  FT_Int32 flags = FT_LOAD_RENDER | (style.antialiased ? FT_LOAD_TARGET_LIGHT : (FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME));
  // The width factor is 16.16 fixed point (0x10000 is 1.0), so 0.8 gives 52428. The transform is
  // removed again after loading, since it would otherwise stay on the cached face for later calls.
  FT_Matrix condense{FT_Fixed(widthScale * 65536.0f), 0, 0, 0x10000};
  if (widthScale != 1.0f) FT_Set_Transform(face, &condense, nullptr);
  const bool loaded = FT_Load_Glyph(face, index, flags) == 0;
  if (widthScale != 1.0f) FT_Set_Transform(face, nullptr, nullptr);
  // A glyph that fails to load gives an empty mask with zero advance, so it draws nothing and
  // takes no space.
  if (!loaded) return mask;
  FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  mask.width = int(bitmap.width);
  mask.height = int(bitmap.rows);
  mask.left = slot->bitmap_left;
  mask.top = slot->bitmap_top;
  // The advance is in 26.6 fixed point; shifting by 6 drops the fraction.
  mask.advance = int(slot->advance.x >> 6);
  mask.cover.assign(size_t(mask.width) * size_t(mask.height), 0.0f);
  for (int y = 0; y < mask.height; ++y) {
    const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
    for (int x = 0; x < mask.width; ++x) {
      // Monochrome bitmaps pack 8 pixels per byte, high bit first: x = 10 reads bit 5 of byte 1.
      float v = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 1.0f : 0.0f)
                                                       : row[x] / 255.0f;
      mask.cover[size_t(y) * size_t(mask.width) + size_t(x)] = v;
    }
  }
  return mask;
}

}  // namespace

const LetterStyle& Font0Style() {
  static const LetterStyle style{"truetype/dejavu/DejaVuSansCondensed-Bold.ttf", 10, false, {255, 244, 214}, {236, 206, 150},
                                 false, {}, true, {28, 18, 30}};
  return style;
}
const LetterStyle& Font1Style() {
  static const LetterStyle style{"truetype/dejavu/DejaVuSansCondensed-Bold.ttf", 10, false, {255, 226, 120}, {230, 150, 50},
                                 false, {}, true, {28, 18, 30}};
  return style;
}
const LetterStyle& Font2Style() {
  static const LetterStyle style{"truetype/dejavu/DejaVuSansCondensed-Bold.ttf", 15, true, {255, 236, 150},
                                 {222, 130, 40}, true, {44, 22, 18}, true, {20, 10, 20}};
  return style;
}
const LetterStyle& SmallDigitStyle() {
  static const LetterStyle style{"X11/misc/5x7.pcf.gz", 0, false, {255, 255, 240}, {250, 220, 140},
                                 false, {}, true, {16, 10, 20}};
  return style;
}
const LetterStyle& LargeDigitStyle() {
  static const LetterStyle style{"X11/misc/7x13B.pcf.gz", 0, false, {255, 250, 220}, {250, 196, 90},
                                 false, {}, true, {16, 10, 20}};
  return style;
}

LetterStyle Enlarged(const LetterStyle& style, int pixelSize) {
  LetterStyle bigger = style;
  bigger.pixelSize = pixelSize;
  return bigger;
}

LetterStyle Retyped(const LetterStyle& style, const char* font) {
  LetterStyle other = style;
  other.font = font;
  return other;
}

LetterStyle Recoloured(const LetterStyle& style, Rgb top, Rgb bottom) {
  LetterStyle other = style;
  other.top = top;
  other.bottom = bottom;
  return other;
}

int Ascent(const LetterStyle& style) { return int(FaceOf(style)->size->metrics.ascender >> 6); }

int LineHeight(const LetterStyle& style) {
  FT_Face face = FaceOf(style);
  // The descender is negative, so the height is the ascender plus its depth: 12 and −3 give 15.
  return int((face->size->metrics.ascender - face->size->metrics.descender) >> 6);
}

InkSpan GlyphInk(const LetterStyle& style, unsigned code, float widthScale) {
  Mask mask = RenderMask(style, code, widthScale);
  return InkSpan{mask.left, mask.left + mask.width};
}

int DrawGlyph(Picture& picture, const LetterStyle& style, unsigned code, int x, int y, float widthScale) {
  Mask mask = RenderMask(style, code, widthScale);
  int ascent = Ascent(style), lineHeight = LineHeight(style);
  // y is the line's top: the baseline is `ascent` below it, and the bitmap's top sits `mask.top`
  // above the baseline.
  int ox = x + mask.left, oy = y + ascent - mask.top;
  // Thickens the mask by one pixel: each point takes its strongest neighbour, with diagonals
  // weighted 0.6, then boosts by 1.6 and caps at 1.
  auto dilated = [&](int mx, int my) {
    float v = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) v = std::max(v, mask.At(mx + dx, my + dy) * (dx && dy ? 0.6f : 1.0f));
    return std::min(v * 1.6f, 1.0f);
  };
  // Shadow, then outline, then fill, so each layer covers the one before. The shadow lies one
  // pixel down and right and is thickened when the style has an outline.
  if (style.shadow) {
    int spread = style.outline ? 1 : 0;
    for (int my = -1; my <= mask.height; ++my)
      for (int mx = -1; mx <= mask.width; ++mx) {
        float v = spread ? dilated(mx, my) : mask.At(mx, my);
        Blend(picture, ox + mx + 1, oy + my + 1, style.shadowColour, v);
      }
  }
  if (style.outline) {
    for (int my = -1; my <= mask.height; ++my)
      for (int mx = -1; mx <= mask.width; ++mx) Blend(picture, ox + mx, oy + my, style.outlineColour, dilated(mx, my));
  }
  for (int my = 0; my < mask.height; ++my) {
    // The gradient runs over the whole line height from y, not the glyph's own rows, so all
    // letters of a line share it. With a line height of 15, row y + 7 gets t = 0.5.
    float t = std::clamp(float(oy + my - y) / float(std::max(lineHeight - 1, 1)), 0.0f, 1.0f);
    Rgb fill = Mix(style.top, style.bottom, t);
    for (int mx = 0; mx < mask.width; ++mx) {
      float v = mask.At(mx, my);
      if (v > 0) Blend(picture, ox + mx, oy + my, fill, v);
    }
  }
  return mask.advance;
}

int LettersWidth(const LetterStyle& style, const std::string& text, int extra) {
  int width = 0;
  // Each byte counts as one character, and `extra` is added after every one, the last included.
  for (unsigned char ch : text) width += RenderMask(style, ch).advance + extra;
  return width;
}

int DrawLetters(Picture& picture, const LetterStyle& style, const std::string& text, int x, int y, int extra) {
  int start = x;
  for (unsigned char ch : text) x += DrawGlyph(picture, style, ch, x, y) + extra;
  return x - start;
}

void DrawCentred(Picture& picture, const LetterStyle& style, const std::string& text, int cx, int y, int extra) {
  // The left edge is cx minus half the width, rounded toward zero.
  DrawLetters(picture, style, text, cx - LettersWidth(style, text, extra) / 2, y, extra);
}

// FreeType uses index 0 for the missing-glyph slot.
bool HasGlyph(const LetterStyle& style, unsigned code) { return FT_Get_Char_Index(FaceOf(style), code) != 0; }

}  // namespace ui_art
