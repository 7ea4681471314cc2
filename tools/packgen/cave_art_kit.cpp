/*
 * Supplies the shared kit for the cave art: colour maths, six-step shade ramps, a top-left light,
 * integer hashing, tileable value noise, pixel drawing into a Layer, and a parser for text sprite
 * sheets. Drawers build shapes with the fill and stroke helpers, colour them through a Ramp, whose
 * level usually comes from Lighting, and combine layers with Over. Outline, SoftOutline, Mirrored
 * and Shifted act only on which pixels are on. ToPicture runs every pixel through Safe and then
 * stamps the key colour at (0,0). LoadSprites keeps each parsed sheet in a static map keyed by
 * path, and std::map keeps the returned references valid as later sheets are added.
 */
#include "cave_art_kit.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace cave_art {

namespace {

// Rounds to the nearest integer and clamps to 0..255. For example, 254.6 gives 255 and −3 gives 0.
uint8_t Clamp8(float v) { return uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v + 0.5f)); }

// The colour shadows are pulled toward.
constexpr Rgb kShadowTint{44, 26, 70};    // every shadow leans to this violet
constexpr Rgb kLightTint{255, 246, 214};  // every highlight to this cream

}  // namespace

// Linear blend, with each channel clamped through Clamp8.
Rgb Mix(Rgb a, Rgb b, float t) {
  return {Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t), Clamp8(a.b + (b.b - a.b) * t)};
}

Rgb Scale(Rgb c, float f) { return {Clamp8(c.r * f), Clamp8(c.g * f), Clamp8(c.b * f)}; }

// Takes 0xRRGGBB; any bits above the low 24 are dropped by the uint8_t casts.
Rgb FromHex(uint32_t rgb) { return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)}; }

Rgb Safe(Rgb c) {
  // Near-pure magenta (red and blue at least 248, green under 4) has its green raised to 8, so
  // drawn colours stay out of that range.
  if (c.r >= 248 && c.g < 4 && c.b >= 248) c.g = 8;
  return c;
}

Rgb Ramp::At(float level) const {
  // Levels must lie in [0,1) to land on one of the six shades. For example, 0.55 gives floor(3.3)
  // = 3. Lighting clamps to 0.999 so its result always maps to an index from 0 to 5.
  int i = int(std::floor(level * 6.0f));
  return (*this)[i];
}

Ramp MakeRamp(Rgb base) {
  Ramp ramp;
  // Index 3 is the base colour. Darker steps are scaled down and pulled toward violet, and lighter
  // steps are scaled up and pulled toward cream. For example, a base of (100,100,100) gives a
  // shade[0] of (37,30,47).
  ramp.shade[0] = Safe(Mix(Scale(base, 0.32f), kShadowTint, 0.40f));
  ramp.shade[1] = Safe(Mix(Scale(base, 0.55f), kShadowTint, 0.22f));
  ramp.shade[2] = Safe(Mix(Scale(base, 0.78f), kShadowTint, 0.08f));
  ramp.shade[3] = Safe(base);
  ramp.shade[4] = Safe(Mix(Scale(base, 1.18f), kLightTint, 0.22f));
  ramp.shade[5] = Safe(Mix(Scale(base, 1.3f), kLightTint, 0.58f));
  return ramp;
}

float Lighting(float nx, float ny, float nz) {
  // The light vector has length ≈1.0005, so d is a plain cosine.
  const float lx = -0.55f, ly = -0.62f, lz = 0.56f;  // normalised, towards the top-left
  float len = std::sqrt(nx * nx + ny * ny + nz * nz);
  if (len <= 0) return 0.5f;
  float d = (nx * lx + ny * ly + nz * lz) / len;
  // A Lambert term over an ambient floor of 0.18, so faces turned away still get 0.18. A flat
  // normal (0,0,1) gives 0.639, which is ramp index 3.
  float v = 0.18f + 0.82f * std::max(d, 0.0f);
  return std::clamp(v, 0.0f, 0.999f);
}

uint32_t Hash(int x, int y, uint32_t seed) {
  // Deterministic for each (x, y, seed): the same inputs always give the same value, and unsigned
  // arithmetic wraps.
  uint32_t h = seed * 0x9E3779B1u ^ uint32_t(x) * 0x85EBCA77u ^ uint32_t(y) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// The low 24 bits are spread over [0,1], with both ends included.
float Hash01(int x, int y, uint32_t seed) { return float(Hash(x, y, seed) & 0xFFFFFF) / float(0xFFFFFF); }

float TileNoise(float x, float y, int cell, int period, uint32_t seed) {
  // n is the number of lattice points per period. Wrapping the lattice indices modulo n makes the
  // noise repeat every `period` pixels, as long as cell divides period. For example, cell 3 and
  // period 240 give n = 80.
  int n = period / cell;
  float gx = x / float(cell), gy = y / float(cell);
  int ix = int(std::floor(gx)), iy = int(std::floor(gy));
  float fx = gx - ix, fy = gy - iy;
  auto wrap = [n](int i) { return ((i % n) + n) % n; };
  float a = Hash01(wrap(ix), wrap(iy), seed), b = Hash01(wrap(ix + 1), wrap(iy), seed);
  float c = Hash01(wrap(ix), wrap(iy + 1), seed), d = Hash01(wrap(ix + 1), wrap(iy + 1), seed);
  // Smoothstep weights, so the slope is zero at every lattice point and no grid seams show.
  float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// The same as TileNoise, but with separate cell sizes across and down, which allows stretched
// noise; each axis wraps on its own.
float TileNoise2(float x, float y, int cellX, int cellY, int period, uint32_t seed) {
  int nx = period / cellX, ny = period / cellY;
  float gx = x / float(cellX), gy = y / float(cellY);
  int ix = int(std::floor(gx)), iy = int(std::floor(gy));
  float fx = gx - ix, fy = gy - iy;
  auto wx = [nx](int i) { return ((i % nx) + nx) % nx; };
  auto wy = [ny](int i) { return ((i % ny) + ny) % ny; };
  float a = Hash01(wx(ix), wy(iy), seed), b = Hash01(wx(ix + 1), wy(iy), seed);
  float c = Hash01(wx(ix), wy(iy + 1), seed), d = Hash01(wx(ix + 1), wy(iy + 1), seed);
  float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

float TileFbm(float x, float y, int period, uint32_t seed, int firstCell, int octaves) {
  // Cells that divide 120: each octave still repeats with the texture.
  static const int kCells[] = {60, 40, 30, 24, 20, 15, 12, 10, 8, 6, 5, 4, 3, 2};
  int start = 0;
  while (start < 13 && kCells[start] > firstCell) ++start;
  float sum = 0, weight = 1, total = 0;
  // Each octave steps two entries down the list. For example, a firstCell of 24 with 3 octaves
  // uses cells 24, 15 and 10.
  for (int o = 0; o < octaves && start + o * 2 < 14; ++o) {
    int cell = kCells[start + o * 2];
    // A cell that does not divide period is skipped without adding weight, but it still uses up
    // one of the octaves.
    if (period % cell != 0) continue;
    sum += TileNoise(x, y, cell, period, seed + uint32_t(o) * 101u) * weight;
    total += weight;
    weight *= 0.55f;
  }
  // The sum is normalised by the weight actually used; with no usable octave the result is 0.5.
  return total > 0 ? sum / total : 0.5f;
}

void Outline(Layer& layer, Rgb ink) {
  // Edge pixels are gathered before any are inked, so new ink does not spread the outline further
  // in the same pass.
  std::vector<int> edge;
  for (int y = 0; y < layer.height; ++y) {
    for (int x = 0; x < layer.width; ++x) {
      if (layer.IsOn(x, y)) continue;
      // Uses four-neighbour adjacency, so a diagonal touch alone is not outlined. The ink goes on
      // off pixels just outside the shape.
      if (layer.IsOn(x - 1, y) || layer.IsOn(x + 1, y) || layer.IsOn(x, y - 1) || layer.IsOn(x, y + 1))
        edge.push_back(y * layer.width + x);
    }
  }
  for (int i : edge) layer.Put(i % layer.width, i / layer.width, ink);
}

void SoftOutline(Layer& layer, float darkness) {
  std::vector<std::pair<int, Rgb>> edge;
  const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
  for (int y = 0; y < layer.height; ++y) {
    for (int x = 0; x < layer.width; ++x) {
      if (layer.IsOn(x, y)) continue;
      // Takes the first on neighbour, checked left, right, up, then down, darkens it by
      // `darkness`, and tints it 30% violet.
      for (int k = 0; k < 4; ++k) {
        if (!layer.IsOn(x + dx[k], y + dy[k])) continue;
        Rgb c = layer.Get(x + dx[k], y + dy[k]);
        edge.push_back({y * layer.width + x, Mix(Scale(c, darkness), kShadowTint, 0.3f)});
        break;
      }
    }
  }
  for (auto& [i, c] : edge) layer.Put(i % layer.width, i / layer.width, c);
}

// Pixels that are on in `above` replace those in `below`; its off pixels leave `below` as it was.
void Over(Layer& below, const Layer& above) {
  for (int y = 0; y < above.height; ++y)
    for (int x = 0; x < above.width; ++x)
      if (above.IsOn(x, y)) below.Put(x, y, above.Get(x, y));
}

Layer Mirrored(const Layer& layer) {
  Layer out(layer.width, layer.height);
  for (int y = 0; y < layer.height; ++y)
    for (int x = 0; x < layer.width; ++x)
      if (layer.IsOn(x, y)) out.Put(layer.width - 1 - x, y, layer.Get(x, y));
  return out;
}

Layer Shifted(const Layer& layer, int dx, int dy) {
  Layer out(layer.width, layer.height);
  for (int y = 0; y < layer.height; ++y)
    for (int x = 0; x < layer.width; ++x)
      if (layer.IsOn(x, y)) out.Put(x + dx, y + dy, layer.Get(x, y));
  return out;
}

// Pixels that are off in the layer keep whatever Resize leaves in the picture.
void ToPicture(const Layer& layer, Picture& out) {
  out.Resize(layer.width, layer.height);
  for (int y = 0; y < layer.height; ++y)
    for (int x = 0; x < layer.width; ++x)
      if (layer.IsOn(x, y)) out.At(x, y) = Safe(layer.Get(x, y));
  // Every keyed picture of the pack starts with the key colour. Solid pieces give up their
  // top-left pixel for it; where four of them meet it falls on a dark joint.
  out.At(0, 0) = kKeyMagenta;
}

void ShadedEllipse(Layer& layer, float cx, float cy, float rx, float ry, const Ramp& ramp, float bumpAmount,
                   uint32_t bumpSeed) {
  for (int y = 0; y < layer.height; ++y) {
    for (int x = 0; x < layer.width; ++x) {
      // The normal is that of a hemisphere over the ellipse, with dx and dy already scaled by the
      // radii.
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      float d2 = dx * dx + dy * dy;
      if (d2 > 1.0f) continue;
      float nz = std::sqrt(1.0f - d2);
      float nx = dx, ny = dy;
      if (bumpAmount > 0) {
        // The bump tilts the normal by finite differences of noise with cell 3 and period 240.
        float h = TileNoise(float(x), float(y), 3, 240, bumpSeed);
        float hx = TileNoise(float(x + 1), float(y), 3, 240, bumpSeed);
        float hy = TileNoise(float(x), float(y + 1), 3, 240, bumpSeed);
        nx -= (hx - h) * bumpAmount * 4;
        ny -= (hy - h) * bumpAmount * 4;
      }
      layer.Put(x, y, ramp.At(Lighting(nx, ny, nz)));
    }
  }
}

// Both corners are inclusive: (10,1)–(13,3) covers 4×3 pixels.
void FillRect(Layer& layer, int x0, int y0, int x1, int y1, Rgb c) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) layer.Put(x, y, c);
}

void FillEllipse(Layer& layer, float cx, float cy, float rx, float ry, Rgb c) {
  for (int y = 0; y < layer.height; ++y) {
    for (int x = 0; x < layer.width; ++x) {
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      if (dx * dx + dy * dy <= 1.0f) layer.Put(x, y, c);
    }
  }
}

// Fills a capsule: each pixel whose centre lies within `radius` of the segment. A zero-length
// segment gives a disc.
void Stroke(Layer& layer, float x0, float y0, float x1, float y1, float radius, Rgb c) {
  float vx = x1 - x0, vy = y1 - y0;
  float len2 = vx * vx + vy * vy;
  for (int y = 0; y < layer.height; ++y) {
    for (int x = 0; x < layer.width; ++x) {
      float px = x + 0.5f - x0, py = y + 0.5f - y0;
      float t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0f, 1.0f) : 0.0f;
      float ex = px - t * vx, ey = py - t * vy;
      if (ex * ex + ey * ey <= radius * radius) layer.Put(x, y, c);
    }
  }
}

// Bresenham's line algorithm; both endpoints are drawn.
void Line(Layer& layer, int x0, int y0, int x1, int y1, Rgb c) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    layer.Put(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

// A pixel centre is inside when no two edge cross products have opposite signs. This fills convex
// polygons of either winding and includes centres that lie exactly on an edge.
void FillPolygon(Layer& layer, const float* xs, const float* ys, int count, Rgb c) {
  for (int y = 0; y < layer.height; ++y) {
    for (int x = 0; x < layer.width; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      bool pos = false, neg = false;
      for (int i = 0; i < count; ++i) {
        int j = (i + 1) % count;
        float cross = (xs[j] - xs[i]) * (py - ys[i]) - (ys[j] - ys[i]) * (px - xs[i]);
        if (cross > 0) pos = true;
        if (cross < 0) neg = true;
      }
      if (!(pos && neg)) layer.Put(x, y, c);
    }
  }
}

void Sparkle(Layer& layer, int cx, int cy, int r, Rgb core, Rgb glow) {
  if (r <= 0) return;
  // A plus shape with arms of length r. The tips are in the glow colour and the rest in the core
  // colour, so for r=1 the arms are glow only.
  for (int i = 1; i <= r; ++i) {
    Rgb c = i < r ? core : glow;
    layer.Put(cx + i, cy, c);
    layer.Put(cx - i, cy, c);
    layer.Put(cx, cy + i, c);
    layer.Put(cx, cy - i, c);
  }
  // From r=2 up, the diagonal neighbours also glow.
  if (r >= 2) {
    layer.Put(cx + 1, cy + 1, glow);
    layer.Put(cx - 1, cy + 1, glow);
    layer.Put(cx + 1, cy - 1, glow);
    layer.Put(cx - 1, cy - 1, glow);
  }
  layer.Put(cx, cy, core);
}

const SpriteSheet& LoadSprites(const std::string& assetsDir, const std::string& file) {
  // Sheets are cached even when the file fails to open. A missing file therefore yields an empty
  // sheet with `loaded` false, and later calls return it without trying the file again.
  static std::map<std::string, SpriteSheet> cache;
  std::string path = assetsDir + "/cave/" + file;
  auto found = cache.find(path);
  if (found != cache.end()) return found->second;
  SpriteSheet& sheet = cache[path];
  std::ifstream in(path);
  if (!in) return sheet;
  std::string line, current;
  bool inLegend = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A blank or '#' line ends the current sprite but does not leave the legend section.
    if (line.empty() || line[0] == '#') {
      current.clear();
      continue;
    }
    if (line == "legend") {
      inLegend = true;
      current.clear();
      continue;
    }
    if (line.rfind("sprite ", 0) == 0) {
      inLegend = false;
      current = line.substr(7);
      // Creates the grid at once, so a header with no rows still counts as a sprite.
      sheet.grids[current];
      continue;
    }
    if (inLegend) {
      // Legend lines read "<char> r g b". Lines that do not parse are skipped.
      std::istringstream fields(line.substr(1));
      int r = 0, g = 0, b = 0;
      if (fields >> r >> g >> b) sheet.legend[line[0]] = Rgb{uint8_t(r), uint8_t(g), uint8_t(b)};
      continue;
    }
    if (!current.empty()) sheet.grids[current].push_back(line);
  }
  // The sheet counts as loaded only if at least one sprite header was seen.
  sheet.loaded = !sheet.grids.empty();
  return sheet;
}

bool DrawGrid(Layer& layer, const SpriteSheet& sheet, const std::string& name, int x, int y,
              const std::map<char, Rgb>* recolour, bool mirror) {
  auto grid = sheet.grids.find(name);
  if (grid == sheet.grids.end()) return false;
  int width = 0;
  // Mirroring uses the widest row, so ragged rows stay aligned when flipped.
  for (const std::string& row : grid->second) width = std::max(width, int(row.size()));
  for (size_t r = 0; r < grid->second.size(); ++r) {
    const std::string& row = grid->second[r];
    for (size_t c = 0; c < row.size(); ++c) {
      char ch = row[c];
      // '.' and space are transparent.
      if (ch == '.' || ch == ' ') continue;
      const Rgb* colour = nullptr;
      // The recolour map is checked before the legend, so it can override any character. A
      // character found in neither is skipped.
      if (recolour != nullptr) {
        auto swap = recolour->find(ch);
        if (swap != recolour->end()) colour = &swap->second;
      }
      if (colour == nullptr) {
        auto entry = sheet.legend.find(ch);
        if (entry == sheet.legend.end()) continue;
        colour = &entry->second;
      }
      int px = mirror ? x + width - 1 - int(c) : x + int(c);
      layer.Put(px, y + int(r), *colour);
    }
  }
  // Returns false only when the sheet has no sprite of that name.
  return true;
}

}  // namespace cave_art
