// Fake glyph sheets and element pictures that make every drawn glyph show where it landed:
// each glyph cell is transparent except its top-left pixel, which holds a colour naming the
// font and the character; each element picture is one colour naming the element.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "view/element_images.h"
#include "view/text.h"
#include "view/view_state.h"

constexpr int kTextTargetWidth = 320;
constexpr int kTextTargetHeight = 240;
constexpr int kFirstFakeElementImage = 300;  // the fake element pictures' slots in Images

// The colour of the glyph of character c in sheet 0 to 3 (565 to 568).
constexpr Pixel GlyphColour(int sheet, unsigned char c) { return Pixel(0x1000 * (sheet + 1) + c); }
constexpr Pixel ElementColour(int element) { return Pixel(0x8000 + element); }

struct Spot {
  int x, y;
  bool operator==(const Spot&) const = default;
};

inline void PrintTo(const Spot& s, std::ostream* os) { *os << "(" << s.x << ", " << s.y << ")"; }

class TextDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < kImageCount; ++i) savedImages[i] = Images[i];
    std::copy(ElementImage, ElementImage + kElementImageCount, savedElementImage.begin());
    const int cells[4] = {12, 12, 24, 6};
    const int cellHeights[4] = {12, 12, 24, 8};
    for (int sheet = 0; sheet < 4; ++sheet) {
      Surface* s = NewSurface(16 * cells[sheet], 6 * cellHeights[sheet]);
      ASSERT_NE(s, nullptr);
      for (int y = 0; y < s->height; ++y) std::fill_n(SurfaceRow(s, y), s->width, kMagentaKey);
      for (int c = 32; c < 128; ++c) {
        const int col = (c - 32) % 16, row = (c - 32) / 16;
        SurfaceRow(s, row * cellHeights[sheet])[col * cells[sheet]] = GlyphColour(sheet, c);
      }
      SetColorKey(s, kMagentaKey);
      Images[kPictureFont0 + sheet] = owned[sheet] = s;
    }
    for (int element = 0; element <= 45; ++element) {
      Surface* s = NewSurface(24, 24);
      ASSERT_NE(s, nullptr);
      for (int y = 0; y < 24; ++y) std::fill_n(SurfaceRow(s, y), 24, ElementColour(element));
      Images[kFirstFakeElementImage + element] = owned[4 + element] = s;
      ElementImage[element] = kFirstFakeElementImage + element;
    }
    target = NewSurface(kTextTargetWidth, kTextTargetHeight);
    ASSERT_NE(target, nullptr);
    SelectTarget(target);
    SetAlpha(255);
    FillSurface(0);
  }

  void TearDown() override {
    SelectTarget(nullptr);
    FreeSurface(target);
    for (Surface* s : owned) FreeSurface(s);
    for (int i = 0; i < kImageCount; ++i) Images[i] = savedImages[i];
    std::copy(savedElementImage.begin(), savedElementImage.end(), ElementImage);
  }

  // Every place the colour was drawn, row by row.
  std::vector<Spot> Where(Pixel colour) const {
    std::vector<Spot> spots;
    for (int y = 0; y < target->height; ++y) {
      for (int x = 0; x < target->width; ++x) {
        if (SurfaceRow(target, y)[x] == colour) spots.push_back({x, y});
      }
    }
    return spots;
  }
  std::vector<Spot> Glyph(int sheet, unsigned char c) const { return Where(GlyphColour(sheet, c)); }

  int DrawnPixels() const {
    int count = 0;
    for (int y = 0; y < target->height; ++y) {
      for (int x = 0; x < target->width; ++x) count += SurfaceRow(target, y)[x] != 0;
    }
    return count;
  }

  // The box the element's picture covers, or an empty box when it was not drawn.
  Rect ElementBox(int element) const {
    const std::vector<Spot> spots = Where(ElementColour(element));
    if (spots.empty()) return Rect{};
    Rect box{spots.front().x, spots.front().y, spots.front().x + 1, spots.front().y + 1};
    for (const Spot& s : spots) {
      box.left = std::min(box.left, s.x);
      box.top = std::min(box.top, s.y);
      box.right = std::max(box.right, s.x + 1);
      box.bottom = std::max(box.bottom, s.y + 1);
    }
    EXPECT_EQ(int(spots.size()), (box.right - box.left) * (box.bottom - box.top))
        << "an element picture fills its whole box";
    return box;
  }

  Surface* target = nullptr;
  std::array<Surface*, 4 + 46> owned{};
  std::array<Surface*, kImageCount> savedImages{};
  std::array<int32_t, kElementImageCount> savedElementImage{};
};

inline bool SameBox(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::string BoxText(const Rect& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}
