// The world map pictures: the upper map (617, worlds 2 to 4, placed at map (140, 0)) and the
// lower strip (618, worlds 0 and 1, at map (0, 1294)). Both are cut from one painted plane of
// 760 x 1534 map pixels: a landscape in the five worlds' themes, crossed by the pathways that
// join the level points of MapPositionTable in the order the heroes walk them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cave_art_parts.h"
#include "screens/map_positions.h"
#include "ui_families.h"
#include "ui_kit.h"
#include "ui_text.h"

namespace ui_art {

namespace {

using cave_art::Hash01;
using cave_art::Lighting;
using cave_art::MakeRamp;

constexpr Rgb kPathFill{222, 194, 136};
constexpr Rgb kPathEdge{92, 64, 40};

struct FPoint {
  float x, y;
};

// The pathways: runs of consecutive table entries, and the links between runs.
struct Run {
  // Inclusive entries of MapPositionTable. `loop` closes the curve back to `first`.
  int first, last;
  bool loop;
};
// Entries 100 to 119 belong to no run, so they get no pathway curve.
constexpr Run kRuns[] = {{0, 19, false},   {20, 39, false},  {40, 59, true},  {60, 79, false},
                         {80, 99, false},  {120, 139, false}, {140, 159, false}};
// Level 0 leads to 20 (entries 0 to 20, and 60 to 80 for the second hero); each hero's world 1
// leads into the loop of world 2 (39 to 40, and 99 to 54, where the second hero's level 40
// lies); the loop is left upwards at 47 (to 120); world 3 leads to world 4 (139 to 140).
constexpr int kLinks[][2] = {{0, 20}, {60, 80}, {39, 40}, {99, 54}, {47, 120}, {139, 140}};

FPoint At(int entry) { return {float(MapPositionTable[entry].x), float(MapPositionTable[entry].y)}; }

// A smooth curve through every point (Catmull-Rom), sampled finely.
void AddCurve(const std::vector<FPoint>& points, bool loop, std::vector<std::vector<FPoint>>& curves) {
  std::vector<FPoint> out;
  int n = int(points.size());
  // In a loop the index wraps: adding n maps -1 to n - 1. On an open run the index is clamped, so
  // each end point is repeated and the curve starts and ends exactly on it.
  auto p = [&](int i) {
    if (loop) return points[size_t((i % n + n) % n)];
    return points[size_t(std::clamp(i, 0, n - 1))];
  };
  int segments = loop ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    FPoint p0 = p(i - 1), p1 = p(i), p2 = p(i + 1), p3 = p(i + 2);
    float length = std::hypot(p2.x - p1.x, p2.y - p1.y);
    // About one sample for every 2 map pixels of chord, and at least 4. Points 30 apart give 15
    // samples.
    int steps = std::max(4, int(length / 2));
    for (int s = 0; s < steps; ++s) {
      // The parameter t stops short of 1, so each segment leaves its end point to the next
      // segment. The final push_back adds the last point, or closes the loop at the first point.
      float t = float(s) / steps, t2 = t * t, t3 = t2 * t;
      auto cr = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
      };
      out.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  out.push_back(loop ? p(0) : p(n - 1));
  curves.push_back(std::move(out));
}

std::vector<std::vector<FPoint>> Pathways() {
  std::vector<std::vector<FPoint>> curves;
  for (const Run& run : kRuns) {
    std::vector<FPoint> points;
    for (int e = run.first; e <= run.last; ++e) points.push_back(At(e));
    AddCurve(points, run.loop, curves);
  }
  // A link has only two points. With both ends repeated, its Catmull-Rom curve stays on the
  // straight segment between them.
  for (const auto& link : kLinks) AddCurve({At(link[0]), At(link[1])}, false, curves);
  return curves;
}

enum Region { Meadow, Earth, Ice, Crystal, Lava, Jungle };

float DistanceToRun(float x, float y, int first, int last) {
  float best = 1e9f;
  // Measures along the straight segments between table entries, not along the smoothed curves. A
  // zero-length segment uses its start point.
  for (int e = first; e < last; ++e) {
    FPoint a = At(e), b = At(e + 1);
    float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    best = std::min(best, std::hypot(x - a.x - t * dx, y - a.y - t * dy));
  }
  return best;
}

Region RegionAt(float x, float y) {
  // The fractal noise from Fbm, re-centred on zero and scaled by 200, shifts the horizontal band
  // borders so they wander.
  float wobble = (Fbm(x, y, 120.0f, 0x51u, 3) - 0.5f) * 200.0f;
  float yy = y + wobble;
  if (yy < 445) return Jungle;
  if (yy < 760) return Lava;
  if (yy < 1150) return Crystal;
  // The checks run in order. Anything that reaches this point lies below the crystal band, and
  // there the corridors of about 52 pixels around the two world-1 runs come first, with Earth
  // tested before Ice.
  if (DistanceToRun(x, y, 20, 39) < 52 + wobble * 0.15f) return Earth;
  if (DistanceToRun(x, y, 80, 99) < 52 + wobble * 0.15f) return Ice;
  // The rest is split at yy 1250. Above it, ground west of x 370 is Ice and the rest is Earth;
  // below it is Meadow. For example, (300, 1200) with no wobble, far from both runs, is Ice.
  return yy < 1250 ? (x + wobble < 370 ? Ice : Earth) : Meadow;
}

Rgb RegionBase(Region r) {
  switch (r) {
    case Meadow: return {104, 150, 72};
    case Earth: return {150, 108, 68};
    case Ice: return {178, 204, 228};
    case Crystal: return {112, 84, 160};
    case Lava: return {84, 66, 70};
    case Jungle: return {60, 112, 52};
  }
  return {};
}

float Height(float x, float y) { return Fbm(x, y, 64.0f, 0x2Du, 4); }

Rgb Terrain(float x, float y, Region region) {
  Ramp ramp = MakeRamp(RegionBase(region));
  float h = Height(x, y);
  // Central differences give the slope. Negating it and scaling by 30 turns it into a normal for
  // Lighting, so slopes facing the light are brighter.
  float gx = Height(x + 1, y) - Height(x - 1, y), gy = Height(x, y + 1) - Height(x, y - 1);
  float light = Lighting(-gx * 30, -gy * 30, 1.0f);
  float fine = Hash01(int(x), int(y), 9) * 0.05f;
  Rgb c = Smooth(ramp, 0.3f + light * 0.45f + (h - 0.5f) * 0.3f + fine);
  if (region == Lava) {
    // Rivers of lava where a second noise crosses its middle.
    float n = Fbm(x, y, 90.0f, 0x66u, 3);
    float d = std::fabs(n - 0.5f);
    // The hot core is where |n - 0.5| is below 0.012. The glow around it fades to nothing at 0.04:
    // d 0.026 mixes 0.3 of the glow colour in.
    if (d < 0.012f) c = Mix(Rgb{255, 236, 120}, Rgb{255, 120, 30}, d / 0.012f);
    else if (d < 0.04f) c = Mix(c, Rgb{210, 70, 20}, 0.6f * (1 - (d - 0.012f) / 0.028f));
  }
  // Scattered white sparkles appear where the hash exceeds 0.985.
  if (region == Ice && Hash01(int(x), int(y), 31) > 0.985f) c = Rgb{250, 252, 255};
  return c;
}

float DistanceToPaths(float x, float y, const std::vector<std::vector<FPoint>>& curves) {
  float best = 1e9f;
  for (const auto& curve : curves)
    for (size_t i = 0; i < curve.size(); i += 3) best = std::min(best, std::hypot(x - curve[i].x, y - curve[i].y));
  return best;
}

// Trees, crystals, rocks and the like, kept clear of the pathways.
void Decorate(Picture& pic, int ox, int oy, const std::vector<std::vector<FPoint>>& curves) {
  // Each cell of a 13-pixel grid is jittered by up to 11 pixels using hashes of map coordinates.
  // The loop runs 30 pixels past the right and bottom edges so that objects anchored just outside
  // still draw their overhanging parts, which Blend clips.
  for (int gy = 0; gy < pic.height + 30; gy += 13) {
    for (int gx = 0; gx < pic.width + 30; gx += 13) {
      float mx = float(ox + gx) + Hash01(ox + gx, oy + gy, 3) * 11, my = float(oy + gy) + Hash01(ox + gx, oy + gy, 4) * 11;
      Region region = RegionAt(mx, my);
      // The chance of a decoration per grid point depends on the region, and points within 13
      // pixels of a pathway are skipped.
      float chance = region == Jungle ? 0.55f : region == Meadow ? 0.2f : region == Crystal ? 0.16f : 0.12f;
      if (Hash01(int(mx), int(my), 5) > chance) continue;
      if (DistanceToPaths(mx, my, curves) < 13) continue;
      float px = mx - ox, py = my - oy;
      switch (region) {
        case Jungle:
        case Meadow: {
          Ramp leaf = MakeRamp(region == Jungle ? Rgb{50, 130, 50} : Rgb{70, 140, 60});
          float r = 4.5f + Hash01(int(mx), int(my), 6) * 3;
          Disc(pic, px + 2, py + 3, r, Rgb{20, 40, 20}, 0.5f);
          Disc(pic, px, py, r, leaf[1]);
          Disc(pic, px - 1, py - 1, r - 1.5f, leaf[3]);
          Disc(pic, px - 2, py - 2, r * 0.35f, leaf[5]);
          break;
        }
        case Crystal: {
          Ramp glass = MakeRamp(Hash01(int(mx), 1, 7) > 0.5f ? Rgb{190, 140, 255} : Rgb{120, 220, 255});
          for (int k = 0; k < 3; ++k) {
            // Three shards are placed 3 pixels apart, the middle one 11 tall and the outer ones 7.
            // Each row has a core pixel and two side pixels that close in towards the tip.
            float bx = px + (k - 1) * 3.0f, h = 7.0f + k % 2 * 4;
            for (int y = 0; y < int(h); ++y) {
              float w = 1.8f * (1 - y / h) + 0.4f;
              Blend(pic, int(bx), int(py - y), glass[4], 1);
              Blend(pic, int(bx + w), int(py - y), glass[2], 1);
              Blend(pic, int(bx - w), int(py - y), glass[5], 1);
            }
          }
          break;
        }
        default: {
          Ramp stone = MakeRamp(region == Ice ? Rgb{200, 220, 240} : region == Lava ? Rgb{60, 52, 56} : Rgb{140, 124, 110});
          float r = 3.0f + Hash01(int(mx), int(my), 8) * 2;
          Disc(pic, px + 1.5f, py + 1.5f, r, Rgb{30, 20, 30}, 0.45f);
          Disc(pic, px, py, r, stone[2]);
          Disc(pic, px - 0.8f, py - 0.8f, r - 1.2f, stone[4]);
          break;
        }
      }
    }
  }
}

void DrawPaths(Picture& pic, int ox, int oy, const std::vector<std::vector<FPoint>>& curves) {
  // Each pass covers every curve before the next pass starts: shadows first, then the 7-wide dark
  // edge, then the 4.6-wide fill. Where curves cross, the fill of one is therefore never cut by
  // the edge of another.
  for (int pass = 0; pass < 3; ++pass) {
    for (const auto& curve : curves) {
      for (size_t i = 0; i + 1 < curve.size(); ++i) {
        FPoint a = curve[i], b = curve[i + 1];
        float ax = a.x - ox, ay = a.y - oy, bx = b.x - ox, by = b.y - oy;
        // Segments lying more than 10 pixels outside the picture are skipped.
        if (std::max(ax, bx) < -10 || std::min(ax, bx) > pic.width + 10 || std::max(ay, by) < -10 ||
            std::min(ay, by) > pic.height + 10) {
          continue;
        }
        if (pass == 0) ThickLine(pic, ax + 1.5f, ay + 1.5f, bx + 1.5f, by + 1.5f, 8.0f, Rgb{20, 14, 20}, 0.25f);
        if (pass == 1) ThickLine(pic, ax, ay, bx, by, 7.0f, kPathEdge);
        if (pass == 2) ThickLine(pic, ax, ay, bx, by, 4.6f, kPathFill);
      }
    }
  }
  // A flat stone at every level point.
  for (int e = 0; e < kMapPositionCount; ++e) {
    // A stone is placed on every table entry up to kMapPositionCount, including entries that
    // belong to no run.
    float x = MapPositionTable[e].x + 0.5f - ox, y = MapPositionTable[e].y + 0.5f - oy;
    if (x < -8 || y < -8 || x > pic.width + 8 || y > pic.height + 8) continue;
    Disc(pic, x, y, 5.0f, kPathEdge);
    Disc(pic, x, y, 4.0f, Rgb{236, 214, 160});
    Disc(pic, x, y, 2.2f, kPathFill);
  }
}

// Signboards naming the upper worlds, in open ground away from the pathways.
void DrawWorldSigns(Picture& pic, int ox, int oy) {
  struct Sign {
    int x, y;  // centre, map pixels
    const char* name;
    Rgb colour;
  };
  const Sign signs[] = {{380, 50, "Jungle Roots", {84, 150, 64}},
                        {545, 700, "Ember Halls", {214, 88, 40}},
                        {392, 884, "Crystal Deeps", {150, 106, 224}}};
  for (const Sign& sign : signs) {
    LetterStyle style = Font2Style();
    style.pixelSize = 14;
    // The width follows the text plus 16 pixels of padding. The map centre is turned into picture
    // coordinates by subtracting the part's origin.
    int w = LettersWidth(style, sign.name) + 16, h = 24;
    int x = sign.x - ox - w / 2, y = sign.y - oy - h / 2;
    // A sign lying wholly outside this part is skipped.
    if (x + w < 0 || y + h < 0 || x > pic.width || y > pic.height) continue;
    Ramp ramp = MakeRamp(sign.colour);
    SoftShadow(pic, x + 2, y + 2, w, h, 4, 0.4f);
    RoundPanel(pic, x, y, w, h, 5, ramp[2], ramp[0]);
    Bevel(pic, x + 1, y + 1, w - 2, h - 2, 1, true, 0.3f);
    DrawCentred(pic, style, sign.name, x + w / 2, y + (h - LineHeight(style)) / 2 + 1);
  }
}

void DrawMapPart(int ox, int oy, int w, int h, Picture& out) {
  out.Resize(w, h);
  // Terrain is painted first, then decorations, then pathways over them, and the signs last, on
  // top.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float mx = float(ox + x), my = float(oy + y);
      out.At(x, y) = Terrain(mx, my, RegionAt(mx, my));
    }
  std::vector<std::vector<FPoint>> curves = Pathways();
  Decorate(out, ox, oy, curves);
  DrawPaths(out, ox, oy, curves);
  DrawWorldSigns(out, ox, oy);
}

}  // namespace

bool DrawMapPicture(int image, Picture& out) {
  if (image == 617) {
    // This part covers map x 140 to 620 and y 0 to 1294. Picture 618 starts at y 1294, so the two
    // parts meet edge to edge.
    DrawMapPart(140, 0, 480, 1294, out);
    return true;
  }
  if (image == 618) {
    DrawMapPart(0, 1294, 760, 240, out);
    return true;
  }
  // Any other image number returns false and leaves `out` untouched.
  return false;
}

}  // namespace ui_art
