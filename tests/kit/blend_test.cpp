// The 5/6-bit blend: red and blue in 32 steps of alpha / 8, green in 64 steps of alpha / 4.
#include <gtest/gtest.h>

#include "kit/kit.h"

namespace {
constexpr Pixel Pack(int r5, int g6, int b5) { return static_cast<Pixel>((r5 << 11) | (g6 << 5) | b5); }
constexpr Pixel kWhite = 0xFFFF;
constexpr Pixel kBlack = 0x0000;
}  // namespace

TEST(BlendTest, TableOfCases) {
  struct Case {
    Pixel source, dest;
    int alpha;
    Pixel expected;
  };
  const Case cases[] = {
      {kWhite, kBlack, 255, kWhite},                  // opaque
      {kWhite, kBlack, 252, kWhite},                  // still opaque
      {kWhite, kBlack, 251, Pack(30, 61, 30)},        // 31/32 and 62/64, rounded down
      {kWhite, kBlack, 0, kBlack},                    // invisible
      {kWhite, kBlack, 7, kBlack},                    // weights 0/32 and 1/64: 63/64 rounds to 0
      {kWhite, kBlack, 128, Pack(15, 31, 15)},        // half
      {kBlack, kWhite, 128, Pack(15, 31, 15)},
      {Pack(31, 0, 0), Pack(0, 0, 31), 128, Pack(15, 0, 15)},
      {kWhite, kBlack, 64, Pack(7, 15, 7)},
      {Pack(20, 40, 10), Pack(4, 8, 30), 100, Pack(10, 20, 22)},  // weights 12/32, 25/64
      {Pack(20, 40, 10), Pack(4, 8, 30), 103, Pack(10, 20, 22)},  // same weights as 100
      {Pack(20, 40, 10), Pack(4, 8, 30), 104, Pack(10, 21, 21)},  // weights 13/32, 26/64
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BlendPixel(c.source, c.dest, c.alpha), c.expected)
        << "source " << c.source << " dest " << c.dest << " alpha " << c.alpha;
  }
}

TEST(BlendTest, DrawSurfaceUsesTheSetAlphaUntilItIsReset) {
  Surface* target = NewSurface(2, 1);
  Surface* white = NewSurface(1, 1);
  white->pixels[0] = kWhite;
  SelectTarget(target);
  SetAlpha(128);
  DrawSurface(0, 0, white);
  SetAlpha(300);  // clamps to opaque
  DrawSurface(1, 0, white);
  EXPECT_EQ(target->pixels[0], Pack(15, 31, 15));
  EXPECT_EQ(target->pixels[1], kWhite);
  SetAlpha(-5);  // clamps to invisible
  target->pixels[0] = kBlack;
  DrawSurface(0, 0, white);
  EXPECT_EQ(target->pixels[0], kBlack);
  SetAlpha(255);
  SelectTarget(nullptr);
  FreeSurface(white);
  FreeSurface(target);
}
