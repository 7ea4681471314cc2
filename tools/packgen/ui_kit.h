// Drawing tools of the interface art: blending onto whole pictures, panels and bevels, the
// hand-drawn icon grids of assets/ui/, and placing cave-art layers onto interface pictures.
// Colours, light and noise come from the cave art's kit so both share one palette and light.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "art.h"
#include "cave_art_kit.h"

namespace ui_art {

using cave_art::Layer;
using cave_art::Mix;
using cave_art::Ramp;
using cave_art::Scale;

// A ramp read smoothly: level 0..1 between its six shades.
Rgb Smooth(const Ramp& ramp, float level);

// Blends `c` over the pixel with weight `alpha` (0..1). Over the key colour a keyed picture
// stays crisp: the pixel is either left transparent or set whole.
void Blend(Picture& picture, int x, int y, Rgb c, float alpha);
void Fill(Picture& picture, int x, int y, int w, int h, Rgb c);
void VerticalGradient(Picture& picture, int x, int y, int w, int h, Rgb top, Rgb bottom);
// Darkens (negative) or lightens (positive) a rectangle by `amount` (-1..1).
void Tint(Picture& picture, int x, int y, int w, int h, float amount);
// A raised (or sunken) frame `width` pixels wide, light from the top-left.
void Bevel(Picture& picture, int x, int y, int w, int h, int width, bool raised, float strength = 0.35f);
// Anti-aliased shapes.
void Disc(Picture& picture, float cx, float cy, float r, Rgb c, float alpha = 1.0f);
void ThickLine(Picture& picture, float x0, float y0, float x1, float y1, float width, Rgb c, float alpha = 1.0f);
// A panel with rounded corners: fill, a one-pixel dark rim and a light inner edge at the top-left.
void RoundPanel(Picture& picture, int x, int y, int w, int h, int radius, Rgb fill, Rgb rim);
// A soft dark halo: darkens within `spread` pixels around a rectangle (drop shadows).
void SoftShadow(Picture& picture, int x, int y, int w, int h, int spread, float strength);

// Draws a layer's pixels onto a picture with its top-left at (x, y).
void Stamp(Picture& picture, const Layer& layer, int x, int y);

// Hand-drawn grids of assets/ui/*.txt: a legend ("X r g b" lines after "legend") and named grids
// ("sprite NAME" followed by rows); '.' is transparent.
struct Grids {
  std::map<char, Rgb> legend;
  std::map<std::string, std::vector<std::string>> grids;
};
const Grids& LoadGrids(const std::string& assetsDir, const std::string& file);
// Draws grid `name` into the layer; `swap` replaces legend colours. False when the grid is missing.
bool DrawGrid(Layer& layer, const Grids& grids, const std::string& name, int x, int y,
              const std::map<char, Rgb>* swap = nullptr);

// Smooth value noise over the whole plane, 0..1: `octaves` octaves from lattice step `cell` down.
float Fbm(float x, float y, float cell, uint32_t seed, int octaves);

// A whole picture of stone: fractal noise in a ramp, with cracks; seamless every `period`.
void StoneTexture(Picture& picture, int x, int y, int w, int h, const Ramp& ramp, uint32_t seed, float contrast = 1.0f);

}  // namespace ui_art
