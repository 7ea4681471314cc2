// Where glyphs and element pictures land for the large fonts and the small font.
#include <gtest/gtest.h>

#include <vector>

#include "text_fixture.h"

namespace {

using Spots = std::vector<Spot>;

// In the small font each glyph steps 7 pixels. The %12 code draws element 12 as a 12-pixel picture
// right after A (20 + 7 = 27), and B follows at 27 + 12 = 39, with no glyph for '%' or the digits.
TEST_F(TextDrawTest, SmallFontPictureTakesThePlaceOfPercentAndDigits) {
  DrawSmallText("A%12B", 20, 30);
  EXPECT_EQ(Glyph(3, 'A'), (Spots{{20, 30}}));
  EXPECT_EQ(BoxText(ElementBox(12)), BoxText(Rect{27, 30, 39, 42}));
  EXPECT_EQ(Glyph(3, 'B'), (Spots{{39, 30}}));
  EXPECT_TRUE(Glyph(3, '1').empty() && Glyph(3, '2').empty() && Glyph(3, '%').empty());
}

// Two pixels means only the two glyph marks: a code that reaches the end of the text draws no
// picture in either font.
TEST_F(TextDrawTest, ElementCodeAtTheEndDrawsNoPicture) {
  DrawSmallText("x%7", 10, 10);
  DrawText("x%7", 10, 50, 0);
  EXPECT_EQ(Glyph(3, 'x'), (Spots{{10, 10}}));
  EXPECT_EQ(Glyph(0, 'x'), (Spots{{10, 50}}));
  EXPECT_EQ(DrawnPixels(), 2);
}

TEST_F(TextDrawTest, ElementCodeThatEndsALineOfAPageShowsItsPicture) {
  // A page line is drawn with a count that stops right after the code's digits; the text goes
  // on, so the picture is drawn where the '%' stood.
  DrawSmallText("ab %5 cd", 10, 10, 5);
  EXPECT_EQ(Glyph(3, 'a'), (Spots{{10, 10}}));
  // 31 is 10 plus three 7-pixel steps for 'a', 'b' and the space.
  EXPECT_EQ(BoxText(ElementBox(5)), BoxText(Rect{31, 10, 43, 22}));
  EXPECT_TRUE(Glyph(3, 'c').empty());
}

TEST_F(TextDrawTest, LargeFontWidensLowerDAndUpperDOnlyThere) {
  // In font 2 the plain step is 9: 'D' takes 11 (10 to 21) and 'd' takes 13 (21 to 34).
  DrawText("Dde", 10, 10, 2);
  EXPECT_EQ(Glyph(2, 'D'), (Spots{{10, 10}}));
  EXPECT_EQ(Glyph(2, 'd'), (Spots{{21, 10}}));
  EXPECT_EQ(Glyph(2, 'e'), (Spots{{34, 10}}));
  // Font 0 widens 'd' by 2 but not 'D'.
  DrawText("Dde", 10, 100, 0);
  EXPECT_EQ(Glyph(0, 'D'), (Spots{{10, 100}}));
  // Font 0 steps 7: 'D' takes 7 (10 to 17) and 'd' takes 9 (17 to 26).
  EXPECT_EQ(Glyph(0, 'd'), (Spots{{17, 100}}));
  EXPECT_EQ(Glyph(0, 'e'), (Spots{{26, 100}}));
}

TEST_F(TextDrawTest, EveryWideLetterTakesTwoMoreInFontZero) {
  for (char wide : {'d', 'm', 'w', 'O', 'M'}) {
    FillSurface(0);
    const char text[3] = {wide, 'a', 0};
    DrawText(text, 0, 0, 0);
    EXPECT_EQ(Glyph(0, 'a'), (Spots{{9, 0}})) << wide;
  }
  FillSurface(0);
  DrawText("na", 0, 0, 0);
  // 'n' is not wide, so 'a' follows after the plain 7.
  EXPECT_EQ(Glyph(0, 'a'), (Spots{{7, 0}}));
}

TEST_F(TextDrawTest, LargeElementNumberIsCappedAndPictureIsScaledToTwelve) {
  DrawText("%99 A", 10, 20, 0);
  // 99 is capped to 44. In font 0 the picture sits 14 pixels in from the '%' (10 + 14 = 24) and
  // the code takes 33 in all, so the space starts at 43 and A at 50.
  EXPECT_EQ(BoxText(ElementBox(44)), BoxText(Rect{24, 20, 36, 32}));
  EXPECT_EQ(Glyph(0, 'A'), (Spots{{50, 20}}));
  EXPECT_TRUE(ElementBox(45).right == 0) << "element 45 is never shown";
}

TEST_F(TextDrawTest, ManyDigitsAfterPercentStillShowElementFortyFour) {
  DrawText("%99999999999999999999999B", 0, 0, 0);
  DrawSmallText("%00000000000000000000000000044C", 0, 100);
  // Each 24-pixel fake picture is drawn scaled to 12 × 12. The font-0 code still takes 33 pixels
  // (B at 33) and the small-font code 12 (C at 12).
  EXPECT_EQ(Where(ElementColour(44)).size(), 2u * 144u) << "two 12 x 12 pictures";
  EXPECT_EQ(Glyph(0, 'B'), (Spots{{33, 0}}));
  EXPECT_EQ(Glyph(3, 'C'), (Spots{{12, 100}}));
}

TEST_F(TextDrawTest, SmallTextStopsAtNewlineWhateverTheCount) {
  DrawSmallText("ab\ncd", 0, 0, 5);
  EXPECT_EQ(Glyph(3, 'a'), (Spots{{0, 0}}));
  EXPECT_EQ(Glyph(3, 'b'), (Spots{{7, 0}}));
  EXPECT_EQ(DrawnPixels(), 2);
}

TEST_F(TextDrawTest, SmallTextCountLimitsTheCharacters) {
  DrawSmallText("abcdef", 0, 0, 3);
  // 'c' is the third character: 2 × 7 = 14.
  EXPECT_EQ(Glyph(3, 'c'), (Spots{{14, 0}}));
  EXPECT_EQ(DrawnPixels(), 3);
  // A count past the end stops at the end of the text.
  FillSurface(0);
  DrawSmallText("ab", 0, 0, 500);
  EXPECT_EQ(DrawnPixels(), 2);
}

TEST_F(TextDrawTest, HighBytesLeaveABlankStepInEveryFont) {
  const char text[] = {'A', char(0x80), char(0xFF), char(0xC3), 'B', 0};
  DrawText(text, 0, 0, 0);
  DrawText(text, 0, 40, 1);
  DrawText(text, 0, 80, 2);
  DrawSmallText(text, 0, 200);
  // Each high byte is skipped with one plain step: 4 × 7 = 28 in fonts 0, 1 and small, and 4 × 9 =
  // 36 in font 2.
  EXPECT_EQ(Glyph(0, 'B'), (Spots{{28, 0}}));
  EXPECT_EQ(Glyph(1, 'B'), (Spots{{28, 40}}));
  EXPECT_EQ(Glyph(2, 'B'), (Spots{{36, 80}}));
  EXPECT_EQ(Glyph(3, 'B'), (Spots{{28, 200}}));
  EXPECT_EQ(DrawnPixels(), 8) << "only the two letters of each line";
}

TEST_F(TextDrawTest, HighBytesEndAnElementCode) {
  const char text[] = {'%', '3', char(0xE9), 'Z', 0};
  DrawText(text, 0, 0, 0);
  // The high byte ends the code after '3': the picture at 14, the code's 33 pixels, one blank
  // 7-pixel step for the high byte, then Z at 40.
  EXPECT_EQ(BoxText(ElementBox(3)), BoxText(Rect{14, 0, 26, 12}));
  EXPECT_EQ(Glyph(0, 'Z'), (Spots{{40, 0}}));
}

TEST_F(TextDrawTest, AtSignBreaksTheLineOneStepIn) {
  DrawText("AB@C", 10, 10, 0);
  // '@' moves 12 pixels down and back to the start plus one step: 10 + 7 = 17.
  EXPECT_EQ(Glyph(0, 'B'), (Spots{{17, 10}}));
  EXPECT_EQ(Glyph(0, 'C'), (Spots{{17, 22}}));
  EXPECT_TRUE(Glyph(0, '@').empty());
  // In the small font '@' is an ordinary glyph.
  DrawSmallText("A@", 10, 100);
  EXPECT_EQ(Glyph(3, '@'), (Spots{{17, 100}}));
}

TEST_F(TextDrawTest, AdvanceArgumentReplacesTheDefaultStep) {
  DrawText("ABm", 0, 0, 0, 6);
  // The advance 6 is used for every character, so B lands at 6 and m at 12.
  EXPECT_EQ(Glyph(0, 'B'), (Spots{{6, 0}}));
  EXPECT_EQ(Glyph(0, 'm'), (Spots{{12, 0}}));
  DrawText("AB", 0, 50, 2);
  EXPECT_EQ(Glyph(2, 'B'), (Spots{{9, 50}}));
}

TEST_F(TextDrawTest, EachFontDrawsFromItsOwnSheetAndCell) {
  // '~' is cell 94: column 14, row 5 of every sheet; its pixel must come from that cell.
  DrawText("~", 0, 0, 0);
  DrawText("~", 0, 20, 1);
  DrawText("~", 0, 40, 2);
  DrawSmallText("~", 0, 80);
  EXPECT_EQ(Glyph(0, '~'), (Spots{{0, 0}}));
  EXPECT_EQ(Glyph(1, '~'), (Spots{{0, 20}}));
  EXPECT_EQ(Glyph(2, '~'), (Spots{{0, 40}}));
  EXPECT_EQ(Glyph(3, '~'), (Spots{{0, 80}}));
  EXPECT_EQ(DrawnPixels(), 4);
}

// With every font sheet removed and element slots set to -3 and 9999, neither letters nor pictures
// leave a pixel.
TEST_F(TextDrawTest, MissingSheetsOrElementPicturesDrawNothing) {
  for (int i = kPictureFont0; i <= kPictureFontSmall; ++i) Images[i] = nullptr;
  ElementImage[5] = -3;
  ElementImage[6] = 9999;
  DrawText("Hello %5 %6 x", 0, 0, 2);
  DrawSmallText("Hello %5 %6 x", 0, 100);
  EXPECT_EQ(DrawnPixels(), 0);
}

TEST(SmallTextWidth, SevenPerCharacterPlusEight) {
  // 5 × 7 + 8 = 43; empty text is just the 8.
  EXPECT_EQ(SmallTextWidth(""), 8);
  EXPECT_EQ(SmallTextWidth("Tobin"), 43);
}

}  // namespace
