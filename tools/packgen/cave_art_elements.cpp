// Images 150 to 562 other than the heroes: the glittering diamond, the growing diamond mass, the
// explosion, and the table of which picture shows which item, fixture or frame.
#include <algorithm>
#include <cmath>

#include "cave_art_parts.h"

namespace cave_art {

namespace {

constexpr Rgb kInk{28, 16, 36};
constexpr Rgb kWhite{255, 252, 240};
constexpr float kPi = 3.14159265f;

// A brilliant-cut gem: a crown of three facets over a pavilion of four. Over 32 frames a gleam
// runs across the facets and a star flashes on the table.
void DrawDiamond(int frame, Layer& layer) {
  Ramp ramp = MakeRamp(Rgb{90, 200, 236});
  struct Facet {
    float xs[4], ys[4];
    int count;
    float light;
  };
  const Facet facets[] = {
      {{7, 16, 19, 4}, {3, 3, 9, 9}, 4, 0.9f},           // table and crown
      {{3, 7, 7, 3}, {9, 3, 3, 9}, 3, 0.8f},             // left crown
      {{16, 20, 16, 16}, {3, 9, 3, 3}, 3, 0.42f},        // right crown
      {{2, 7, 12, 12}, {9, 9, 21, 21}, 3, 0.72f},        // pavilion, left outer
      {{7, 12, 12, 12}, {9, 9, 21, 21}, 3, 0.45f},       // left inner
      {{12, 17, 12, 12}, {9, 9, 21, 21}, 3, 0.62f},      // right inner
      {{17, 22, 12, 12}, {9, 9, 21, 21}, 3, 0.2f},       // right outer
  };
  const int count = int(sizeof(facets) / sizeof(facets[0]));
  int gleam = (frame / 2) % 16;  // the facet lit up, one after another, then a rest
  for (int i = 0; i < count; ++i) {
    float light = facets[i].light;
    if (gleam == i + 1) light += 0.3f;
    if (gleam == i + 2) light += 0.12f;
    FillPolygon(layer, facets[i].xs, facets[i].ys, facets[i].count, ramp.At(std::min(light, 0.99f)));
  }
  // the girdle line and the table edge
  for (int x = 3; x <= 20; ++x) layer.Put(x, 9, ramp[4]);
  for (int x = 8; x <= 15; ++x) layer.Put(x, 3, ramp[5]);
  layer.Put(6, 10, kWhite);
  layer.Put(7, 11, ramp[5]);
  Outline(layer, Rgb{20, 40, 80});
  static const int kStar[32] = {0, 1, 2, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                0, 0, 0, 0, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  int star = kStar[frame & 31];
  if (frame >= 16) Sparkle(layer, 17, 14, star, kWhite, Rgb{190, 240, 255});
  else Sparkle(layer, 8, 5, star, kWhite, Rgb{190, 240, 255});
}

// A living mass of green crystal: its rim heaves and bright seeds drift inside it.
void DrawGrowthDiamond(int frame, Layer& layer) {
  float phase = (frame & 31) * 2.0f * kPi / 32.0f;
  Ramp ramp = MakeRamp(Rgb{70, 190, 130});
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      float dx = x + 0.5f - 12.0f, dy = y + 0.5f - 12.0f;
      float angle = std::atan2(dy, dx);
      float rim = 10.4f + 0.9f * std::sin(3 * angle + phase) + 0.6f * std::sin(5 * angle - 2 * phase);
      // square-ish, so neighbouring masses nearly touch
      float d = std::pow(std::pow(std::fabs(dx), 3.0f) + std::pow(std::fabs(dy), 3.0f), 1.0f / 3.0f);
      if (d > rim) continue;
      float t = d / rim;
      float nz = std::sqrt(std::max(0.0f, 1.0f - t * t));
      float ripple = 0.08f * std::sin(d * 1.3f - phase * 2);
      layer.Put(x, y, ramp.At(Lighting(dx / rim, dy / rim, nz) + ripple));
    }
  }
  // facets of crystal forming in it
  for (int i = 0; i < 3; ++i) {
    float a = phase + i * 2.0f * kPi / 3.0f;
    int cx = int(12.0f + std::cos(a) * 5.0f), cy = int(12.0f + std::sin(a) * 5.0f);
    // a seed of diamond: a tiny cut stone
    layer.Put(cx, cy - 1, Rgb{220, 250, 255});
    layer.Put(cx - 1, cy, Rgb{150, 226, 250});
    layer.Put(cx, cy, Rgb{110, 200, 240});
    layer.Put(cx + 1, cy, Rgb{60, 140, 200});
    layer.Put(cx, cy + 1, Rgb{40, 100, 160});
  }
  int sparkle = (frame & 31) % 8;
  Outline(layer, Rgb{20, 50, 40});
  if (sparkle < 3) Sparkle(layer, 8 + (frame & 31) / 8 * 3, 8, sparkle == 1 ? 2 : 1, kWhite, Rgb{180, 255, 220});
}

// Eight frames: a flash, a fireball that fills the cell, then puffs of smoke that drift apart.
void DrawExplosion(int frame, Layer& layer) {
  static const float kRadius[5] = {6, 10, 14, 17, 17};
  frame &= 7;
  if (frame <= 4) {
    float r = kRadius[frame];
    // white core, yellow, orange, red, a dark red edge
    static const Rgb kFire[7] = {{110, 30, 30}, {170, 50, 30}, {220, 80, 32}, {250, 140, 40},
                                 {255, 196, 70}, {255, 232, 140}, {255, 252, 220}};
    for (int y = 0; y < kTile; ++y) {
      for (int x = 0; x < kTile; ++x) {
        float dx = x + 0.5f - 12.0f, dy = y + 0.5f - 12.0f;
        float n = TileNoise(float(x), float(y), 4, 240, 700 + uint32_t(frame)) - 0.5f;
        float heat = 1.0f - std::sqrt(dx * dx + dy * dy) / r + n * 0.5f;
        if (heat <= 0) continue;
        float hot = heat + (frame < 2 ? 0.4f : 0.0f) - (frame == 4 ? 0.25f : 0.0f);
        layer.Put(x, y, kFire[std::clamp(int(hot * 8.0f), 0, 6)]);
      }
    }
    if (frame < 3) {  // sparks flying out
      for (int i = 0; i < 6; ++i) {
        float a = i * kPi / 3.0f + 0.4f;
        float dist = 6.0f + frame * 4.0f;
        layer.Put(int(12 + std::cos(a) * dist), int(12 + std::sin(a) * dist), Rgb{255, 240, 160});
      }
    }
    return;
  }
  // five puffs, each a shaded ball, spreading and shrinking
  int step = frame - 5;
  float dist = 4.5f + step * 2.2f, radius = 6.5f - step * 1.6f;
  Ramp smoke = MakeRamp(Rgb{128, 116, 118});
  for (int i = 0; i < 5; ++i) {
    float a = i * 2.0f * kPi / 5.0f + 0.3f + step * 0.2f;
    Layer puff;
    ShadedEllipse(puff, 12.0f + std::cos(a) * dist, 12.0f + std::sin(a) * dist, radius, radius * 0.9f, smoke);
    Over(layer, puff);
  }
  if (step == 0) {  // the last embers glow between the puffs
    for (int y = 6; y < 18; ++y)
      for (int x = 6; x < 18; ++x)
        if (Hash01(x, y, 77) > 0.82f) layer.Put(x, y, Hash01(x, y, 78) > 0.5f ? Rgb{250, 150, 50} : Rgb{255, 220, 110});
  }
  if (step == 2) {  // thinning away
    for (int y = 0; y < kTile; ++y)
      for (int x = 0; x < kTile; ++x)
        if ((x + y) % 2 == 0) layer.Clear(x, y);
  }
}

// A small grey chip of stone, for a picture nothing shows.
void DrawChip(Layer& layer) {
  ShadedEllipse(layer, 12.0f, 13.0f, 4.0f, 3.0f, MakeRamp(Rgb{140, 134, 140}));
  Outline(layer, kInk);
}

}  // namespace

bool DrawElementPicture(int image, const std::string& assetsDir, Picture& out) {
  (void)assetsDir;
  Layer layer;
  auto in = [image](int first, int count) { return image >= first && image < first + count; };
  if (in(150, 32)) DrawGrowthDiamond(image - 150, layer);
  else if (image == 182) DrawTurnLever(layer);
  else if (in(183, 4)) DrawDetonator(image - 183, layer);
  else if (in(187, 4)) DrawDoor(2, image - 187, layer);  // colour 3
  else if (in(191, 4)) DrawDoor(0, image - 191, layer);  // colour 1
  else if (in(195, 4)) DrawDoor(1, image - 195, layer);  // colour 2
  else if (in(199, 4)) DrawDoubleTimeItem(image - 199, layer);
  else if (image == 203) DrawTnt(layer);
  else if (in(204, 4)) DrawClock(image - 204, layer);
  else if (in(208, 4)) DrawOpenExit(image - 208, layer);
  else if (in(212, 4)) DrawWanderCreature(image - 212, layer);
  else if (in(344, 32)) DrawDiamond(image - 344, layer);
  else if (in(376, 4)) DrawKey(2, image - 376, layer);  // colour 3
  else if (in(380, 4)) DrawKey(0, image - 380, layer);  // colour 1
  else if (in(384, 4)) DrawKey(1, image - 384, layer);  // colour 2
  else if (in(516, 8)) DrawExplosion(image - 516, layer);
  else if (in(524, 4)) DrawBomb(false, image - 524, layer);
  else if (in(528, 4)) DrawBomb(true, image - 528, layer);
  else if (image == 532) DrawChip(layer);
  else if (image == 533) DrawPassWall(layer);
  else if (image == 534) DrawChangeWall(layer);
  else if (in(535, 4)) DrawHammer(image - 535, layer);
  else if (in(539, 4)) DrawFreezeItem(image - 539, layer);
  else if (in(543, 4)) DrawReverseItem(image - 543, layer);
  else if (in(547, 4)) DrawLifeItem(image - 547, layer);
  else if (in(551, 4)) DrawBoot(image - 551, layer);
  else if (in(555, 4)) DrawGateSwitch(image - 555, layer);
  else if (in(559, 4)) DrawGate(image - 559, layer);
  else return false;
  ToPicture(layer, out);
  return true;
}

}  // namespace cave_art
