/*
 * Builds the picture-readback fixture. SetUp saves the global images, effect surface and
 * orientation, replaces pictures with generated ones whose colours encode their index or
 * coordinates, and resets the game, world, clocks and screen. TearDown restores the saved globals
 * and frees every surface in made_. Lay and SetCell write cells straight into World so tests can
 * draw them and read them back with PictureAt.
 */
#include "playfield_fixture.h"

#include <cstring>

#include "cave/cave.h"
#include "screens/game_world.h"
#include "cave/hero.h"
#include "cave/level_rules.h"
#include "kit/ticks.h"
#include "screens/cave_frames.h"
#include "screens/screen.h"
#include "view/camera.h"
#include "view/cave_messages.h"
#include "view/element_images.h"
#include "view/sub_ticks.h"

// With the current orientation, portrait bar pixel (63, 16) gives (16 << 8) | 63 = 0x103F.
Pixel BarColour(int u, int v) {
  // The shorter side in the high byte keeps both orientations below the plain pictures' colours.
  return static_cast<Pixel>(Landscape ? (u << 8) | v : (v << 8) | u);
}

void PictureTest::SetUp() {
  std::memcpy(savedImages_, Images, sizeof Images);
  savedEffect_ = EffectSurface;
  savedLandscape_ = Landscape;
  // Every picture starts as a 24 x 24 plain colour; the replacements below override chosen
  // indices.
  for (int i = 0; i < kImageCount; ++i) Replace(i, 24, 24, [i](int, int) { return PictureColour(i); });
  for (int set = 0; set < 5; ++set) {
    const int b = TileSetBase(set);
    // Each tile set's background and dirt are 120 x 120, so each pixel names its own texture
    // coordinate.
    Replace(b, 120, 120, BackgroundColour);
    Replace(b + 1, 120, 120, DirtColour);
    Replace(b + 2, 120, 120, [b](int, int) { return PictureColour(b + 2); });
  }
  Replace(563, 11 * 7, 7, [](int u, int) { return SmallGlyphColour(u / 7); });
  Replace(564, 11 * 12, 12, [](int u, int) { return LargeGlyphColour(u / 12); });
  for (int i = 4; i <= 6; ++i) Replace(i, 27, 26, [i](int, int) { return PictureColour(i); });
  // The first font's glyph sheet at its real size, so the messages draw something.
  Replace(565, 16 * 12, 6 * 12, [](int, int) { return PictureColour(565); });
  Surface* effect = NewSurface(240, 240);
  made_.push_back(effect);
  EffectSurface = effect;
  // Creates the portrait target and bar picture; it must follow the image saving so TearDown
  // restores the originals.
  UseOrientation(false);

  ResetTicks();
  SetAlpha(255);
  Game = Campaign{};
  World = CaveWorld{};
  RestartHurryClock();
  SubTicks = SubTickClock{};
  World.heroPose = 0;
  FullRedraw = 0;
  CurrentScreen = RequestedScreen = CavePlay;
  SetElementTileSet(0, 0);
}

void PictureTest::TearDown() {
  SelectTarget(nullptr);
  FreeSurface(target_);
  std::memcpy(Images, savedImages_, sizeof Images);
  EffectSurface = savedEffect_;
  Landscape = savedLandscape_;
  for (Surface* s : made_) FreeSurface(s);
  SetAlpha(255);
}

void PictureTest::UseOrientation(bool landscape) {
  Landscape = landscape ? 3 : 0;
  const int w = landscape ? 320 : 240, h = landscape ? 240 : 320;
  // The bar picture: 240 x 80 below the playfield, or 80 x 240 beside it.
  Replace(3, landscape ? 80 : 240, landscape ? 240 : 80, BarColour);
  SelectTarget(nullptr);
  FreeSurface(target_);
  target_ = NewSurface(w, h);
  ASSERT_NE(target_, nullptr);
  SelectTarget(target_);
  FillSurface(kUntouched);
}

int PictureTest::PictureAt(int x, int y) const {
  const Pixel p = At(x, y);
  // Only colours with the top bit set and an index below kImageCount count; background and dirt
  // colours give -1.
  if ((p & 0x8000) == 0 || (p & 0x7FFF) >= kImageCount) return -1;
  return p & 0x7FFF;
}

void PictureTest::Lay(const char* rows) {
  std::string s = rows;
  if (!s.empty() && s[0] == '\n') s.erase(0, 1);
  int width = static_cast<int>(s.find('\n'));
  if (width < 0) width = static_cast<int>(s.size());
  // For " ab\n cd" after the leading newline is dropped, size 7 and width 3 give height 8 / 4 = 2,
  // and the check 7 == 2 * 4 - 1 passes.
  const int height = static_cast<int>((s.size() + 1) / (width + 1));
  ASSERT_EQ(static_cast<int>(s.size()), height * (width + 1) - 1) << "ragged rows";
  CaveWorld& c = World;
  std::memset(c.cells, 0, sizeof c.cells);
  std::memset(c.motion, 0, sizeof c.motion);
  std::memset(c.prevCells, 0, sizeof c.prevCells);
  c.width = width;
  c.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) c.cells[y * width + x] = static_cast<uint8_t>(s[y * (width + 1) + x] - 32);
  }
  // Keeps the hero off the cave until SetCell places code 41.
  c.heroX = c.heroY = -100;
  c.heroExited = 0;
  c.exitOpen = 0;
  c.tileSet = 0;
  Camera = PlayfieldCamera{};
  // A 15-wide cave lets the camera scroll (15 - 10) * 24 = 120 pixels.
  Camera.maxCamX = width > 10 ? (width - 10) * 24 : 0;
  Camera.maxCamY = height > 10 ? (height - 10) * 24 : 0;
}

void PictureTest::SetCell(int x, int y, int code, int motion) {
  World.cells[CellIndex(World, x, y)] = static_cast<uint8_t>(code);
  World.motion[CellIndex(World, x, y)] = static_cast<uint8_t>(motion);
  if (code == 41) World.heroX = x, World.heroY = y;
}
