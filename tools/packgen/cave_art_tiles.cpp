// The five tile sets: seamless background and dirt textures with the dirt rim, and the boulder,
// falling block, wall and steel pieces drawn for each cave theme (creatures live in their own file).
#include <algorithm>
#include <cmath>

#include "cave_art_parts.h"

namespace cave_art {

namespace {

constexpr Theme kThemes[5] = {
    // name       seed  background        accent            dirt              dirt accent
    {"earth", 11, {58, 44, 38}, {30, 22, 22}, {128, 86, 52}, {150, 140, 128},
     // boulder       block            wall             mortar          steel            rivet
     {138, 120, 104}, {196, 160, 104}, {160, 84, 60}, {70, 52, 46}, {112, 122, 138}, {196, 200, 206},
     // right creature  left creature
     {232, 140, 40}, {170, 90, 200}},
    {"ice", 23, {34, 52, 86}, {96, 140, 190}, {200, 222, 240}, {120, 160, 210},
     {128, 150, 176}, {150, 210, 240}, {120, 170, 214}, {50, 80, 120}, {150, 170, 196}, {230, 240, 250},
     {80, 210, 220}, {236, 236, 255}},
    {"lava", 37, {40, 26, 28}, {255, 120, 30}, {118, 52, 36}, {70, 36, 32},
     {92, 80, 84}, {60, 52, 62}, {96, 72, 70}, {255, 110, 20}, {92, 86, 90}, {255, 150, 50},
     {255, 200, 60}, {230, 60, 60}},
    {"crystal", 41, {42, 30, 66}, {190, 150, 255}, {150, 120, 190}, {200, 240, 255},
     {150, 140, 170}, {170, 110, 230}, {120, 96, 170}, {50, 36, 80}, {176, 172, 196}, {120, 220, 255},
     {90, 230, 150}, {250, 200, 70}},
    {"jungle", 53, {30, 46, 32}, {60, 100, 40}, {96, 74, 46}, {90, 150, 60},
     {120, 128, 104}, {170, 120, 70}, {110, 120, 96}, {40, 52, 34}, {164, 124, 70}, {226, 196, 120},
     {240, 90, 150}, {250, 210, 60}},
};

float Smooth(float edge0, float edge1, float x) {
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

int Wrap(int v, int n) { return ((v % n) + n) % n; }

// Distance in pixels to the line where a seamless noise field crosses one half: thin winding
// cracks of even width.
float CrackDistance(int x, int y, uint32_t seed) {
  auto f = [seed](int px, int py) { return TileFbm(float(px), float(py), kTexture, seed, 40, 3); };
  float gx = (f(x + 1, y) - f(x - 1, y)) * 0.5f, gy = (f(x, y + 1) - f(x, y - 1)) * 0.5f;
  float g = std::sqrt(gx * gx + gy * gy);
  return std::fabs(f(x, y) - 0.5f) / std::max(g, 1e-4f);
}

// ---------------------------------------------------------------- textures

// A seamless field of heights, lit from the top-left: brightness 0..1 per pixel.
std::vector<float> LitField(const std::vector<float>& h, float steepness) {
  std::vector<float> lit(h.size());
  for (int y = 0; y < kTexture; ++y) {
    for (int x = 0; x < kTexture; ++x) {
      auto at = [&](int px, int py) { return h[size_t(Wrap(py, kTexture)) * kTexture + Wrap(px, kTexture)]; };
      float gx = (at(x + 1, y) - at(x - 1, y)) * steepness;
      float gy = (at(x, y + 1) - at(x, y - 1)) * steepness;
      lit[size_t(y) * kTexture + x] = Lighting(-gx, -gy, 1.0f);
    }
  }
  return lit;
}

Rgb Toned(Rgb base, float light) {
  // light 0.64 is a flat surface: the base colour itself
  float f = 0.45f + light * 0.86f;
  Rgb c = Scale(base, f);
  if (light > 0.75f) c = Mix(c, Rgb{255, 246, 214}, (light - 0.75f) * 0.6f);
  if (light < 0.4f) c = Mix(c, Rgb{44, 26, 70}, (0.4f - light) * 0.5f);
  return c;
}

// Small stones scattered over a texture, drawn at every wrapped copy so the texture stays seamless.
void Pebbles(Picture& pic, uint32_t seed, int count, float minR, float maxR, Rgb colour, float squash) {
  Ramp ramp = MakeRamp(colour);
  for (int i = 0; i < count; ++i) {
    float px = Hash01(i, 1, seed) * kTexture, py = Hash01(i, 2, seed) * kTexture;
    float r = minR + Hash01(i, 3, seed) * (maxR - minR);
    float ry = r * squash;
    Rgb tint = Mix(ramp[3], Rgb{128, 128, 128}, Hash01(i, 4, seed) * 0.3f);
    Ramp own = MakeRamp(tint);
    for (int oy = -1; oy <= 1; ++oy) {
      for (int ox = -1; ox <= 1; ++ox) {
        float cx = px + ox * kTexture, cy = py + oy * kTexture;
        for (int y = int(cy - ry - 2); y <= int(cy + ry + 2); ++y) {
          for (int x = int(cx - r - 2); x <= int(cx + r + 2); ++x) {
            if (x < 0 || y < 0 || x >= kTexture || y >= kTexture) continue;
            float dx = (x + 0.5f - cx) / r, dy = (y + 0.5f - cy) / ry;
            float d2 = dx * dx + dy * dy;
            // a shadow below and right of the stone, then the stone
            float sx = (x + 0.5f - cx - 1) / r, sy = (y + 0.5f - cy - 1) / ry;
            if (d2 > 1.0f && sx * sx + sy * sy <= 1.0f) pic.At(x, y) = Scale(pic.At(x, y), 0.6f);
            if (d2 > 1.0f) continue;
            float light = Lighting(dx, dy, std::sqrt(1 - d2));
            pic.At(x, y) = d2 > 0.72f && light < 0.5f ? own[1] : own.At(light);
          }
        }
      }
    }
  }
}

void DrawBackground(const Theme& t, int set, Picture& pic) {
  pic.Resize(kTexture, kTexture, t.background);
  std::vector<float> h(size_t(kTexture) * kTexture);
  for (int y = 0; y < kTexture; ++y)
    for (int x = 0; x < kTexture; ++x) {
      float v = TileFbm(float(x), float(y), kTexture, t.seed, 30, 5);
      if (set == 3) v = std::floor(v * 7) / 7;  // crystal: faceted terraces
      h[size_t(y) * kTexture + x] = v;
    }
  std::vector<float> lit = LitField(h, set == 3 ? 2.0f : 9.0f);
  for (int y = 0; y < kTexture; ++y) {
    for (int x = 0; x < kTexture; ++x) {
      size_t i = size_t(y) * kTexture + x;
      float grain = (Hash01(x, y, t.seed + 5) - 0.5f) * 0.06f;
      Rgb c = Toned(t.background, lit[i] * 0.8f + 0.1f + grain);
      float crack = CrackDistance(x, y, t.seed + 9);
      switch (set) {
        case 0:  // earth: dark seams in the rock
          if (crack < 0.8f) c = Mix(c, t.backAccent, 0.75f);
          else if (crack < 1.6f) c = Mix(c, t.backAccent, 0.25f);
          break;
        case 1: {  // ice: long frozen streaks
          float s = TileNoise2(float(x + y), float(x - y + kTexture), 60, 4, kTexture, t.seed + 3);
          c = Mix(c, t.backAccent, Smooth(0.62f, 0.95f, s) * 0.45f);
          if (crack < 0.6f) c = Mix(c, Rgb{150, 190, 230}, 0.3f);
          break;
        }
        case 2: {  // lava: glowing cracks
          float glow = Smooth(3.5f, 0.0f, crack);
          c = Mix(c, t.backAccent, glow * glow * 0.7f);
          if (crack < 0.6f) c = Mix(c, Rgb{255, 220, 110}, 0.5f);
          break;
        }
        case 3:  // crystal: violet veins
          if (crack < 0.7f) c = Mix(c, t.backAccent, 0.3f);
          else if (crack < 1.5f) c = Mix(c, Rgb{20, 12, 36}, 0.4f);
          break;
        case 4: {  // jungle: moss over the rock
          float moss = TileFbm(float(x), float(y), kTexture, t.seed + 4, 20, 3);
          c = Mix(c, Toned(t.backAccent, lit[i] * 0.8f + 0.1f), Smooth(0.55f, 0.7f, moss) * 0.5f);
          if (crack < 0.8f) c = Mix(c, Rgb{16, 24, 14}, 0.6f);
          break;
        }
      }
      pic.At(x, y) = c;
    }
  }
  if (set == 3) {  // glints of crystal in the rock
    for (int i = 0; i < 12; ++i) {
      int cx = int(Hash01(i, 7, t.seed) * kTexture), cy = int(Hash01(i, 8, t.seed) * kTexture);
      int r = 1 + int(Hash01(i, 9, t.seed) * 2.5f);
      for (int k = -r; k <= r; ++k) {
        float f = 1.0f - std::abs(k) / float(r + 1);
        Rgb glow = Rgb{230, 210, 255};
        Rgb& a = pic.At(Wrap(cx + k, kTexture), Wrap(cy, kTexture));
        a = Mix(a, glow, f);
        Rgb& b = pic.At(Wrap(cx, kTexture), Wrap(cy + k, kTexture));
        b = Mix(b, glow, f);
      }
    }
  }
  if (set == 4) {  // a few dark leaves
    for (int i = 0; i < 10; ++i) {
      float cx = Hash01(i, 7, t.seed) * kTexture, cy = Hash01(i, 8, t.seed) * kTexture;
      float angle = Hash01(i, 9, t.seed) * 3.14159f;
      float ca = std::cos(angle), sa = std::sin(angle);
      for (int y = -7; y <= 7; ++y)
        for (int x = -7; x <= 7; ++x) {
          float u = (x * ca + y * sa) / 6.0f, v = (-x * sa + y * ca) / 2.4f;
          if (u * u + v * v > 1.0f) continue;
          Rgb& p = pic.At(Wrap(int(cx) + x, kTexture), Wrap(int(cy) + y, kTexture));
          Rgb leaf = std::fabs(v) < 0.2f ? Rgb{50, 84, 40} : (v < 0 ? Rgb{46, 92, 44} : Rgb{30, 62, 32});
          p = Mix(p, leaf, 0.8f);
        }
    }
  }
}

void DrawDirt(const Theme& t, int set, Picture& pic) {
  pic.Resize(kTexture, kTexture, t.dirt);
  std::vector<float> h(size_t(kTexture) * kTexture);
  for (int y = 0; y < kTexture; ++y)
    for (int x = 0; x < kTexture; ++x)
      h[size_t(y) * kTexture + x] = TileFbm(float(x), float(y), kTexture, t.seed + 20, 12, 4) +
                                    Hash01(x, y, t.seed + 21) * 0.08f;
  std::vector<float> lit = LitField(h, set == 1 ? 3.0f : 5.0f);
  for (int y = 0; y < kTexture; ++y) {
    for (int x = 0; x < kTexture; ++x) {
      size_t i = size_t(y) * kTexture + x;
      float patch = TileFbm(float(x), float(y), kTexture, t.seed + 22, 30, 2);
      Rgb base = Mix(t.dirt, Scale(t.dirt, 0.8f), Smooth(0.4f, 0.7f, patch));
      Rgb c = Toned(base, lit[i]);
      if (set == 4) c = Mix(c, Toned(t.dirtAccent, lit[i]), Smooth(0.6f, 0.72f, patch) * 0.5f);  // moss
      if (set == 2 && Hash01(x, y, t.seed + 23) > 0.992f) c = Rgb{255, 150, 50};    // embers
      if (set == 1 && Hash01(x, y, t.seed + 24) > 0.985f) c = Rgb{255, 255, 255};   // frost glints
      pic.At(x, y) = c;
    }
  }
  switch (set) {
    case 0: Pebbles(pic, t.seed + 30, 22, 1.5f, 3.2f, t.dirtAccent, 0.75f); break;
    case 1: Pebbles(pic, t.seed + 30, 10, 1.5f, 2.6f, t.dirtAccent, 0.8f); break;
    case 2: Pebbles(pic, t.seed + 30, 26, 1.2f, 2.8f, t.dirtAccent, 0.8f); break;
    case 3: Pebbles(pic, t.seed + 30, 18, 1.2f, 2.4f, t.dirtAccent, 1.3f); break;
    default: Pebbles(pic, t.seed + 30, 14, 1.4f, 2.6f, Rgb{120, 110, 96}, 0.75f); break;
  }
}

// The rim: the dirt picture again, with a crust along each side of every 24-pixel cell. The view
// copies only the triangle of the side that faces open space, so each side is drawn in its own
// triangle and lit as the side it is: top and left catch the light, bottom and right fall dark.
void DrawDirtEdge(const Theme& t, int set, Picture& pic) {
  Picture dirt;
  DrawDirt(t, set, dirt);
  pic = dirt;
  Ramp ramp = MakeRamp(t.dirt);
  for (int y = 0; y < kTexture; ++y) {
    for (int x = 0; x < kTexture; ++x) {
      int lx = x % kTile, ly = y % kTile;
      int dist[4] = {lx, kTile - 1 - lx, ly, kTile - 1 - ly};  // left, right, top, bottom
      int side = 0;
      for (int s = 1; s < 4; ++s)
        if (dist[s] < dist[side]) side = s;
      // how deep the crust reaches varies along the side, so rims look crumbly
      int along = side < 2 ? y : x;
      float depth = 2.0f + 2.2f * TileNoise(float(along), float(side * 30), 4, kTexture, t.seed + 40);
      float d = float(dist[side]);
      if (d >= depth) continue;
      Rgb c = pic.At(x, y);
      if (d < 1.0f) {
        c = side == 2 ? ramp[2] : ramp[0];  // the very edge: dark lip (lit a little on top)
      } else if (side == 2 || side == 0) {
        c = Mix(c, ramp[5], side == 2 ? 0.55f : 0.35f);
      } else {
        c = Mix(c, ramp[1], side == 3 ? 0.65f : 0.45f);
      }
      pic.At(x, y) = c;
    }
  }
}

// ---------------------------------------------------------------- sprites

// A rough round stone with cracks.
void DrawBoulder(const Theme& t, int set, Layer& layer) {
  Ramp ramp = MakeRamp(t.boulder);
  const float cx = 12.0f, cy = 12.6f, radius = 10.6f;
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      float angle = std::atan2(dy, dx);
      float wobble = 1.0f + 0.07f * std::sin(angle * 3 + float(t.seed)) + 0.04f * std::sin(angle * 5 + 1.0f);
      float r = radius * wobble;
      float d = std::sqrt(dx * dx + dy * dy) / r;
      if (d > 1.0f) continue;
      float nz = std::sqrt(std::max(0.0f, 1 - d * d));
      float bump = TileNoise(float(x), float(y), 4, 240, t.seed + 50) - 0.5f;
      float light = Lighting(dx / r + bump * 0.5f, dy / r + bump * 0.5f, nz);
      light += (Hash01(x, y, t.seed + 51) - 0.5f) * 0.08f;
      layer.Put(x, y, ramp.At(light));
    }
  }
  // cracks and a speck of colour per theme
  Line(layer, 9, 7, 12, 11, ramp[1]);
  Line(layer, 12, 11, 11, 15, ramp[1]);
  Line(layer, 15, 16, 18, 15, ramp[1]);
  layer.Put(10, 7, ramp[4]);
  if (set == 1) {  // ice: frost cap
    for (int x = 5; x < 18; ++x)
      for (int y = 2; y < 7; ++y)
        if (layer.IsOn(x, y) && y < 3 + int(2 * std::sin(x * 1.3f) + 2)) layer.Put(x, y, Rgb{235, 245, 255});
  } else if (set == 4) {  // jungle: moss on top
    for (int x = 4; x < 20; ++x)
      for (int y = 1; y < 8; ++y)
        if (layer.IsOn(x, y) && y < 3 + int(1.6f * std::sin(x * 0.9f) + 2))
          layer.Put(x, y, (x + y) % 3 ? Rgb{84, 150, 60} : Rgb{120, 186, 80});
  } else if (set == 2) {  // lava: a glowing vein
    Line(layer, 6, 16, 9, 19, Rgb{255, 140, 40});
  }
  SoftOutline(layer, 0.35f);
}

// A square body with a bevel lit from the top-left; `bevel` pixels wide.
void BevelBlock(Layer& layer, int x0, int y0, int x1, int y1, int bevel, const Ramp& ramp, uint32_t seed,
                float grain) {
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      int dl = x - x0, dr = x1 - x, dt = y - y0, db = y1 - y;
      int m = std::min(std::min(dl, dr), std::min(dt, db));
      float level = 0.6f;
      if (m < bevel) {
        if (m == dt) level = 0.95f;
        else if (m == dl) level = 0.82f;
        else if (m == dr) level = 0.32f;
        else level = 0.2f;
      }
      level += (Hash01(x, y, seed) - 0.5f) * grain;
      level += (TileNoise(float(x), float(y), 4, 240, seed + 1) - 0.5f) * grain;
      layer.Put(x, y, ramp.At(level));
    }
  }
  // round the corners
  layer.Clear(x0, y0);
  layer.Clear(x1, y0);
  layer.Clear(x0, y1);
  layer.Clear(x1, y1);
}

void DrawFallingBlock(const Theme& t, int set, Layer& layer) {
  Ramp ramp = MakeRamp(t.block);
  switch (set) {
    case 0:  // sandstone block with a crack
      BevelBlock(layer, 1, 1, 22, 22, 2, ramp, t.seed + 60, 0.12f);
      Line(layer, 6, 3, 9, 9, ramp[1]);
      Line(layer, 9, 9, 8, 14, ramp[1]);
      Line(layer, 15, 15, 20, 17, ramp[2]);
      break;
    case 1: {  // ice cube: glossy with a white streak
      BevelBlock(layer, 1, 1, 22, 22, 3, ramp, t.seed + 60, 0.04f);
      for (int i = 0; i < 9; ++i) layer.Put(5 + i, 13 - i, Rgb{250, 254, 255});
      for (int i = 0; i < 5; ++i) layer.Put(5 + i, 17 - i, ramp[5]);
      FillRect(layer, 14, 14, 19, 19, ramp[2]);
      FillRect(layer, 15, 15, 18, 18, ramp[3]);
      break;
    }
    case 2: {  // obsidian with magma veins
      BevelBlock(layer, 1, 1, 22, 22, 2, ramp, t.seed + 60, 0.1f);
      Rgb hot{255, 140, 30}, hotter{255, 220, 110};
      Line(layer, 4, 8, 10, 11, hot);
      Line(layer, 10, 11, 13, 18, hot);
      Line(layer, 13, 18, 19, 20, hot);
      Line(layer, 10, 11, 18, 6, hot);
      layer.Put(10, 11, hotter);
      layer.Put(13, 17, hotter);
      break;
    }
    case 3: {  // cut crystal: a square with four facets towards a bright table
      for (int y = 1; y <= 22; ++y)
        for (int x = 1; x <= 22; ++x) {
          int dl = x - 1, dr = 22 - x, dt = y - 1, db = 22 - y;
          int m = std::min(std::min(dl, dr), std::min(dt, db));
          float level = 0.7f;
          if (m < 6) level = m == dt ? 0.95f : m == dl ? 0.8f : m == dr ? 0.35f : 0.2f;
          layer.Put(x, y, ramp.At(level));
        }
      layer.Clear(1, 1);
      layer.Clear(22, 1);
      layer.Clear(1, 22);
      layer.Clear(22, 22);
      Sparkle(layer, 9, 8, 2, Rgb{255, 255, 255}, ramp[5]);
      break;
    }
    default: {  // wooden crate
      BevelBlock(layer, 1, 1, 22, 22, 3, ramp, t.seed + 60, 0.08f);
      for (int y = 4; y <= 19; ++y)
        for (int x = 4; x <= 19; ++x) layer.Put(x, y, ((y - 4) % 5 == 4) ? ramp[1] : ramp.At(0.5f + Hash01(x / 3, y / 5, 7) * 0.12f));
      for (int i = 0; i < 16; ++i) {  // the brace
        layer.Put(4 + i, 19 - i, ramp[4]);
        layer.Put(5 + i, 19 - i, ramp[3]);
        if (i < 15) layer.Put(4 + i, 18 - i, ramp[5]);
      }
      for (int p : {3, 20}) {  // nails
        layer.Put(p, 3, Rgb{60, 60, 70});
        layer.Put(p, 20, Rgb{60, 60, 70});
      }
      break;
    }
  }
  SoftOutline(layer, 0.35f);
}

// Bricks three rows high that continue into the neighbouring wall cells.
void DrawWall(const Theme& t, int set, Layer& layer) {
  Ramp ramp = MakeRamp(t.wall);
  Ramp mortar = MakeRamp(t.mortar);
  for (int y = 0; y < kTile; ++y) {
    int row = y / 8, ly = y % 8;
    int shift = row % 2 ? 6 : 0;
    for (int x = 0; x < kTile; ++x) {
      // mortar runs along the top and left of each brick, so the cell's corner is a joint
      int bx = Wrap(x + shift, 12), brick = Wrap(x + shift, kTile) / 12;
      if (ly == 0 || bx == 0) {
        Rgb m = mortar[2];
        if (set == 2) m = Mix(mortar[3], Rgb{255, 200, 80}, (Hash01(x, y, 3) > 0.5f) ? 0.3f : 0.0f);
        layer.Put(x, y, m);
        continue;
      }
      float level = 0.6f;
      if (ly == 1 || bx == 1) level = 0.9f;
      else if (ly == 7 || bx == 11) level = 0.3f;
      float tone = Hash01(brick, row, t.seed + 70) * 0.16f - 0.08f;
      level += tone + (Hash01(x, y, t.seed + 71) - 0.5f) * 0.1f;
      Rgb c = ramp.At(level);
      if (set == 4 && ly < 4 && Hash01(x, row, t.seed + 72) > 0.35f) c = ly == 1 ? Rgb{130, 190, 80} : Rgb{80, 140, 56};
      if (set == 1 && ly == 2 && bx > 2 && bx < 7) c = Rgb{236, 248, 255};
      if (set == 3 && ly == 3 && bx == 3) c = Rgb{240, 220, 255};
      layer.Put(x, y, c);
    }
  }
}

// The six steel pieces come as three shapes, each drawn plain and turned a quarter: a beam that
// runs on into its neighbours, a bolted plate with a slot, a plate with a diagonal strut. Rotating
// the cave swaps each piece with its turned twin, and the light stays at the top-left.
void DrawSteel(const Theme& t, int set, int piece, Layer& layer) {
  int shape = piece % 3;
  bool turned = piece >= 3;
  Relief relief(kTile, kTile);
  const int kSteel = 0, kRivet = 1, kDark = 2;
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      // canonical coordinates: the turned twin samples the plain shape a quarter turn away
      int u = turned ? y : x, v = turned ? kTile - 1 - x : y;
      float h = 1.0f;
      int m = kSteel;
      int edgeV = std::min(v, kTile - 1 - v), edgeU = std::min(u, kTile - 1 - u);
      switch (shape) {
        case 0: {  // beam: grooves only along its length
          h = edgeV == 0 ? 0.0f : (edgeV == 1 ? 0.6f : 1.0f);
          if (v == 11 || v == 12) h -= v == 11 ? 0.35f : 0.2f;
          int ru = Wrap(u - 4, 8);
          int rv = std::min(std::abs(v - 5), std::abs(v - 18));
          if ((ru == 0 || ru == 1) && (rv == 0 || rv == 1) ) { h += 0.6f; m = kRivet; }
          break;
        }
        case 1: {  // plate with a slot
          int e = std::min(edgeU, edgeV);
          h = e == 0 ? 0.0f : (e == 1 ? 0.6f : 1.0f);
          bool rivet = (edgeU == 3 || edgeU == 4) && (edgeV == 3 || edgeV == 4);
          if (rivet) { h += 0.6f; m = kRivet; }
          if (u >= 7 && u <= 16 && v >= 10 && v <= 13) { h = 0.3f; m = kDark; }
          break;
        }
        default: {  // plate with a diagonal strut from the top-left to the bottom-right
          int e = std::min(edgeU, edgeV);
          h = e == 0 ? 0.0f : (e == 1 ? 0.6f : 0.8f);
          int diag = std::abs(u - v);
          if (e >= 1 && diag <= 3) h = diag == 3 ? 1.0f : 1.4f;
          if (e >= 1 && diag == 4) h = 0.55f;
          if (u >= 10 && u <= 13 && v >= 10 && v <= 13 && std::abs(u - 11.5f) + std::abs(v - 11.5f) < 2.5f) {
            h += 0.5f;
            m = kRivet;
          }
          break;
        }
      }
      relief.H(x, y) = h;
      relief.M(x, y) = m;
      relief.T(x, y) = (Hash01(x, y, t.seed + 80) - 0.5f) * 0.03f;
    }
  }
  Ramp ramps[3] = {MakeRamp(t.steel), MakeRamp(t.rivet), MakeRamp(Scale(t.steel, 0.45f))};
  if (set == 2) ramps[2] = MakeRamp(Rgb{200, 70, 20});  // lava: the slot glows
  if (set == 3) ramps[2] = MakeRamp(Rgb{90, 200, 240});  // crystal: a gem inlay
  ShadeRelief(relief, ramps, 2.2f, false, layer);
}

}  // namespace

const Theme& ThemeOf(int tileSet) { return kThemes[std::clamp(tileSet, 0, 4)]; }

void ShadeRelief(Relief& relief, const Ramp* ramps, float steepness, bool wrap, Layer& layer) {
  auto at = [&](int x, int y) {
    if (wrap) return relief.H(Wrap(x, relief.width), Wrap(y, relief.height));
    return relief.H(std::clamp(x, 0, relief.width - 1), std::clamp(y, 0, relief.height - 1));
  };
  for (int y = 0; y < relief.height; ++y) {
    for (int x = 0; x < relief.width; ++x) {
      int m = relief.M(x, y);
      if (m < 0) continue;
      float gx = (at(x + 1, y) - at(x - 1, y)) * steepness;
      float gy = (at(x, y + 1) - at(x, y - 1)) * steepness;
      float light = Lighting(-gx, -gy, 1.0f) + relief.T(x, y);
      layer.Put(x, y, ramps[m].At(light));
    }
  }
}

bool DrawTileSetPicture(int tileSet, int index, Picture& out) {
  const Theme& t = ThemeOf(tileSet);
  if (index == 0) { DrawBackground(t, tileSet, out); return true; }
  if (index == 1) { DrawDirt(t, tileSet, out); return true; }
  if (index == 2) { DrawDirtEdge(t, tileSet, out); return true; }
  Layer layer;
  if (index == 3) DrawFallingBlock(t, tileSet, layer);
  else if (index == 4) DrawBoulder(t, tileSet, layer);
  else if (index == 5) DrawWall(t, tileSet, layer);
  else if (index <= 11) DrawSteel(t, tileSet, index - 6, layer);
  else {
    // 12-15 right-hand creature heading left or up, 16-19 left-hand; 20-27 the same heading right or down
    int k = index - 12;
    DrawWallCreature(t, (k / 4) % 2, k >= 8, k % 4, layer);
  }
  ToPicture(layer, out);
  return true;
}

}  // namespace cave_art
