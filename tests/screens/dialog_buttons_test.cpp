// Buttons, hit tests, the menu backdrop and the page arrows.
#include <gtest/gtest.h>

#include <string>

#include "dialog_fixture.h"
#include "screens/dialogs.h"
#include "screens/screen.h"
#include "view/text.h"

namespace {

TEST_F(DialogTest, InRectIsExclusiveOnTheRightAndBottomAndClicksOnlyWhenAsked) {
  // The first four arguments are left, top, right and bottom, so (10, 20)-(30, 40) takes x 10 to
  // 29 and y 20 to 39. The last argument asks for the click, which plays only on a hit.
  EXPECT_TRUE(InRect(10, 20, 30, 40, 10, 20, false));
  EXPECT_TRUE(InRect(10, 20, 30, 40, 29, 39, false));
  EXPECT_FALSE(InRect(10, 20, 30, 40, 30, 25, true));
  EXPECT_FALSE(InRect(10, 20, 30, 40, 15, 40, true));
  EXPECT_FALSE(InRect(10, 20, 30, 40, 9, 25, true));
  EXPECT_FALSE(Clicked()) << "misses are silent";
  EXPECT_TRUE(InRect(10, 20, 30, 40, 15, 25, false));
  EXPECT_FALSE(Clicked());
  EXPECT_TRUE(InRect(10, 20, 30, 40, 15, 25, true));
  EXPECT_TRUE(Clicked());
}

TEST_F(DialogTest, OkButtonOutlineEndsAtNinetySixAndItsTouchBoxAtNinetyEight) {
  const AnchorPoint ok = ScreenAnchor[2];
  ASSERT_EQ(ok.x, 60);
  ASSERT_EQ(ok.y, 186);
  DrawButton(ok.x, ok.y, kOkLabel, false);
  // Outline: sides at x 60 and 96 from y + 2 for 16 rows, top and bottom lines from x + 2.
  for (int y = 188; y < 204; ++y) {
    EXPECT_EQ(At(60, y), kOutlineColour) << y;
    EXPECT_EQ(At(96, y), kOutlineColour) << y;
  }
  for (int x = 62; x <= 94; ++x) {
    EXPECT_EQ(At(x, 186), kOutlineColour) << x;
    EXPECT_EQ(At(x, 206), kOutlineColour) << x;
  }
  // Rounded corners: the box's own corners stay clear, a pixel sits one step in.
  for (auto [x, y] : {std::pair{61, 187}, {61, 205}, {95, 187}, {95, 205}}) {
    EXPECT_EQ(At(x, y), kOutlineColour) << x << "," << y;
  }
  for (auto [x, y] : {std::pair{60, 186}, {96, 186}, {60, 206}, {96, 206}, {97, 195}, {59, 195}}) {
    EXPECT_EQ(At(x, y), kPaper) << x << "," << y;
  }

  // The touch box runs over x 60 to 97 and y 186 to 205. It is one column wider than the outline
  // but one row shorter, so 206, the outline's bottom line, misses.
  EXPECT_TRUE(ButtonHit(ok.x, ok.y, kOkLabel, 97, 205));
  EXPECT_TRUE(Clicked());
  EXPECT_TRUE(ButtonHit(ok.x, ok.y, kOkLabel, 60, 186));
  EXPECT_FALSE(ButtonHit(ok.x, ok.y, kOkLabel, 98, 190));
  EXPECT_FALSE(ButtonHit(ok.x, ok.y, kOkLabel, 70, 206));
  EXPECT_FALSE(ButtonHit(ok.x, ok.y, kOkLabel, 59, 190));
  // Clears the click from the hits above, so the next check shows that a miss stays silent even
  // when the click is asked for.
  Clicked();
  EXPECT_FALSE(ButtonHit(ok.x, ok.y, kOkLabel, 98, 190));
  EXPECT_FALSE(Clicked());
}

TEST_F(DialogTest, CancelButtonIsFiftyPixelsWideAndHighlightFillsIt) {
  const AnchorPoint cancel = ScreenAnchor[3];
  DrawButton(cancel.x, cancel.y, kCancelLabel, true);
  // As with OK, the outline's right side is at x + 50 and touches reach one column further, to x +
  // 51.
  EXPECT_EQ(At(cancel.x + 50, cancel.y + 10), kOutlineColour);
  EXPECT_EQ(At(cancel.x + 51, cancel.y + 10), kPaper);
  // The highlight fills (x, y)-(right, y + 20) before the outline goes on.
  EXPECT_EQ(At(cancel.x + 1, cancel.y + 10), kButtonHighlight);
  EXPECT_EQ(At(cancel.x + 48, cancel.y + 19), kButtonHighlight);
  // The corner pixel one step in from (x + 50, y + 20) carries the outline, as on the OK button.
  EXPECT_EQ(At(cancel.x + 49, cancel.y + 19), kOutlineColour) << "a rounded corner";
  EXPECT_EQ(At(cancel.x + 50, cancel.y + 20), kPaper);
  EXPECT_TRUE(ButtonHit(cancel.x, cancel.y, kCancelLabel, cancel.x + 51, cancel.y));
  EXPECT_FALSE(ButtonHit(cancel.x, cancel.y, kCancelLabel, cancel.x + 52, cancel.y));
}

TEST_F(DialogTest, ButtonLabelIsDrawnFourPixelsIn) {
  // A glyph sheet whose every cell is one solid colour shows where the label starts.
  FakeImage(kPictureFont0, 16 * 12, 6 * 12, 0x1234);
  DrawButton(100, 50, "Go", false);
  // The glyph sheet's colour first appears at (104, 54), 4 pixels right of and below the button's
  // corner (100, 50).
  EXPECT_EQ(At(104, 54), 0x1234);
  EXPECT_EQ(At(103, 54), kPaper);
  EXPECT_EQ(At(104, 53), kPaper);
}

TEST_F(DialogTest, HeaderDrawsTheVariantsPiecesAroundTheMiddle) {
  // Each picture 620 to 634 is filled with its own index as the colour, so a pixel tells which
  // picture was drawn there. Variant v puts 620 + 2v on the left. kCurrentHeader uses
  // HeaderVariant, here 3, giving 626. Variants 7 and -5 fall back to 620. The middle at x 40 is
  // always 634, and the right piece is left + 1.
  for (int i = 620; i <= 634; ++i) FakeImage(i, 40, 30, Pixel(i));
  const int saved = HeaderVariant;
  HeaderVariant = 3;
  for (auto [variant, left] : {std::pair{2, 624}, {kCurrentHeader, 626}, {6, 632}, {7, 620}, {-5, 620}}) {
    DrawHeader(variant);
    EXPECT_EQ(At(0, 0), left) << variant;
    EXPECT_EQ(At(40, 0), 634) << variant;
    EXPECT_EQ(At(200, 0), left + 1) << variant;
  }
  HeaderVariant = saved;
}

class PageArrowTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The back (614) and forward (615) arrows are 25 by 20 and filled with colours, so a pixel at
    // anchor 49 or 50 shows whether each was drawn. The sixteen text lines lay out into exactly
    // two pages, as asserted.
    FakeImage(614, 25, 20, kBack);
    FakeImage(615, 25, 20, kForward);
    text.clear();
    for (int i = 0; i < 16; ++i) text += "line " + std::to_string(100 + i) + " of the text ";
    LayoutText(text.c_str(), LongTextLayout);
    ASSERT_EQ(TextPager.pageCount, 2);
    TextPager.currentPage = 0;
  }
  bool BackShown() const { return At(ScreenAnchor[49].x, ScreenAnchor[49].y) == kBack; }
  bool ForwardShown() const { return At(ScreenAnchor[50].x, ScreenAnchor[50].y) == kForward; }

  static constexpr Pixel kBack = 0x0614;
  static constexpr Pixel kForward = 0x0615;
  std::string text;
};

TEST_F(PageArrowTest, OnlyForwardOnTheFirstPageOnlyBackOnTheLast) {
  DrawPageArrows(false);
  EXPECT_FALSE(BackShown());
  EXPECT_TRUE(ForwardShown());
  FillSurface(kPaper);
  TextPager.currentPage = 1;
  DrawPageArrows(false);
  EXPECT_TRUE(BackShown());
  EXPECT_FALSE(ForwardShown());
  FillSurface(kPaper);
  TextPager.currentPage = 0;
  // Passing true draws the back arrow even on the first page.
  DrawPageArrows(true);
  EXPECT_TRUE(BackShown()) << "the help screen always shows the back arrow";
}

TEST_F(PageArrowTest, TouchesTurnPagesWithinTheTextAndClick) {
  const int fx = ScreenAnchor[50].x, fy = ScreenAnchor[50].y;
  const int bx = ScreenAnchor[49].x, by = ScreenAnchor[49].y;
  // Each arrow's area is 25 by 20 from its anchor: offset (24, 19) hits, while 25 across or 20
  // down misses. Back on the first page still clicks but leaves the page at 0, and forward on the
  // last page leaves it at 1.
  EXPECT_EQ(TouchPageArrows(bx + 24, by + 19), BackOnFirstPage);
  EXPECT_TRUE(Clicked());
  EXPECT_EQ(TextPager.currentPage, 0);
  EXPECT_EQ(TouchPageArrows(fx, fy), TurnedForward);
  EXPECT_EQ(TextPager.currentPage, 1);
  EXPECT_TRUE(Clicked());
  EXPECT_EQ(TouchPageArrows(fx + 24, fy + 19), ForwardOnLastPage);
  EXPECT_EQ(TextPager.currentPage, 1);
  EXPECT_EQ(TouchPageArrows(fx + 25, fy), ArrowsMissed);
  EXPECT_EQ(TouchPageArrows(bx, by + 20), ArrowsMissed);
  // Clears the clicks from the earlier touches so the next check shows a miss starts none.
  Clicked();
  EXPECT_EQ(TouchPageArrows(120, 195), ArrowsMissed);
  EXPECT_FALSE(Clicked());
  EXPECT_EQ(TouchPageArrows(bx, by), TurnedBack);
  EXPECT_EQ(TextPager.currentPage, 0);
}

}  // namespace
