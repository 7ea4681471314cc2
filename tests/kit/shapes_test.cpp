// Fills, boxes, lines and pixels: exact pixels and clipping at every edge.
#include <climits>

#include "kit/draw_fixture.h"

using Rows = std::vector<std::string>;
// The colour that kInk shows as '#'.
constexpr Pixel kInkColour = 0x1234;

TEST_F(DrawTest, FrameBoxLeavesOnlyTheBottomRightCorner) {
  UseTarget(6, 5);
  // Row 1 runs from column 1 to column 4 and the right side from row 1 to row 2, but the bottom
  // row 3 stops at column 3. That leaves (4, 3) undrawn.
  FrameBox(Rect{1, 1, 4, 3}, kInkColour);
  EXPECT_EQ(Art(target, kInk), (Rows{
                                   "......",
                                   ".####.",
                                   ".#..#.",
                                   ".###..",
                                   "......",
                               }));
}

TEST_F(DrawTest, FrameBoxIsClippedAtTheTopLeft) {
  UseTarget(6, 4);
  // Only the right side in column 2 and the bottom in row 2 are on the target; the top and left
  // lie at -1, and the corner (2, 2) is left out as in the unclipped box.
  FrameBox(Rect{-1, -1, 2, 2}, kInkColour);
  EXPECT_EQ(Art(target, kInk), (Rows{
                                   "..#...",
                                   "..#...",
                                   "##....",
                                   "......",
                               }));
}

TEST_F(DrawTest, FrameBoxIsClippedAtTheBottomRight) {
  // The right side in column 6 and the bottom in row 4 fall just off the target; the top and left
  // are cut at its edge.
  FrameBox(Rect{3, 2, 6, 4}, kInkColour);
  EXPECT_EQ(Art(target, kInk), (Rows{
                                   "......",
                                   "......",
                                   "...###",
                                   "...#..",
                               }));
}

TEST_F(DrawTest, FillBoxIsClippedToTheTarget) {
  struct Case {
    Rect box;
    Rows expected;
  };
  // FillBox treats right and bottom as exclusive, so (-2, -2)-(2, 1) fills columns 0 and 1 of row
  // 0 only. A box from INT_MIN to INT_MAX is cut to row 3 and up, and a box starting at column 6,
  // the target's width, draws nothing.
  const Case cases[] = {
      {{-2, -2, 2, 1}, {"##....", "......", "......", "......"}},
      {{4, 2, 100, 100}, {"......", "......", "....##", "....##"}},
      {{INT_MIN, 3, INT_MAX, INT_MAX}, {"......", "......", "......", "######"}},
      {{3, 1, 1, 3}, {"......", "......", "......", "......"}},  // inverted: nothing
      {{-5, -5, -1, -1}, {"......", "......", "......", "......"}},
      {{6, 0, 9, 4}, {"......", "......", "......", "......"}},
  };
  for (const Case& c : cases) {
    FillSurface(0);
    FillBox(c.box, kInkColour);
    EXPECT_EQ(Art(target, kInk), c.expected) << c.box.left << "," << c.box.top;
  }
}

TEST_F(DrawTest, LinesAndPixelsAreClipped) {
  // HLine and VLine take a start and a length, not an end, and are clipped at both ends.
  HLine(-2, 0, 4, kInkColour);        // columns 0 and 1
  HLine(4, 1, INT_MAX, kInkColour);   // to the right edge, no overflow
  VLine(5, 2, 10, kInkColour);        // rows 2 and 3
  VLine(0, -1, 3, kInkColour);        // rows 0 and 1
  HLine(1, 3, -3, kInkColour);        // negative length: nothing
  HLine(INT_MAX, 2, INT_MAX, kInkColour);
  // Its last row is INT_MIN + INT_MAX - 1 = -2, so no row reaches the target.
  VLine(2, INT_MIN, INT_MAX, kInkColour);  // ends at row -2: nothing
  PutPixel(2, 2, kInkColour);
  // Pixels off any edge are ignored; of the four, only (2, 2) is drawn.
  PutPixel(-1, 2, kInkColour);
  PutPixel(6, 2, kInkColour);
  PutPixel(3, 4, kInkColour);
  EXPECT_EQ(Art(target, kInk), (Rows{
                                   "##....",
                                   "#...##",
                                   "..#..#",
                                   ".....#",
                               }));
}

TEST_F(DrawTest, ClipNarrowsDrawingUntilTheTargetIsSelectedAgain) {
  SetClip(Rect{1, 1, 3, 10});
  // FillSurface fills only the clip, and the clip's bottom of 10 is cut at the target's 4 rows.
  FillSurface(kInkColour);
  EXPECT_EQ(Art(target, kInk), (Rows{"......", ".##...", ".##...", ".##..."}));

  // Selecting the target again resets the clip to the whole surface, so column 5 is reachable.
  SelectTarget(target);
  FillBox(Rect{5, 0, 6, 1}, kInkColour);
  EXPECT_EQ(At(target, 5, 0), kInkColour);

  SetClip(Rect{4, 2, 2, 0});  // inverted: nothing at all
  FillSurface(0);
  // (1, 1) keeps its ink, so the fill wrote nothing.
  EXPECT_EQ(At(target, 1, 1), kInkColour);
}

TEST_F(DrawTest, ShapesIgnoreTheAlpha) {
  SetAlpha(128);
  // The fill is written as given even at alpha 128, unlike DrawSurface, which blends at this
  // alpha.
  FillSurface(0xFFFF);
  EXPECT_EQ(At(target, 0, 0), 0xFFFF);
}

TEST_F(DrawTest, FreeingTheTargetFallsBackToTheBackBuffer) {
  Surface* other = NewSurface(4, 4);
  SelectTarget(other);
  // Freeing the selected surface must not leave it as the target.
  FreeSurface(other);
  EXPECT_EQ(CurrentTarget(), ScreenSurface());
  FillSurface(kInkColour);  // with no back buffer in tests: draws nowhere, touches nothing freed
  PutPixel(0, 0, kInkColour);
}

TEST(SurfaceTest, NewSurfaceRefusesSidesThatAreNotPositive) {
  EXPECT_EQ(NewSurface(0, 5), nullptr);
  EXPECT_EQ(NewSurface(5, -1), nullptr);
  // Neither side is negative here, but the pixel count overflows int, and that is refused too.
  EXPECT_EQ(NewSurface(INT_MAX, INT_MAX), nullptr);
  Surface* surface = NewSurface(3, 2);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->pitch, 6);
  EXPECT_FALSE(surface->hasColorKey);
  SetColorKey(surface, kMagentaKey);
  EXPECT_TRUE(surface->hasColorKey);
  EXPECT_EQ(surface->colorKey, kMagentaKey);
  FreeSurface(surface);
  // Both null calls must simply return.
  FreeSurface(nullptr);
  SetColorKey(nullptr, 0);
}
