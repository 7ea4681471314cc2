// The families of the cave art, each drawn by its own source file, and the five cave themes.
#pragma once

#include <string>

#include "art.h"
#include "cave_art_kit.h"

namespace cave_art {

// One cave theme: the colours a tile set is built from.
struct Theme {
  const char* name;
  uint32_t seed;
  Rgb background;   // rock behind everything
  Rgb backAccent;   // cracks, streaks or glow in the background
  Rgb dirt;
  Rgb dirtAccent;   // pebbles, moss or crystals in the dirt
  Rgb boulder;
  Rgb block;        // the falling block
  Rgb wall;
  Rgb mortar;
  Rgb steel;
  Rgb rivet;
  Rgb rightCreature;  // explodes to nothing
  Rgb leftCreature;   // explodes to diamonds
};

const Theme& ThemeOf(int tileSet);  // 0 earth, 1 ice, 2 lava, 3 crystal, 4 jungle

// Images 10 to 149: `index` 0 to 27 within tile set `tileSet`.
bool DrawTileSetPicture(int tileSet, int index, Picture& out);
// Wall-following creatures: `kind` 0 the right-hand one, 1 the left-hand one; `rightOrDown` picks
// the heading family; `frame` 0 to 3.
void DrawWallCreature(const Theme& theme, int kind, bool rightOrDown, int frame, Layer& layer);
// The wandering creature of images 212 to 215.
void DrawWanderCreature(int frame, Layer& layer);
// Items, doors, gates, switches, diamonds, explosions and the rest of images 150 to 562 that are
// not heroes.
bool DrawElementPicture(int image, const std::string& assetsDir, Picture& out);
// Hero `hero` (0 Tobin, 1 Juniper), picture `index` 0 to 127 of its 16 animations of 8 frames.
bool DrawHeroPicture(int hero, int index, const std::string& assetsDir, Picture& out);

// A height field lit from the top-left: `height` and `ramp` index per pixel (-1 leaves the pixel
// alone); `tone` shifts the brightness per pixel (grain); `wrap` treats the field as seamless.
struct Relief {
  int width, height;
  std::vector<float> h;
  std::vector<int> material;
  std::vector<float> tone;
  Relief(int w, int hgt) : width(w), height(hgt), h(size_t(w) * hgt, 0), material(size_t(w) * hgt, -1),
                           tone(size_t(w) * hgt, 0) {}
  float& H(int x, int y) { return h[size_t(y) * width + x]; }
  int& M(int x, int y) { return material[size_t(y) * width + x]; }
  float& T(int x, int y) { return tone[size_t(y) * width + x]; }
};
void ShadeRelief(Relief& relief, const Ramp* ramps, float steepness, bool wrap, Layer& layer);

}  // namespace cave_art
