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
// The fixtures and items of cave_art_items.cpp, each into a 24 x 24 layer; `frame` as the view
// plays it (state changes run from the first state's picture to the second's).
constexpr Rgb kKeyColours[3] = {{222, 52, 48}, {64, 112, 236}, {244, 196, 40}};  // key colours 1, 2, 3
void DrawDoor(int colour, int frame, Layer& layer);    // 0 closed .. 3 open
void DrawGate(int frame, Layer& layer);                // 0 closed .. 3 open
void DrawGateSwitch(int frame, Layer& layer);          // 0 switch A .. 3 switch B
void DrawDetonator(int frame, Layer& layer);           // 0 up .. 3 pressed down
void DrawTurnLever(Layer& layer);
void DrawTnt(Layer& layer);
void DrawOpenExit(int frame, Layer& layer);
void DrawPassWall(Layer& layer);
void DrawChangeWall(Layer& layer);
void DrawKey(int colour, int frame, Layer& layer);
void DrawBomb(bool lit, int frame, Layer& layer);
void DrawHammer(int frame, Layer& layer);
void DrawBoot(int frame, Layer& layer);
void DrawFreezeItem(int frame, Layer& layer);
void DrawReverseItem(int frame, Layer& layer);
void DrawDoubleTimeItem(int frame, Layer& layer);
void DrawLifeItem(int frame, Layer& layer);
void DrawClock(int frame, Layer& layer);
// A hammer with its handle end at (x, y), pointing at `angle` radians (0 to the right, screen
// coordinates); used by the items and by the heroes' swings.
void DrawHammerAt(Layer& layer, float x, float y, float angle, float length);
// A small glint that comes and goes over four frames, centred at (x, y).
void Glint(Layer& layer, int x, int y, int frame);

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
