// The tile sets' textures in the built pack: they tile seamlessly, carry no colour key, and the
// dirt rim sits on the dirt's 24-pixel grid.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/art_cave_pictures.h"

namespace {

constexpr int kTileSetFirst[5] = {10, 38, 66, 94, 122};
constexpr int kSize = 120;

Pixel At(const Surface* s, int x, int y) { return PixelAt(s, x, y); }

// Mean colour distance between horizontal neighbours inside the picture, and across its wrap.
struct Seams {
  double inside = 0;
  double acrossX = 0;  // column 119 against column 0
  double acrossY = 0;  // row 119 against row 0
};

Seams MeasureSeams(const Surface* s) {
  Seams seams;
  long inside = 0, count = 0, acrossX = 0, acrossY = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x + 1 < kSize; ++x) {
      inside += Distance(At(s, x, y), At(s, x + 1, y)) + Distance(At(s, y, x), At(s, y, x + 1));
      count += 2;
    }
    acrossX += Distance(At(s, kSize - 1, y), At(s, 0, y));
    acrossY += Distance(At(s, y, kSize - 1), At(s, y, 0));
  }
  seams.inside = double(inside) / count;
  seams.acrossX = double(acrossX) / kSize;
  seams.acrossY = double(acrossY) / kSize;
  return seams;
}

TEST(CaveArtTextures, BackgroundAndDirtContinueAcrossTheirEdges) {
  for (int set = 0; set < 5; ++set) {
    for (int which = 0; which < 2; ++which) {  // background, dirt
      int image = kTileSetFirst[set] + which;
      const Surface* s = BuiltCavePicture(image);
      ASSERT_NE(s, nullptr) << image;
      ASSERT_EQ(s->width, kSize);
      ASSERT_EQ(s->height, kSize);
      Seams seams = MeasureSeams(s);
      // Across the wrap the texture changes no more than between neighbours inside it
      // (a texture that does not tile jumps there by the whole range of its colours).
      EXPECT_LE(seams.acrossX, 2.0 * seams.inside + 4.0) << "image " << image << " left and right edges";
      EXPECT_LE(seams.acrossY, 2.0 * seams.inside + 4.0) << "image " << image << " top and bottom edges";
      EXPECT_GT(seams.inside, 1.0) << "image " << image << " is a flat fill, not a texture";
    }
  }
}

TEST(CaveArtTextures, TexturesNeverHoldTheKeyColour) {
  for (int set = 0; set < 5; ++set) {
    for (int which = 0; which < 3; ++which) {
      const Surface* s = BuiltCavePicture(kTileSetFirst[set] + which);
      ASSERT_NE(s, nullptr);
      int keyed = 0;
      for (int y = 0; y < s->height; ++y)
        for (int x = 0; x < s->width; ++x) keyed += At(s, x, y) == kKey565;
      EXPECT_EQ(keyed, 0) << "image " << kTileSetFirst[set] + which;
    }
  }
}

// The view copies the rim from the same place as the dirt, one triangle per open side of a cell:
// the middle of every 24-pixel cell is plain dirt, the band along its sides is the rim.
TEST(CaveArtTextures, DirtRimFollowsTheCellGridOfTheDirt) {
  for (int set = 0; set < 5; ++set) {
    const Surface* dirt = BuiltCavePicture(kTileSetFirst[set] + 1);
    const Surface* rim = BuiltCavePicture(kTileSetFirst[set] + 2);
    ASSERT_NE(dirt, nullptr);
    ASSERT_NE(rim, nullptr);
    ASSERT_EQ(rim->width, kSize);
    ASSERT_EQ(rim->height, kSize);
    long middle = 0, middleCount = 0, border = 0, borderCount = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        int lx = x % 24, ly = y % 24;
        int d = Distance(At(dirt, x, y), At(rim, x, y));
        if (lx >= 7 && lx <= 16 && ly >= 7 && ly <= 16) {
          middle += d;
          ++middleCount;
        } else if (lx == 0 || ly == 0 || lx == 23 || ly == 23) {
          border += d;
          ++borderCount;
        }
      }
    }
    double middleMean = double(middle) / middleCount, borderMean = double(border) / borderCount;
    EXPECT_LT(middleMean, 12.0) << "set " << set << ": the rim picture differs from the dirt in the cell middles";
    EXPECT_GT(borderMean, middleMean + 30.0) << "set " << set << ": no rim along the cell sides";
  }
}

}  // namespace
