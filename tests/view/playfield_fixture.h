// Pictures whose pixels tell what was drawn where: every picture is replaced by a plain one in a
// colour that names its index, the background and dirt textures carry their own coordinates,
// and the digit strips colour each glyph by its number. A cave is laid out from the level
// text's characters (code + 32: ' ' empty, '!' dirt, '$' diamond, '%' boulder, ...).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit.h"
#include "view/view_state.h"

constexpr Pixel kUntouched = 0x7FFF;  // the target's colour before drawing

constexpr Pixel PictureColour(int index) { return static_cast<Pixel>(0x8000 | index); }
constexpr Pixel BackgroundColour(int u, int v) { return static_cast<Pixel>(0x4000 + u + 120 * v); }
constexpr Pixel DirtColour(int u, int v) { return static_cast<Pixel>(1 + u + 120 * v); }
constexpr Pixel SmallGlyphColour(int glyph) { return static_cast<Pixel>(0xE000 | glyph); }
constexpr Pixel LargeGlyphColour(int glyph) { return static_cast<Pixel>(0xE100 | glyph); }
// The bar picture, by its own coordinates (portrait 240 x 80, landscape 80 x 240).
Pixel BarColour(int u, int v);

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces picture index with a new one (freed at the end), made by shade(u, v).
  template <typename Shade>
  void Replace(int index, int width, int height, Shade shade) {
    Surface* s = NewSurface(width, height);
    for (int v = 0; v < height; ++v) {
      for (int u = 0; u < width; ++u) SurfaceRow(s, v)[u] = shade(u, v);
    }
    Images[index] = s;
    made_.push_back(s);
  }
  // Portrait (240 x 320) or landscape (320 x 240) target, filled with kUntouched.
  void UseOrientation(bool landscape);

  Pixel At(int x, int y) const { return SurfaceRow(target_, y)[x]; }
  // The index of the plain picture at (x, y), or -1 for anything else.
  int PictureAt(int x, int y) const;

  // Lays out a cave directly (no cave start): rows separated by '\n', a leading newline
  // ignored; every other layer cleared, the camera at (0, 0) and the animation at rest.
  void Lay(const char* rows);
  void SetCell(int x, int y, int code, int motion = 0);

  Surface* target_ = nullptr;

 private:
  Surface* savedImages_[kImageCount] = {};
  Surface* savedEffect_ = nullptr;
  int32_t savedLandscape_ = 0;
  std::vector<Surface*> made_;
};
