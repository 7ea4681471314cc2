/*
 * Implements the interface drawing helpers over whole pictures, plus reading the icon grids of the
 * assets' ui folder. Most shapes (discs, lines, rounded panels) work out a coverage from 0 to 1
 * for each pixel and hand it to Blend, which passes every colour through cave_art::Safe and treats
 * key-coloured pixels as transparent. Tint is built on Blend, and Bevel and SoftShadow are built
 * on Tint, so all of them share Blend's clipping and key handling. LoadGrids keeps every parsed
 * file in a static cache keyed by path, and DrawIcon chains LoadGrids, DrawGrid into a 16 x 16
 * layer, and Stamp.
 */
#include "ui_kit.h"

#include "ui_families.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace ui_art {

Rgb Smooth(const Ramp& ramp, float level) {
  float f = std::clamp(level, 0.0f, 1.0f) * 5.0f;
  int i = std::min(int(f), 4);
  return Mix(ramp[i], ramp[i + 1], f - float(i));
}

void Blend(Picture& picture, int x, int y, Rgb c, float alpha) {
  // Pixels outside the picture and non-positive weights are ignored, so shapes may run past the
  // edges freely.
  if (!picture.Inside(x, y) || alpha <= 0.0f) return;
  Rgb& p = picture.At(x, y);
  c = cave_art::Safe(c);
  // Over the key colour the 0.5 threshold either sets the whole colour or leaves the pixel keyed,
  // so no colour is ever mixed with the key.
  if (p == kKeyMagenta) {
    if (alpha >= 0.5f) p = c;
    return;
  }
  p = alpha >= 1.0f ? c : cave_art::Safe(Mix(p, c, alpha));
}

void Fill(Picture& picture, int x, int y, int w, int h, Rgb c) {
  // When w or h is zero or negative the loops never run and nothing is drawn.
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) picture.Set(i, j, cave_art::Safe(c));
}

void VerticalGradient(Picture& picture, int x, int y, int w, int h, Rgb top, Rgb bottom) {
  // Row j gets weight j / (h - 1), so the first row is exactly `top` and the last is exactly
  // `bottom`. For h 5 the weights are 0, 0.25, 0.5, 0.75 and 1. A single row uses `top`.
  for (int j = 0; j < h; ++j) {
    Rgb c = Mix(top, bottom, h > 1 ? float(j) / float(h - 1) : 0.0f);
    Fill(picture, x, y + j, w, 1, c);
  }
}

void Tint(Picture& picture, int x, int y, int w, int h, float amount) {
  // The sign chooses dark or light as the target, and the magnitude is the blend weight. An amount
  // of 0 changes nothing, because Blend ignores zero alpha.
  Rgb target = amount < 0 ? Rgb{20, 12, 30} : Rgb{255, 246, 214};
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Blend(picture, i, j, target, std::fabs(amount));
}

void Bevel(Picture& picture, int x, int y, int w, int h, int width, bool raised, float strength) {
  // Ring k is drawn k pixels in from the edge, and its strength falls as s = strength * (1 - k /
  // (width + 1)). For width 2 and strength 0.3, the outer ring gets 0.3 and the inner ring 0.2.
  for (int k = 0; k < width; ++k) {
    float s = strength * (1.0f - float(k) / float(width + 1));
    float light = raised ? s : -s, dark = raised ? -s : s;
    for (int i = x + k; i < x + w - k; ++i) {
      Tint(picture, i, y + k, 1, 1, light);
      Tint(picture, i, y + h - 1 - k, 1, 1, dark);
    }
    // The side columns start and end one row inside the top and bottom rows, so the corner pixels
    // are tinted only once.
    for (int j = y + k + 1; j < y + h - 1 - k; ++j) {
      Tint(picture, x + k, j, 1, 1, light);
      Tint(picture, x + w - 1 - k, j, 1, 1, dark);
    }
  }
}

void Disc(Picture& picture, float cx, float cy, float r, Rgb c, float alpha) {
  // The box is padded by one pixel. The coverage r - d + 0.5 fades over one pixel at the edge: for
  // r 4, a pixel centre at distance 4 gets 0.5.
  int x0 = int(std::floor(cx - r - 1)), x1 = int(std::ceil(cx + r + 1));
  int y0 = int(std::floor(cy - r - 1)), y1 = int(std::ceil(cy + r + 1));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      float cover = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
      if (cover > 0) Blend(picture, x, y, c, cover * alpha);
    }
  }
}

void ThickLine(Picture& picture, float x0, float y0, float x1, float y1, float width, Rgb c, float alpha) {
  float r = width / 2;
  int minX = int(std::floor(std::min(x0, x1) - r - 1)), maxX = int(std::ceil(std::max(x0, x1) + r + 1));
  int minY = int(std::floor(std::min(y0, y1) - r - 1)), maxY = int(std::ceil(std::max(y0, y1) + r + 1));
  float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  for (int y = minY; y <= maxY; ++y) {
    for (int x = minX; x <= maxX; ++x) {
      float px = x + 0.5f - x0, py = y + 0.5f - y0;
      // Projecting onto the segment with t clamped to 0..1 gives round caps. A segment of zero
      // length draws as a disc at (x0, y0).
      float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
      float d = std::hypot(px - t * dx, py - t * dy);
      float cover = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
      if (cover > 0) Blend(picture, x, y, c, cover * alpha);
    }
  }
}

void RoundPanel(Picture& picture, int x, int y, int w, int h, int radius, Rgb fill, Rgb rim) {
  // Gives the coverage of the rectangle shrunk by `inset` on every side, with the corner radius
  // shrunk by the same amount. The point is clamped into the rectangle of corner centres, so the
  // distance is only non-zero near the corners and the edges.
  auto inside = [&](float px, float py, float inset) {
    float l = x + inset, t = y + inset, r = x + w - inset, b = y + h - inset, rad = radius - inset;
    float cx = std::clamp(px, l + rad, r - rad), cy = std::clamp(py, t + rad, b - rad);
    return std::clamp(rad - std::hypot(px - cx, py - cy) + 0.5f, 0.0f, 1.0f);
  };
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) {
      float px = i + 0.5f, py = j + 0.5f;
      // There are three layers. The rim fills the full shape, the inset-1 shape gets the fill
      // lightened by 35%, and the inset-2 shape, tested one pixel up and to the left, gets the
      // plain fill. This leaves a light band two pixels wide at the top-left and none at the
      // bottom-right.
      float outer = inside(px, py, 0), inner = inside(px, py, 1), shine = inside(px - 1, py - 1, 2);
      if (outer <= 0) continue;
      Blend(picture, i, j, rim, outer);
      Blend(picture, i, j, Mix(fill, Rgb{255, 246, 214}, 0.35f), inner);
      Blend(picture, i, j, fill, std::min(inner, shine));
    }
  }
}

void SoftShadow(Picture& picture, int x, int y, int w, int h, int spread, float strength) {
  for (int j = y - spread; j < y + h + spread; ++j) {
    for (int i = x - spread; i < x + w + spread; ++i) {
      // This is the distance from the pixel to the rectangle, which is zero inside, so the
      // rectangle itself is never darkened. With spread 5 and strength 0.4, a pixel at distance 1
      // is tinted by -0.32.
      float dx = std::max({float(x - i), 0.0f, float(i - (x + w - 1))});
      float dy = std::max({float(y - j), 0.0f, float(j - (y + h - 1))});
      float d = std::hypot(dx, dy);
      if (d <= 0 || d > spread) continue;
      Tint(picture, i, j, 1, 1, -strength * (1.0f - d / spread));
    }
  }
}

void Stamp(Picture& picture, const Layer& layer, int x, int y) {
  for (int j = 0; j < layer.height; ++j)
    for (int i = 0; i < layer.width; ++i)
      if (layer.IsOn(i, j)) picture.Set(x + i, y + j, cave_art::Safe(layer.Get(i, j)));
}

const Grids& LoadGrids(const std::string& assetsDir, const std::string& file) {
  static std::map<std::string, Grids> cache;
  // `assetsDir` is joined directly to "ui/", so it must end with a separator.
  std::string path = assetsDir + "ui/" + file;
  auto found = cache.find(path);
  if (found != cache.end()) return found->second;
  // The cache entry is created before the file is read. A file that cannot be opened therefore
  // yields, and keeps returning, an empty Grids.
  Grids& grids = cache[path];
  std::ifstream in(path);
  std::string line, current;
  bool inLegend = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A blank line or a line starting with '#' ends the current grid, so any rows that follow it
    // are ignored until the next "sprite" line.
    if (line.empty() || line[0] == '#') {
      current.clear();
      continue;
    }
    if (line == "legend") {
      inLegend = true;
      current.clear();
    } else if (line.rfind("sprite ", 0) == 0) {
      inLegend = false;
      current = line.substr(7);
      // This creates the entry even when the grid has no rows. A repeated name appends its rows to
      // the earlier grid.
      grids.grids[current];
    } else if (inLegend) {
      std::istringstream fields(line.substr(1));
      int r = 0, g = 0, b = 0;
      // The key is the first character, followed by three integers. Lines that fail to parse are
      // skipped, and a repeated key keeps its last colour.
      if (fields >> r >> g >> b) grids.legend[line[0]] = Rgb{uint8_t(r), uint8_t(g), uint8_t(b)};
    } else if (!current.empty()) {
      grids.grids[current].push_back(line);
    }
  }
  return grids;
}

bool DrawGrid(Layer& layer, const Grids& grids, const std::string& name, int x, int y, const std::map<char, Rgb>* swap) {
  auto found = grids.grids.find(name);
  if (found == grids.grids.end()) return false;
  for (size_t row = 0; row < found->second.size(); ++row) {
    const std::string& line = found->second[row];
    for (size_t col = 0; col < line.size(); ++col) {
      char ch = line[col];
      // '.' and ' ' are transparent. `swap` takes precedence over the legend, and a character
      // found in neither is drawn white.
      if (ch == '.' || ch == ' ') continue;
      Rgb c{255, 255, 255};
      if (swap != nullptr && swap->count(ch)) {
        c = swap->at(ch);
      } else if (grids.legend.count(ch)) {
        c = grids.legend.at(ch);
      }
      layer.Put(x + int(col), y + int(row), c);
    }
  }
  return true;
}

float Fbm(float x, float y, float cell, uint32_t seed, int octaves) {
  float sum = 0, weight = 1, total = 0;
  for (int o = 0; o < octaves; ++o) {
    // Scale the point instead of the lattice, so any step works; the lattice never repeats in reach.
    float scale = cell / 16.0f;
    sum += cave_art::TileNoise(x / scale, y / scale, 16, 16 * 4096, seed + uint32_t(o) * 131u) * weight;
    total += weight;
    weight *= 0.5f;
    cell *= 0.5f;
  }
  return sum / total;
}

void StoneTexture(Picture& picture, int x, int y, int w, int h, const Ramp& ramp, uint32_t seed, float contrast) {
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      float n = cave_art::TileFbm(float(i), float(j), 240, seed, 30, 4);
      float fine = cave_art::Hash01(i, j, seed + 7);
      // Light from the top-left: compare with the neighbour towards the light.
      float up = cave_art::TileFbm(float(i - 1), float(j - 1), 240, seed, 30, 4);
      // Mid-grey plus the noise's deviation, plus relief from the difference with the up-left
      // neighbour, plus a small per-pixel grain.
      float level = 0.5f + (n - 0.5f) * 0.8f * contrast + (n - up) * 3.0f * contrast + (fine - 0.5f) * 0.06f;
      picture.Set(x + i, y + j, Smooth(ramp, level));
    }
  }
}

void DrawIcon(Picture& picture, const std::string& assets, const std::string& name, int x, int y,
              const std::map<char, Rgb>* swap) {
  // Icons are drawn into a fixed 16 x 16 layer at its origin.
  Layer layer(16, 16);
  DrawGrid(layer, LoadGrids(assets, "icons.txt"), name, 0, 0, swap);
  Stamp(picture, layer, x, y);
}

}  // namespace ui_art
