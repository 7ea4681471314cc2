// Shared drawing tools of the cave art: colour ramps with one light direction, seamless noise,
// shaded shapes, outlines and the text sprite sources under assets/cave/.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "art.h"

namespace cave_art {

constexpr int kTile = 24;      // one cell
constexpr int kTexture = 120;  // the seamless textures

// ---- colours ----
Rgb Mix(Rgb a, Rgb b, float t);  // t 0 gives a, 1 gives b
Rgb Scale(Rgb c, float f);
Rgb FromHex(uint32_t rgb);
// Never the key: a colour that would read as magenta after the 565 conversion is nudged.
Rgb Safe(Rgb c);

// Six shades from deep shadow to highlight around a base colour. Shadows drift towards one cool
// violet and highlights towards one warm cream, so every ramp of the game shares a light.
struct Ramp {
  Rgb shade[6];
  Rgb operator[](int i) const { return shade[i < 0 ? 0 : (i > 5 ? 5 : i)]; }
  // level 0..1 to a shade
  Rgb At(float level) const;
};
Ramp MakeRamp(Rgb base);

// Light from the top-left and a little in front: brightness 0..1 of a surface normal.
float Lighting(float nx, float ny, float nz);

// ---- noise ----
uint32_t Hash(int x, int y, uint32_t seed);
float Hash01(int x, int y, uint32_t seed);
// Smooth value noise on a lattice of `cell` pixels that repeats every `period` pixels
// (period a multiple of cell), 0..1.
float TileNoise(float x, float y, int cell, int period, uint32_t seed);
// As TileNoise with separate lattice steps across and down (both must divide `period`).
float TileNoise2(float x, float y, int cellX, int cellY, int period, uint32_t seed);
// Several octaves of TileNoise, 0..1; every octave repeats every `period` pixels.
float TileFbm(float x, float y, int period, uint32_t seed, int firstCell, int octaves);

// ---- canvases ----
// A working layer: colour plus coverage, drawn onto a Picture at the end.
struct Layer {
  int width = kTile;
  int height = kTile;
  std::vector<Rgb> colour;
  std::vector<uint8_t> on;
  explicit Layer(int w = kTile, int h = kTile)
      : width(w), height(h), colour(size_t(w) * h, kKeyMagenta), on(size_t(w) * h, 0) {}
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  bool IsOn(int x, int y) const { return Inside(x, y) && on[size_t(y) * width + x] != 0; }
  Rgb Get(int x, int y) const { return colour[size_t(y) * width + x]; }
  void Put(int x, int y, Rgb c) {
    if (!Inside(x, y)) return;
    colour[size_t(y) * width + x] = c;
    on[size_t(y) * width + x] = 1;
  }
  void Clear(int x, int y) {
    if (Inside(x, y)) on[size_t(y) * width + x] = 0;
  }
};

// Dark rim around everything that is on, the way every sprite of the game is framed.
void Outline(Layer& layer, Rgb ink);
// Outline in a darker shade of the neighbouring colour (softer, for large shapes).
void SoftOutline(Layer& layer, float darkness);
void Over(Layer& below, const Layer& above);
Layer Mirrored(const Layer& layer);
Layer Shifted(const Layer& layer, int dx, int dy);
// Copy a layer into a keyed picture (magenta where nothing is drawn, and at the top-left pixel).
void ToPicture(const Layer& layer, Picture& out);

// A ball-like shape: for every pixel inside the ellipse, a normal from the ellipsoid, bumped by
// `bump` (0..1 texture) and shaded from `ramp`.
void ShadedEllipse(Layer& layer, float cx, float cy, float rx, float ry, const Ramp& ramp,
                   float bumpAmount = 0.0f, uint32_t bumpSeed = 0);
void FillRect(Layer& layer, int x0, int y0, int x1, int y1, Rgb c);  // inclusive corners
void FillEllipse(Layer& layer, float cx, float cy, float rx, float ry, Rgb c);
// A thick stroke with round ends between two points.
void Stroke(Layer& layer, float x0, float y0, float x1, float y1, float radius, Rgb c);
void Line(Layer& layer, int x0, int y0, int x1, int y1, Rgb c);
// A convex polygon, points in order.
void FillPolygon(Layer& layer, const float* xs, const float* ys, int count, Rgb c);
// A four-point sparkle of radius r (0 draws nothing).
void Sparkle(Layer& layer, int cx, int cy, int r, Rgb core, Rgb glow);

// ---- text sprite sources ----
// A sprite file holds a legend ("X r g b" lines after "legend") and named grids ("sprite NAME"
// followed by rows). '.' is always transparent.
struct SpriteSheet {
  std::map<char, Rgb> legend;
  std::map<std::string, std::vector<std::string>> grids;
  bool loaded = false;
};
const SpriteSheet& LoadSprites(const std::string& assetsDir, const std::string& file);
// Draw grid `name` with its top-left at (x, y); `recolour` may swap legend colours.
bool DrawGrid(Layer& layer, const SpriteSheet& sheet, const std::string& name, int x, int y,
              const std::map<char, Rgb>* recolour = nullptr, bool mirror = false);

}  // namespace cave_art
