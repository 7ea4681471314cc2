// Laying long texts out in lines and pages, and drawing a page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// The characters each laid-out line covers.
Lines LaidOutLines(const char* text) {
  Lines lines;
  for (int k = 0; k < TextPager.lineCount; ++k) {
    lines.emplace_back(text + TextPager.lineStart[k], size_t(TextPager.lineLength[k]));
  }
  return lines;
}

// The first character of word i: 30 different ones, none of them a lower-case letter.
char WordMark(int i) { return char(':' + i % 30); }

// Words of eleven characters: two of them and a space make a full line of 23 characters.
std::string Word(int i) { return std::string(9, WordMark(i)) + char('0' + i / 10 % 10) + char('0' + i % 10); }

// lines - 1 lines of two words each, then the one word "end" on the last line (a line breaks
// only at a space, so the last word has one after it).
std::string TextOfLines(int lines) {
  std::string text;
  for (int i = 0; i < 2 * (lines - 1); ++i) text += Word(i) + " ";
  return text + "end ";
}

constexpr int kPage = kLongTextLinesPerPage;

struct BreakCase {
  const char* name;
  const char* text;
  Lines lines;
};

class LayoutBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LayoutBreaks, LinesEndAtTheLastSpaceBeforeTheLineFills) {
  const BreakCase& c = GetParam();
  LayoutText(c.text, LongTextLayout);
  EXPECT_EQ(LaidOutLines(c.text), c.lines);
}

const BreakCase kBreakCases[] = {
    {"ShortTextIsOneLine", "one two three", {"one two three"}},
    {"EmptyTextHasNoLines", "", {}},
    {"BreakOnlyWhenASpaceIsReached",
     "12345678901 1234567890 12", {"12345678901 1234567890 12"}},
    {"SpaceAtTheBreakBelongsToNeitherLine",
     "12345678901 12345678901 12 x", {"12345678901 12345678901", "12 x"}},
    {"TwentyFourLettersBeforeASpaceBreakBeforeThem",
     "abc defghijklmnopqrstuvwxyz next", {"abc", "defghijklmnopqrstuvwxyz next"}},
    {"OverlongFirstWordIsNotSplitAndLeavesAnEmptyLine",
     "abcdefghijklmnopqrstuvwxyz0123 x", {"", "bcdefghijklmnopqrstuvwxyz0123 x"}},
    // The game's texts put a space before each newline: the line after the newline starts at
    // the newline itself, so it shows nothing up to the next break.
    {"SpaceNewlineGivesAnEmptyLine", "ab \ncd", {"ab", "\nc"}},
    {"EachSpaceNewlinePairIsOneEmptyLine", "ab \n \n \ncd ef", {"ab", "", "", "\ncd e"}},
    {"NewlineWithoutSpaceBreaksAtTheLastSpace", "ab cd\nef", {"ab", "cd"}},
};

INSTANTIATE_TEST_SUITE_P(Text, LayoutBreaks, ::testing::ValuesIn(kBreakCases),
                         [](const ::testing::TestParamInfo<BreakCase>& info) { return info.param.name; });

TEST(LayoutText, ModesSetPageSizeAndKeepTheCurrentPage) {
  const std::string text = TextOfLines(16);
  TextPager.currentPage = 1;
  LayoutText(text.c_str(), LongTextLayout);
  EXPECT_EQ(TextPager.linesPerPage, kPage);
  EXPECT_EQ(TextPager.charsPerLine, 24);
  EXPECT_EQ(TextPager.lineCount, 16);
  EXPECT_EQ(TextPager.pageCount, 2);
  EXPECT_EQ(TextPager.currentPage, 1) << "the screen sets the page, not the layout";
  LayoutText(text.c_str(), ShortTextLayout);
  EXPECT_EQ(TextPager.linesPerPage, 5);
  EXPECT_EQ(TextPager.charsPerLine, 24);
  EXPECT_EQ(TextPager.pageCount, 4);
  LayoutText(text.substr(0, 23).c_str(), ShortTextLayout);
  EXPECT_EQ(TextPager.pageCount, 1);
  LayoutText("", LongTextLayout);
  EXPECT_EQ(TextPager.lineCount, 0);
  EXPECT_EQ(TextPager.pageCount, 0);
}

TEST(LayoutText, TextOfMoreLinesThanTheTableHoldsStopsAtTheTable) {
  std::string text;
  for (int i = 0; i < 2 * 1500; ++i) text += Word(i % 100) + " ";
  LayoutText(text.c_str(), LongTextLayout);
  EXPECT_EQ(TextPager.lineCount, kMaxTextLines);
  EXPECT_EQ(TextPager.pageCount, (kMaxTextLines + kPage - 1) / kPage);
  for (int k = 0; k < TextPager.lineCount; ++k) {
    ASSERT_LE(TextPager.lineStart[k] + TextPager.lineLength[k], int(text.size())) << k;
  }
}

TEST(LayoutText, HighBytesCountAsOrdinaryCharacters) {
  const char text[] = {'a', char(0xE9), ' ', char(0x80), char(0xFF), 0};
  LayoutText(text, LongTextLayout);
  EXPECT_EQ(LaidOutLines(text), (Lines{std::string(text)}));
}

using TextPageTest = TextDrawTest;

TEST_F(TextPageTest, TwoPagesAndTheShortLastIsCentred) {
  const std::string text = TextOfLines(kPage + kPage / 2);
  LayoutText(text.c_str(), LongTextLayout);
  TextPager.currentPage = 0;
  DrawTextPage(41, 33, text.c_str());
  // 23-character lines: (24 - 23) div 2 = 0 pixels in; one line every 10 pixels.
  for (int line = 0; line < kPage; ++line) {
    const std::vector<Spot> spots = Glyph(3, static_cast<unsigned char>(WordMark(2 * line)));
    ASSERT_EQ(spots.size(), 9u) << line;
    EXPECT_EQ(spots.front(), (Spot{41, 33 + 10 * line})) << line;
  }
  EXPECT_TRUE(Glyph(3, 'n').empty()) << "\"end\" is on the second page";

  FillSurface(0);
  TextPager.currentPage = 1;
  DrawTextPage(41, 33, text.c_str());
  // Half a page, 7 lines: (14 - 7) div 2 x 10 = 30 below the top; "end" on the 7th line,
  // (24 - 3) div 2 x 6 = 60 in.
  EXPECT_EQ(Glyph(3, static_cast<unsigned char>(WordMark(2 * kPage))).front(), (Spot{41, 63}));
  EXPECT_EQ(Glyph(3, 'e'), (std::vector<Spot>{{101, 123}}));
  EXPECT_EQ(Glyph(3, 'n'), (std::vector<Spot>{{108, 123}}));
  EXPECT_EQ(Glyph(3, 'd'), (std::vector<Spot>{{115, 123}}));
}

// A last page of a line or two reads as an afterthought: when it would be less than half full,
// the last two pages share their lines evenly.
TEST(LayoutText, NoTextEndsOnAPageLessThanHalfFull) {
  const struct {
    int lines;
    std::vector<int> pageSizes;
  } kCases[] = {
      {1, {1}},
      {kPage, {kPage}},
      {kPage + 1, {8, 7}},
      {kPage + 2, {8, 8}},
      {kPage + kPage / 2 - 1, {10, 10}},
      {kPage + kPage / 2, {kPage, kPage / 2}},
      {2 * kPage + 1, {kPage, 8, 7}},
      {3 * kPage, {kPage, kPage, kPage}},
  };
  for (const auto& c : kCases) {
    const std::string text = TextOfLines(c.lines);
    LayoutText(text.c_str(), LongTextLayout);
    ASSERT_EQ(TextPager.lineCount, c.lines);
    std::vector<int> sizes;
    for (int page = 0; page < TextPager.pageCount; ++page) {
      EXPECT_EQ(PageEndLine(page), page + 1 < TextPager.pageCount ? PageFirstLine(page + 1) : c.lines);
      sizes.push_back(PageEndLine(page) - PageFirstLine(page));
    }
    EXPECT_EQ(sizes, c.pageSizes) << c.lines << " lines";
  }
}

TEST_F(TextPageTest, APageThatGaveLinesToTheLastIsCentredToo) {
  const std::string text = TextOfLines(kPage + 1);
  LayoutText(text.c_str(), LongTextLayout);
  TextPager.currentPage = 0;
  DrawTextPage(41, 33, text.c_str());
  // 8 lines: the block moves down (14 - 8) div 2 = 3 lines; the 9th line is on the next page.
  EXPECT_EQ(Glyph(3, static_cast<unsigned char>(WordMark(0))).front(), (Spot{41, 63}));
  EXPECT_TRUE(Glyph(3, static_cast<unsigned char>(WordMark(2 * 8))).empty());
}

TEST_F(TextPageTest, ShortLinesAreCentredBySixPixelsACharacter) {
  const char text[] = "abcd efghijk lmnopqrstuvwxyz ";
  LayoutText(text, ShortTextLayout);
  ASSERT_EQ(LaidOutLines(text), (Lines{"abcd efghijk", "lmnopqrstuvwxyz "}));
  TextPager.currentPage = 0;
  DrawTextPage(0, 0, text);
  // 5 lines a page, 2 laid out: the block moves down (5 - 2) div 2 = 1 line.
  EXPECT_EQ(Glyph(3, 'a'), (std::vector<Spot>{{36, 10}}));  // (24 - 12) div 2 x 6
  EXPECT_EQ(Glyph(3, 'l'), (std::vector<Spot>{{24, 20}}));  // (24 - 16) div 2 x 6
}

TEST_F(TextPageTest, EmptyLinesAfterNewlinesShowNothing) {
  const char text[] = "top line \n \nlost words here";
  LayoutText(text, LongTextLayout);
  TextPager.currentPage = 0;
  DrawTextPage(0, 0, text);
  EXPECT_FALSE(Glyph(3, 't').empty());
  EXPECT_TRUE(Glyph(3, 'w').empty()) << "the text right after the last newline is not shown";
}

TEST_F(TextPageTest, PagesOutsideTheLayoutOrAnotherTextDrawNothing) {
  const std::string text = TextOfLines(16);
  LayoutText(text.c_str(), LongTextLayout);
  for (int page : {-1, 2, 1 << 30}) {
    TextPager.currentPage = page;
    DrawTextPage(0, 0, text.c_str());
  }
  const std::string copy = text;
  TextPager.currentPage = 0;
  DrawTextPage(0, 0, copy.c_str());
  EXPECT_EQ(DrawnPixels(), 0);
}

}  // namespace
