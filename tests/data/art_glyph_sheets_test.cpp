// The glyph sheets of the built pack: no two characters of a font may look alike, or a word
// reads as another ("Halk uith" for "Walk with").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art_ui_support.h"
#include "view/text.h"

namespace {

struct Sheet {
  const char* name;
  int image;
  int cellWidth, cellHeight;
  const char* marks;  // cells that hold marks, not characters
};

constexpr Sheet kSheets[] = {
    {"font 0", kPictureFont0, 12, 12, "|{"},
    {"font 2", kPictureFontLarge, 24, 24, "|{"},
    {"small font", kPictureFontSmall, 6, 8, ""},
};
constexpr const Sheet& kSmallSheet = kSheets[2];

// Inked pixels by which any two glyphs must differ: a dot or a short stroke (',' and '.',
// 'h' and 'n') is two at the small size.
constexpr int kFewestDifferentPixels = 2;

// The bright pixels of a glyph: its letter, without the dark shadow and outline.
std::vector<bool> Ink(const Surface* sheet, const Sheet& s, unsigned char c) {
  std::vector<bool> ink;
  const int cell = c - 32, left = cell % 16 * s.cellWidth, top = cell / 16 * s.cellHeight;
  for (int y = top; y < top + s.cellHeight; ++y) {
    for (int x = left; x < left + s.cellWidth; ++x) {
      const Rgb8 rgb = ColourAt(sheet, x, y);
      ink.push_back(!IsKey(sheet, x, y) && rgb.r * 3 + rgb.g * 6 + rgb.b > 1200);
    }
  }
  return ink;
}

int Differences(const std::vector<bool>& a, const std::vector<bool>& b) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

TEST(GlyphSheets, EveryTwoCharactersOfAFontDiffer) {
  for (const Sheet& s : kSheets) {
    const Surface* sheet = PackPicture(s.image);
    ASSERT_NE(sheet, nullptr) << s.name;
    std::vector<std::vector<bool>> glyphs(128);
    for (int c = 33; c < 127; ++c) glyphs[size_t(c)] = Ink(sheet, s, static_cast<unsigned char>(c));
    const std::string marks = s.marks;
    for (int a = 33; a < 127; ++a) {
      if (marks.find(char(a)) != std::string::npos) continue;
      EXPECT_GT(Differences(glyphs[size_t(a)], std::vector<bool>(glyphs[size_t(a)].size())), 0)
          << s.name << ": '" << char(a) << "' is blank";
      for (int b = a + 1; b < 127; ++b) {
        if (marks.find(char(b)) != std::string::npos) continue;
        EXPECT_GE(Differences(glyphs[size_t(a)], glyphs[size_t(b)]), kFewestDifferentPixels)
            << s.name << ": '" << char(a) << "' and '" << char(b) << "' look alike";
      }
    }
  }
}

// The pairs players misread in small print differ by whole strokes.
TEST(GlyphSheets, SmallLettersOftenMisreadDifferByStrokes) {
  const Surface* sheet = PackPicture(kSmallSheet.image);
  ASSERT_NE(sheet, nullptr);
  constexpr const char* kPairs[] = {"WH", "wu", "Mn", "MN", "mn", "gz", "gq", "gy", "l1", "lI", "1I", "l|",
                                    "0O", "5S", "8B", "ce", "co", "vu", "2Z", "6b"};
  for (const char* pair : kPairs) {
    EXPECT_GE(Differences(Ink(sheet, kSmallSheet, pair[0]), Ink(sheet, kSmallSheet, pair[1])), 3) << pair;
  }
}

}  // namespace
