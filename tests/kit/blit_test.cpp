// Plain and scaled picture copies: clipping against a naive reference, colour key, alpha.
#include <climits>
#include <cstdint>

#include "kit/draw_fixture.h"

using Rows = std::vector<std::string>;

namespace {
// Each letter is its own pixel value; 'x' is the 10 the tests fill with, so a target pixel the
// draw leaves alone reads 'x', not black or any picture colour.
const Legend kLetters = {{'.', 0}, {'a', 1}, {'b', 2}, {'c', 3}, {'d', 4}, {'e', 5}, {'f', 6},
                         {'g', 7}, {'h', 8}, {'i', 9}, {'x', 10}, {'M', kMagentaKey}};

// What DrawSurface must leave, one pixel at a time: the source pixel under each target pixel
// when it exists, lies in the source rectangle and the clip, and is not the colour key.
std::vector<Pixel> Reference(const Surface* target, const Rect& clip, int x, int y, const Surface* picture,
                             const Rect& source) {
  std::vector<Pixel> out;
  for (int ty = 0; ty < target->height; ++ty) {
    for (int tx = 0; tx < target->width; ++tx) {
      Pixel value = At(target, tx, ty);
      // Maps the target pixel back to picture coordinates, with the source rectangle's top left
      // placed at (x, y). The sum is done in 64 bits because x and y reach INT_MIN and INT_MAX,
      // where tx - x overflows int. For x = 1 and the whole source, target (1, 0) reads picture
      // (0, 0).
      const int64_t sx = int64_t{source.left} + tx - x;
      const int64_t sy = int64_t{source.top} + ty - y;
      const bool inClip = tx >= clip.left && tx < clip.right && ty >= clip.top && ty < clip.bottom;
      const bool inSource = sx >= source.left && sx < source.right && sy >= source.top && sy < source.bottom;
      // The source rectangle may reach past the picture or be inverted, so a pixel must pass all
      // three tests. An inverted rectangle fails inSource everywhere and leaves the target as it
      // was.
      const bool exists = sx >= 0 && sx < picture->width && sy >= 0 && sy < picture->height;
      if (inClip && inSource && exists) {
        const Pixel p = At(picture, static_cast<int>(sx), static_cast<int>(sy));
        // A keyed source pixel keeps the target's earlier value, which is why value starts from
        // the target rather than from zero.
        if (!(picture->hasColorKey && p == picture->colorKey)) value = p;
      }
      out.push_back(value);
    }
  }
  return out;
}

// Flattens a surface row by row in the same order as Reference, so the two vectors compare element
// for element.
std::vector<Pixel> PixelsOf(const Surface* surface) {
  std::vector<Pixel> out;
  for (int y = 0; y < surface->height; ++y) {
    for (int x = 0; x < surface->width; ++x) out.push_back(At(surface, x, y));
  }
  return out;
}
}  // namespace

TEST_F(DrawTest, DrawSurfaceMatchesTheReferenceAtEveryEdge) {
  Surface* picture = Picture({"abc", "dMf", "ghi"}, kLetters);
  SetColorKey(picture, kMagentaKey);
  const Rect whole{0, 0, 3, 3};
  struct Case {
    int x, y;
    Rect source;
    Rect clip;
  };
  const Rect all{0, 0, 6, 4};
  // Positions move the picture past each edge and corner of the 6 x 4 target and off it entirely,
  // including INT_MAX and INT_MIN; the later cases vary the source and the clip. For {2, 0} with
  // clip (0, 1)-(4, 3), only columns 2 and 3 of rows 1 and 2 change: column 2 gets 'd' and 'g',
  // column 3 keeps 'x' on row 1 because picture (1, 1) is the key, and gets 'h' on row 2.
  const Case cases[] = {
      {1, 0, whole, all},
      {-1, -1, whole, all},
      {-2, 2, whole, all},
      {4, -2, whole, all},
      {5, 3, whole, all},
      {-3, 0, whole, all},
      {6, 0, whole, all},
      {0, 4, whole, all},
      {INT_MAX, INT_MAX, whole, all},
      {INT_MIN, INT_MIN, whole, all},
      {1, 1, Rect{1, 1, 3, 2}, all},
      {1, 1, Rect{-1, -2, 2, 2}, all},     // partly outside the picture
      {0, 0, Rect{2, 2, 9, 9}, all},
      {0, 0, Rect{3, 0, 5, 3}, all},       // wholly outside
      {0, 0, Rect{2, 2, 1, 1}, all},       // inverted
      {0, 0, Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, all},
      {2, 0, whole, Rect{0, 1, 4, 3}},
      {-1, 2, Rect{0, -1, 3, 3}, Rect{1, 0, 6, 4}},
  };
  for (const Case& c : cases) {
    // A fresh target for each case, filled with 'x'. SetClip comes afterwards because selecting a
    // target again drops the clip.
    UseTarget(6, 4);
    FillSurface(10);
    SetClip(c.clip);
    // Computed before the draw, since the reference starts from the target's current pixels.
    const std::vector<Pixel> expected = Reference(target, c.clip, c.x, c.y, picture, c.source);
    DrawSurface(c.x, c.y, picture, &c.source);
    EXPECT_EQ(PixelsOf(target), expected) << "at " << c.x << "," << c.y << " source " << c.source.left << ","
                                          << c.source.top << "," << c.source.right << "," << c.source.bottom;
  }
}

TEST_F(DrawTest, DrawSurfaceWithoutSourceDrawsTheWholePicture) {
  Surface* picture = Picture({"abc", "def"}, kLetters);
  // With no source rectangle the whole 3 x 2 picture is copied with its top left at (2, 1).
  DrawSurface(2, 1, picture);
  EXPECT_EQ(Art(target, kLetters), (Rows{"......", "..abc.", "..def.", "......"}));
}

TEST_F(DrawTest, ColourKeyPixelsAreNotDrawnButOthersAre) {
  Surface* picture = Picture({"aMa", "MbM"}, kLetters);
  FillSurface(10);
  // No key is set yet, so the magenta pixels are ordinary colour and are copied.
  DrawSurface(0, 0, picture);
  EXPECT_EQ(Art(target, kLetters), (Rows{"aMaxxx", "MbMxxx", "xxxxxx", "xxxxxx"}));

  // Once the key is set the same pixels are skipped and the 'x' fill shows through.
  SetColorKey(picture, kMagentaKey);
  FillSurface(10);
  DrawSurface(0, 0, picture);
  EXPECT_EQ(Art(target, kLetters), (Rows{"axaxxx", "xbxxxx", "xxxxxx", "xxxxxx"}));
}

TEST_F(DrawTest, DrawSurfaceBlendsWithTheAlphaAndSkipsKeyedPixels) {
  const Pixel white = 0xFFFF;
  Surface* picture = Picture({"wM"}, {{'w', white}, {'M', kMagentaKey}});
  SetColorKey(picture, kMagentaKey);
  SetAlpha(128);
  DrawSurface(0, 0, picture);
  // White is blended at alpha 128 over the black that SetUp cleared to. The result is checked both
  // against BlendPixel and against a fixed value, so a change inside BlendPixel is caught as well.
  EXPECT_EQ(At(target, 0, 0), BlendPixel(white, 0, 128));
  EXPECT_EQ(At(target, 0, 0), 0x7BEF);
  // The keyed pixel is skipped, not blended, so the black stays exactly 0.
  EXPECT_EQ(At(target, 1, 0), 0);
}

TEST_F(DrawTest, APictureDrawnOntoItselfIsCopiedAsIfFromASnapshot) {
  const Rows start{"abcdef", "ghixab", "cdefgh", "ixabcd"};
  struct Case {
    int x, y;
  };
  // Offsets in both directions along each axis, so the copy overlaps itself both ahead of and
  // behind the pixels it reads. A copy that read pixels it had already written would differ from
  // the snapshot.
  for (const Case c : {Case{1, 1}, Case{-1, -1}, Case{2, 0}, Case{-2, 0}, Case{0, 1}, Case{0, -2}}) {
    for (bool keyed : {false, true}) {
      // A separate surface with the same start pixels. The reference reads from it, which gives
      // the result of copying from an unchanged picture.
      Surface* snapshot = MakePicture(start, kLetters);
      FreeSurface(target);
      target = MakePicture(start, kLetters);
      if (keyed) SetColorKey(target, kMagentaKey);  // forces the pixel-by-pixel path
      SelectTarget(target);
      // No letter in start is 'M', so the key changes only how the copy runs, never which pixels
      // it copies; one reference serves both passes.
      const std::vector<Pixel> expected = Reference(target, Rect{0, 0, 6, 4}, c.x, c.y, snapshot, Rect{0, 0, 6, 4});
      DrawSurface(c.x, c.y, target);
      EXPECT_EQ(PixelsOf(target), expected) << c.x << "," << c.y << (keyed ? " keyed" : "");
      FreeSurface(snapshot);
    }
  }
}

// Every call gets a null picture; the target, black from SetUp, must stay untouched and nothing
// may crash.
TEST_F(DrawTest, NullPicturesAndNoTargetDrawNothing) {
  DrawSurface(0, 0, nullptr);
  DrawSurfaceScaled(Rect{0, 0, 6, 4}, nullptr);
  DrawSurfaceRotated(3, 2, 1.0f, nullptr);
  DrawTileEdge(0, 0, nullptr, TileLeft, Rect{0, 0, 24, 24});
  EXPECT_EQ(Art(target, kLetters), (Rows{"......", "......", "......", "......"}));
}

TEST_F(DrawTest, ScaledDrawDoublesEachPixel) {
  Surface* picture = Picture({"ab", "cd"}, kLetters);
  // A 4 x 4 destination over a 2 x 2 picture makes each source pixel a 2 x 2 block, starting at
  // column 1.
  DrawSurfaceScaled(Rect{1, 0, 5, 4}, picture);
  EXPECT_EQ(Art(target, kLetters), (Rows{".aabb.", ".aabb.", ".ccdd.", ".ccdd."}));
}

TEST_F(DrawTest, ScaledDrawTakesThePixelUnderEachCentre) {
  Surface* picture = Picture({"abcd", "efgh", "iabc", "defg"}, kLetters);
  // Target column 0 has its centre at 0.5, which is 1.0 in the 4-wide picture, and column 1's
  // centre 1.5 becomes 3.0; rows likewise give 1 and 3. So the samples are (1, 1) 'f', (3, 1) 'h',
  // (1, 3) 'e' and (3, 3) 'g'.
  DrawSurfaceScaled(Rect{0, 0, 2, 2}, picture);
  EXPECT_EQ(Art(target, kLetters), (Rows{"fh....", "eg....", "......", "......"}));
}

TEST_F(DrawTest, ScaledDrawIsClippedAndSkipsSamplesOutsideThePicture) {
  Surface* picture = Picture({"ab", "cd"}, kLetters);
  // A destination as wide as int allows: every visible pixel lies just past its middle.
  DrawSurfaceScaled(Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, picture);
  EXPECT_EQ(Art(target, kLetters), (Rows{"dddddd", "dddddd", "dddddd", "dddddd"}));
  // Back to black so the next draws are judged on their own.
  FillSurface(0);

  SetColorKey(picture, 2);  // 'b' is transparent
  DrawSurfaceScaled(Rect{-2, -2, 2, 2}, picture);                  // only the lower right quarter shows
  const Rect outside{-1, 0, 2, 1};                                 // one column left of the picture
  // Destination column 3 samples picture column -1 and is skipped, column 4 gets 'a', and column 5
  // would get the now keyed 'b'. That leaves a single 'a' on row 3.
  DrawSurfaceScaled(Rect{3, 3, 6, 4}, picture, &outside);
  const Rect inverted{1, 1, 0, 0};
  // An inverted source rectangle draws nothing, even over the whole target.
  DrawSurfaceScaled(Rect{0, 0, 6, 4}, picture, &inverted);
  EXPECT_EQ(Art(target, kLetters), (Rows{"dd....", "dd....", "......", "....a."}));
}
