// The interface pictures fit the places the screens give them: title and menu captions inside
// their touch rectangles, map pathways through every level point, glyphs inside their cells,
// highlighted inventory icons cut from the status bar at their slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "art_ui_support.h"
#include "screens/dialogs.h"
#include "screens/map_positions.h"

namespace {

// The gold of the title lettering (top to bottom of its gradient), not the plaques or the rock.
bool IsCaptionGold(Rgb8 c) { return c.r >= 200 && c.g >= 110 && c.b <= 170 && c.r - c.b >= 70; }

struct Area {
  int x, y, w, h;
  bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

TEST(ArtTitle, CaptionsLieInsideTheFiveMenuAreas) {
  const Area areas[5] = {{75, 25, 90, 25}, {62, 65, 116, 25}, {72, 103, 97, 34}, {85, 145, 70, 32}, {62, 185, 117, 31}};
  const Surface* title = PackPicture(619);
  ASSERT_NE(title, nullptr);
  int inside[5] = {};
  // The column the menu occupies, below the game's name.
  for (int y = 25; y < 220; ++y) {
    for (int x = 58; x < 182; ++x) {
      if (!IsCaptionGold(ColourAt(title, x, y))) continue;
      int hit = -1;
      for (int a = 0; a < 5; ++a)
        if (areas[a].Contains(x, y)) hit = a;
      EXPECT_GE(hit, 0) << "caption pixel outside every menu area at " << x << "," << y;
      if (hit >= 0) ++inside[hit];
    }
  }
  for (int a = 0; a < 5; ++a) EXPECT_GT(inside[a], 60) << "area " << a << " shows no caption";
}

// The introduction's Controls button is where its touch area is (anchors 17 and 18), clear of
// the two heroes standing at its sides.
TEST(ArtIntroduction, TheControlsButtonFillsItsTouchAreaBetweenTheHeroes) {
  const Surface* intro = PackPicture(616);
  ASSERT_NE(intro, nullptr);
  const AnchorPoint from = ScreenAnchor[17], to = ScreenAnchor[18];
  const Area controls{from.x, from.y, to.x - from.x, to.y - from.y};
  const Area heroes[2] = {{8, 158, 48, 48}, {184, 158, 48, 48}};
  auto buttonBlue = [](Rgb8 c) { return c.b >= 100 && c.b >= c.r + 50 && c.b >= c.g + 30; };
  int inside = 0;
  for (int y = 150; y < 240; ++y) {
    for (int x = 0; x < 240; ++x) {
      if (heroes[0].Contains(x, y) || heroes[1].Contains(x, y)) continue;  // Tobin wears blue
      if (!buttonBlue(ColourAt(intro, x, y))) continue;
      EXPECT_TRUE(controls.Contains(x, y)) << "button blue outside the controls area at " << x << "," << y;
      inside += controls.Contains(x, y);
    }
  }
  EXPECT_GT(inside, controls.w * controls.h / 2);
  for (const Area& hero : heroes) {
    const bool apart = hero.x + hero.w <= controls.x || controls.x + controls.w <= hero.x;
    EXPECT_TRUE(apart) << "the hero at " << hero.x << " stands in the controls area";
  }
}

TEST(ArtGameMenu, EachRowCarriesItsCaptionWithinTheRow) {
  const Surface* menu = PackPicture(612);
  ASSERT_NE(menu, nullptr);
  for (int row = 0; row < 7; ++row) {
    int top = 38 + 28 * row, count = 0;
    for (int y = top - 14; y < top + 28 + 14; ++y) {
      if (y < 0 || y >= 240) continue;
      for (int x = 90; x < 200; ++x) {
        if (!IsCaptionGold(ColourAt(menu, x, y))) continue;
        bool ownRow = y >= top && y < top + 28;
        bool otherRow = (y < top && row > 0) || (y >= top + 28 && row < 6);
        if (ownRow) ++count;
        EXPECT_TRUE(ownRow || otherRow) << "caption pixel between rows at " << x << "," << y;
      }
    }
    EXPECT_GT(count, 40) << "row " << row << " has no caption";
  }
}

TEST(ArtGameMenu, ExploreCoverHidesTheCaptionAndMatchesTheRowAround) {
  const Surface* cover = PackPicture(644);
  const Surface* menu = PackPicture(612);
  ASSERT_NE(cover, nullptr);
  ASSERT_NE(menu, nullptr);
  int gold = 0;
  for (int y = 0; y < cover->height; ++y)
    for (int x = 0; x < cover->width; ++x) gold += IsCaptionGold(ColourAt(cover, x, y));
  EXPECT_EQ(gold, 0);
  // The cover's right part, past the caption, is the row's own plaque.
  for (int y = 0; y < cover->height; ++y) {
    Rgb8 a = ColourAt(cover, 99, y), b = ColourAt(menu, 95 + 99, 155 + y);
    EXPECT_EQ(a.r, b.r);
    EXPECT_EQ(a.g, b.g);
    EXPECT_EQ(a.b, b.b);
  }
}

TEST(ArtWorldMap, EveryLevelPointLiesOnAPathway) {
  const Surface* upper = PackPicture(617);
  const Surface* lower = PackPicture(618);
  ASSERT_NE(upper, nullptr);
  ASSERT_NE(lower, nullptr);
  for (int entry = 0; entry < kMapPositionCount; ++entry) {
    MapPoint p = MapPositionTable[entry];
    bool inUpper = p.y < 1294;
    const Surface* picture = inUpper ? upper : lower;
    int x = inUpper ? p.x - 140 : p.x, y = inUpper ? p.y : p.y - 1294;
    ASSERT_TRUE(x >= 0 && y >= 0 && x < picture->width && y < picture->height) << entry;
    // The sandy path colour (the pictures are JPEG, so within a tolerance).
    Rgb8 c = ColourAt(picture, x, y);
    EXPECT_TRUE(std::abs(c.r - 222) < 40 && std::abs(c.g - 194) < 40 && std::abs(c.b - 136) < 45)
        << "entry " << entry << " at (" << p.x << "," << p.y << ") is " << c.r << "," << c.g << "," << c.b;
  }
}

TEST(ArtWorldMap, PathwaysAreNarrowNotFloods) {
  // A few pixels beside a point that lies on a straight stretch is terrain, not path.
  const Surface* upper = PackPicture(617);
  ASSERT_NE(upper, nullptr);
  int sandy = 0;
  for (int y = 0; y < upper->height; y += 4)
    for (int x = 0; x < upper->width; x += 4) {
      Rgb8 c = ColourAt(upper, x, y);
      sandy += std::abs(c.r - 222) < 20 && std::abs(c.g - 194) < 20 && std::abs(c.b - 136) < 20;
    }
  EXPECT_LT(sandy, (upper->width / 4) * (upper->height / 4) / 10);
  EXPECT_GT(sandy, 50);
}

struct Sheet {
  int image, cellW, cellH;
  bool edgesClear;  // the letters' fill stays off the cell's last column and row
};

// The light fill of a letter, not its dark outline or shadow.
bool IsFill(const Surface* sheet, int x, int y) {
  if (IsKey(sheet, x, y)) return false;
  Rgb8 c = ColourAt(sheet, x, y);
  return c.r + c.g + c.b > 300;
}

bool CellHasInk(const Surface* sheet, int cellX, int cellY, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (!IsKey(sheet, cellX + x, cellY + y)) return true;
  return false;
}

TEST(ArtGlyphSheets, EveryCharacterHasAGlyphInsideItsCell) {
  const Sheet sheets[] = {{565, 12, 12, true}, {566, 12, 12, true}, {567, 24, 24, true}, {568, 6, 8, false}};
  for (const Sheet& s : sheets) {
    const Surface* sheet = PackPicture(s.image);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->width, 16 * s.cellW);
    ASSERT_EQ(sheet->height, 6 * s.cellH);
    for (int code = 32; code < 127; ++code) {
      int cx = (code - 32) % 16 * s.cellW, cy = (code - 32) / 16 * s.cellH;
      SCOPED_TRACE("image " + std::to_string(s.image) + " character " + std::to_string(code));
      EXPECT_EQ(CellHasInk(sheet, cx, cy, s.cellW, s.cellH), code != ' ');
      if (!s.edgesClear) continue;
      // A letter whose fill reaches the cell's edge was cut off there.
      for (int i = 0; i < s.cellW; ++i) EXPECT_FALSE(IsFill(sheet, cx + i, cy + s.cellH - 1)) << "cut at the bottom";
      for (int j = 0; j < s.cellH; ++j) EXPECT_FALSE(IsFill(sheet, cx + s.cellW - 1, cy + j)) << "cut at the right";
      for (int i = 0; i < s.cellW; ++i) EXPECT_FALSE(IsFill(sheet, cx + i, cy)) << "cut at the top";
    }
  }
  // The name entry's caret is the left ten columns of font 0's '{' cell.
  EXPECT_TRUE(CellHasInk(PackPicture(565), 132, 60, 10, 12));
}

// The step from one letter to the next in the game's text drawing: 7 (9 in font 2), more for
// the wide letters d m w O M and font 2's D.
int StepOf(int image, int code) {
  const bool large = image == 567;
  int step = large ? 9 : 7;
  if (image != 568 && std::string("dmwOM").find(char(code)) != std::string::npos) step += large ? 4 : 2;
  if (large && code == 'D') step += 2;
  return step;
}

// Every letter's fill ends at most one column past the step it is given from its pen (x 1 in
// font 2, 0 in the others), so it never runs into the letter after it. The cells of '[', '|'
// and '{' hold signs and keyboard marks, not letters.
TEST(ArtGlyphSheets, EveryLetterFitsTheStepItIsGiven) {
  const Sheet sheets[] = {{565, 12, 12, true}, {566, 12, 12, true}, {567, 24, 24, true}, {568, 6, 8, false}};
  for (const Sheet& s : sheets) {
    const Surface* sheet = PackPicture(s.image);
    ASSERT_NE(sheet, nullptr);
    const int pen = s.image == 567 ? 1 : 0;
    for (int code = 33; code < 127; ++code) {
      if (code == '[' || code == '|' || code == '{') continue;
      const int cx = (code - 32) % 16 * s.cellW, cy = (code - 32) / 16 * s.cellH;
      int last = -1;
      for (int y = 0; y < s.cellH; ++y)
        for (int x = 0; x < s.cellW; ++x)
          if (IsFill(sheet, cx + x, cy + y)) last = std::max(last, x);
      EXPECT_LE(last, pen + StepOf(s.image, code) + 1) << "image " << s.image << " '" << char(code) << "'";
    }
  }
}

TEST(ArtDigitStrips, ElevenGlyphsEachInItsOwnColumns) {
  const Sheet strips[] = {{563, 7, 7, false}, {564, 12, 12, false}};
  for (const Sheet& s : strips) {
    const Surface* strip = PackPicture(s.image);
    ASSERT_NE(strip, nullptr);
    for (int g = 0; g < 11; ++g) EXPECT_TRUE(CellHasInk(strip, g * s.cellW, 0, s.cellW, s.cellH)) << s.image << " glyph " << g;
  }
}

TEST(ArtStatusBar, HighlightedIconsAreCutFromTheBarAtTheirSlots) {
  struct Slot {
    int x, y;
  };
  const Slot portrait[3] = {{14, 4}, {15, 25}, {14, 44}}, landscape[3] = {{0, 142}, {0, 164}, {0, 184}};
  for (int version = 0; version < 2; ++version) {
    const Surface* bar = PackPicture(3, version == 1);
    ASSERT_NE(bar, nullptr);
    for (int item = 0; item < 3; ++item) {
      const Surface* icon = PackPicture(4 + item, version == 1);
      ASSERT_NE(icon, nullptr);
      Slot slot = (version == 1 ? landscape : portrait)[item];
      // The corners are the bar's own pixels, so the icon sits exactly over its slot.
      const int corners[4][2] = {{0, 0}, {26, 0}, {0, 25}, {26, 25}};
      for (const auto& corner : corners) {
        int bx = slot.x + corner[0], by = slot.y + corner[1];
        if (bx >= bar->width || by >= bar->height) continue;
        Rgb8 a = ColourAt(icon, corner[0], corner[1]), b = ColourAt(bar, bx, by);
        EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "item " << item << " version " << version;
      }
    }
  }
}

}  // namespace
