// Window geometry: the default whole-number scale, the letterbox and mouse points back to
// logical coordinates.
#include <gtest/gtest.h>

#include <climits>

#include "kit/letterbox.h"

TEST(LetterboxTest, DefaultScaleIsTheLargestThatFitsTheUsableDesktop) {
  EXPECT_EQ(DefaultWindowScale(1280, 1024, 240, 320), 3);  // 960 high
  EXPECT_EQ(DefaultWindowScale(1280, 994, 240, 320), 3);   // a panel at the bottom
  EXPECT_EQ(DefaultWindowScale(1280, 959, 240, 320), 2);
  EXPECT_EQ(DefaultWindowScale(1920, 1040, 240, 320), 3);  // 1040 / 320
  EXPECT_EQ(DefaultWindowScale(1920, 1040, 320, 240), 4);  // 1040 / 240, 1920 / 320 = 6
  EXPECT_EQ(DefaultWindowScale(3840, 2100, 240, 320), 6);
  EXPECT_EQ(DefaultWindowScale(800, 300, 240, 320), 1);    // too small: still 1
  EXPECT_EQ(DefaultWindowScale(0, 0, 240, 320), 1);
  EXPECT_EQ(DefaultWindowScale(INT_MAX, INT_MAX, 240, 320), 64);
}

// --scale 16 on a desktop that fits 3 gets 3; the last run's factor too; an unknown desktop
// takes what was asked.
TEST(LetterboxTest, ANewWindowIsNoLargerThanTheDesktop) {
  struct Case {
    int asked, lastRun, fits, expected;
  };
  const Case cases[] = {
      {16, 0, 3, 3}, {2, 0, 3, 2}, {3, 0, 3, 3}, {16, 5, 3, 3}, {2, 5, 3, 2},
      {0, 5, 3, 3},  {0, 2, 3, 2}, {0, 0, 3, 3}, {16, 0, 0, 16}, {0, 4, 0, 4}, {0, 0, 0, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NewWindowScale(c.asked, c.lastRun, c.fits), c.expected)
        << "asked " << c.asked << ", last run " << c.lastRun << ", fits " << c.fits;
  }
}

TEST(LetterboxTest, PictureIsAWholeMultipleCentredWithBars) {
  struct Case {
    int outWidth, outHeight;
    Rect expected;
  };
  const Case cases[] = {
      {480, 640, {0, 0, 480, 640}},
      {1000, 700, {260, 30, 740, 670}},    // scale 2, bars all round
      {1920, 1080, {600, 60, 1320, 1020}}, // scale 3
      {100, 100, {12, 0, 87, 100}},        // smaller than 1x: same shape, shrunk
      {0, 100, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Rect box = FitLetterbox(c.outWidth, c.outHeight, 240, 320);
    EXPECT_EQ(box.left, c.expected.left) << c.outWidth << "x" << c.outHeight;
    EXPECT_EQ(box.top, c.expected.top) << c.outWidth << "x" << c.outHeight;
    EXPECT_EQ(box.right, c.expected.right) << c.outWidth << "x" << c.outHeight;
    EXPECT_EQ(box.bottom, c.expected.bottom) << c.outWidth << "x" << c.outHeight;
  }
}

TEST(LetterboxTest, WindowPointsMapToLogicalPointsAndClampOnTheBars) {
  const Rect box = FitLetterbox(1000, 700, 240, 320);  // (260, 30)-(740, 670), scale 2
  struct Case {
    int x, y, logicalX, logicalY;
  };
  const Case cases[] = {
      {260, 30, 0, 0},       {261, 31, 0, 0},     {262, 32, 1, 1},         {739, 669, 239, 319},
      {500, 350, 120, 160},  {0, 0, 0, 0},        {999, 699, 239, 319},    {259, 29, 0, 0},
      {INT_MIN, INT_MAX, 0, 319},
  };
  for (const Case& c : cases) {
    int lx = -1, ly = -1;
    OutputToLogical(box, 240, 320, c.x, c.y, lx, ly);
    EXPECT_EQ(lx, c.logicalX) << c.x << "," << c.y;
    EXPECT_EQ(ly, c.logicalY) << c.x << "," << c.y;
  }
}
