// The menu backdrop: seven variants of a left and a right piece (620 to 633) around one shared
// middle piece (634). All three are cut from one 240 x 240 scene, so they join without a seam:
// a slate wall with a carved title band, framed by two pillars in the style of the variant
// (the five worlds' cave themes, the high scores' gold, the settings' steel).
#include <algorithm>
#include <cmath>
#include <string>

#include "cave_art_parts.h"
#include "encode.h"
#include "ui_families.h"
#include "ui_kit.h"

namespace ui_art {

namespace {

using cave_art::Hash01;
using cave_art::Lighting;
using cave_art::MakeRamp;
using cave_art::TileFbm;

constexpr int kBandHeight = 32;  // the carved band behind the screen titles
constexpr Rgb kSlate{70, 62, 88};

void DrawWall(Picture& scene) {
  StoneTexture(scene, 0, 0, 240, 240, MakeRamp(kSlate), 0xB4C7u, 0.45f);
  // Darker towards the edges and the bottom, so text in the middle reads best.
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 240; ++x) {
      float dx = (x - 120) / 120.0f, dy = (y - 110) / 140.0f;
      Tint(scene, x, y, 1, 1, -0.35f * std::min(dx * dx + dy * dy, 1.0f));
    }
  }
  // The title band: a smoother, darker lintel with a bevelled lower edge.
  for (int y = 0; y < kBandHeight; ++y) {
    for (int x = 0; x < 240; ++x) {
      float n = TileFbm(float(x), float(y), 240, 0x77u, 20, 3);
      scene.At(x, y) = Smooth(MakeRamp(Rgb{56, 46, 70}), 0.42f + (n - 0.5f) * 0.25f - y * 0.004f);
    }
  }
  Fill(scene, 0, kBandHeight, 240, 1, Rgb{24, 16, 30});
  Tint(scene, 0, kBandHeight + 1, 240, 1, 0.22f);
  Tint(scene, 0, 0, 240, 1, 0.18f);
}

// A round pillar between x0 and x1 with capital and base; `texture` adds the variant's surface.
template <typename Texture>
void DrawPillar(Picture& scene, int x0, int x1, const Ramp& ramp, Texture texture) {
  float cx = (x0 + x1) / 2.0f, half = (x1 - x0) / 2.0f;
  for (int y = kBandHeight + 1; y < 240; ++y) {
    for (int x = x0; x < x1; ++x) {
      float nx = (x + 0.5f - cx) / half;
      float nz = std::sqrt(std::max(1.0f - nx * nx, 0.0f));
      float light = Lighting(nx, 0.0f, nz) + texture(x, y, nx);
      scene.At(x, y) = Smooth(ramp, light);
    }
  }
  // Shadow cast onto the wall to the right of the pillar.
  for (int y = kBandHeight + 1; y < 240; ++y)
    for (int k = 0; k < 5; ++k) Tint(scene, x1 + k, y, 1, 1, -0.4f * (1.0f - k / 5.0f));
  // Capital under the band and base at the floor.
  for (int pass = 0; pass < 2; ++pass) {
    int top = pass == 0 ? kBandHeight + 1 : 228, height = pass == 0 ? 8 : 12;
    for (int y = top; y < top + height; ++y)
      for (int x = x0 - 3; x < x1 + 3; ++x) {
        float nx = (x + 0.5f - cx) / (half + 3);
        float nz = std::sqrt(std::max(1.0f - nx * nx, 0.0f));
        float ny = pass == 0 ? float(y - top) / height - 0.3f : -0.4f + float(y - top) / height * 0.3f;
        scene.Set(x, y, Smooth(ramp, Lighting(nx, ny, nz) + 0.05f));
      }
    Fill(scene, x0 - 3, top + height - 1, x1 - x0 + 6, 1, Scale(ramp[0], 0.8f));
  }
}

void Vine(Picture& scene, float cx, uint32_t seed) {
  for (int y = kBandHeight; y < 232; ++y) {
    float x = cx + std::sin(y * 0.09f + seed) * 9.0f;
    Disc(scene, x, float(y), 1.6f, Rgb{40, 96, 40});
    Disc(scene, x - 0.5f, float(y) - 0.5f, 0.8f, Rgb{110, 180, 80});
    if (y % 14 == int(seed % 14)) {
      float side = std::cos(y * 0.09f + seed) > 0 ? 1.0f : -1.0f;
      for (int k = 0; k < 5; ++k) Disc(scene, x + side * (2 + k), float(y) - k * 0.6f, 2.6f - k * 0.35f, Rgb{60, 150, 60});
      Disc(scene, x + side * 3, float(y) - 1.5f, 1.0f, Rgb{170, 230, 120});
    }
  }
}

void Icicles(Picture& scene, int x0, int x1) {
  for (int x = x0; x < x1; x += 5) {
    int length = 6 + int(Hash01(x, 3, 91) * 14);
    for (int y = 0; y < length; ++y) {
      float w = 2.2f * (1.0f - float(y) / length);
      Disc(scene, x + 0.5f, float(kBandHeight + 1 + y), w, Mix(Rgb{230, 246, 255}, Rgb{120, 170, 220}, float(y) / length));
    }
  }
}

void Gem(Picture& scene, float cx, float cy, Rgb colour) {
  Ramp ramp = MakeRamp(colour);
  Disc(scene, cx, cy, 7.5f, Rgb{60, 40, 20});
  for (int y = int(cy) - 7; y <= int(cy) + 7; ++y)
    for (int x = int(cx) - 7; x <= int(cx) + 7; ++x) {
      float dx = (x + 0.5f - cx) / 6.0f, dy = (y + 0.5f - cy) / 6.0f;
      float d = dx * dx + dy * dy;
      if (d > 1) continue;
      scene.Set(x, y, Smooth(ramp, Lighting(dx, dy, std::sqrt(1 - d))));
    }
  Disc(scene, cx - 2, cy - 2, 1.3f, Rgb{255, 250, 240});
}

void Cog(Picture& scene, float cx, float cy) {
  for (int y = int(cy) - 10; y <= int(cy) + 10; ++y)
    for (int x = int(cx) - 10; x <= int(cx) + 10; ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy, r = std::hypot(dx, dy);
      float teeth = 7.0f + (std::cos(std::atan2(dy, dx) * 8) > 0.2f ? 2.5f : 0.0f);
      if (r > teeth || r < 2.5f) continue;
      float light = Lighting(-dx / 10, -dy / 10, 1.0f);
      scene.Set(x, y, Smooth(MakeRamp(Rgb{150, 156, 170}), r < 4.5f ? 0.3f : light));
    }
}

// Variants 0 to 4 are the worlds: practice (timber), the heroes' worlds (ice), world 2's crystal,
// world 3's lava, world 4's jungle; 5 the high scores, 6 the settings.
void DrawVariant(int variant, Picture& scene) {
  const int pillars[2][2] = {{4, 28}, {212, 236}};
  const int styleOfVariant[7] = {0, 1, 3, 2, 4, 5, 6};
  variant = styleOfVariant[std::clamp(variant, 0, 6)];
  for (int p = 0; p < 2; ++p) {
    int x0 = pillars[p][0], x1 = pillars[p][1];
    uint32_t seed = 0x100u * uint32_t(variant + 1) + uint32_t(p);
    switch (variant) {
      case 0:  // earth: a mine's timber prop bound with iron
        DrawPillar(scene, x0, x1, MakeRamp(Rgb{140, 94, 56}), [&](int x, int y, float) {
          float grain = TileFbm(float(x) * 6.0f, float(y) * 0.5f, 240, seed, 20, 2);
          bool band = (y % 70) < 5;
          return band ? -0.25f : (grain - 0.5f) * 0.35f;
        });
        for (int y = kBandHeight + 1; y < 228; ++y)
          if (y % 70 == 2) Disc(scene, (x0 + x1) / 2.0f, float(y), 1.4f, Rgb{200, 200, 210});
        break;
      case 1:  // ice
        DrawPillar(scene, x0, x1, MakeRamp(Rgb{160, 204, 236}), [&](int x, int y, float nx) {
          return (TileFbm(float(x), float(y), 240, seed, 12, 3) - 0.5f) * 0.25f + (std::fabs(nx) < 0.15f ? 0.1f : 0.0f);
        });
        break;
      case 2:  // lava: basalt with glowing seams
        DrawPillar(scene, x0, x1, MakeRamp(Rgb{84, 74, 82}), [&](int x, int y, float) {
          return (TileFbm(float(x), float(y), 240, seed, 10, 3) - 0.5f) * 0.4f;
        });
        for (int y = kBandHeight + 9; y < 228; ++y)
          for (int x = x0; x < x1; ++x) {
            float n = TileFbm(float(x), float(y), 240, seed + 5, 24, 2);
            float d = std::fabs(n - 0.5f);
            if (d < 0.018f) scene.At(x, y) = Mix(Rgb{255, 220, 90}, Rgb{255, 110, 20}, d / 0.018f);
            else if (d < 0.05f) Blend(scene, x, y, Rgb{230, 80, 20}, 0.5f * (1 - (d - 0.018f) / 0.032f));
          }
        break;
      case 3:  // crystal: a faceted column
        DrawPillar(scene, x0, x1, MakeRamp(Rgb{160, 116, 228}), [&](int x, int y, float nx) {
          float facet = std::floor((nx + 1) * 2.5f) / 2.5f - 1;
          (void)x;
          (void)y;
          return (facet - nx) * 0.6f + ((x + y) % 23 == 0 ? 0.15f : 0.0f);
        });
        break;
      case 4:  // jungle: mossy stone wrapped in a vine
        DrawPillar(scene, x0, x1, MakeRamp(Rgb{122, 128, 104}), [&](int x, int y, float) {
          float moss = TileFbm(float(x), float(y), 240, seed, 16, 3);
          return (moss - 0.5f) * 0.3f;
        });
        Vine(scene, (x0 + x1) / 2.0f, seed);
        break;
      case 5:  // high scores: gold with a ruby
        DrawPillar(scene, x0, x1, MakeRamp(Rgb{226, 176, 60}), [&](int x, int y, float) {
          return (TileFbm(float(x), float(y), 240, seed, 30, 2) - 0.5f) * 0.12f;
        });
        Gem(scene, (x0 + x1) / 2.0f, 130, Rgb{220, 40, 60});
        break;
      default:  // settings: riveted steel with a cog
        DrawPillar(scene, x0, x1, MakeRamp(Rgb{146, 156, 174}), [&](int, int y, float) {
          return (y % 48) < 2 ? -0.3f : 0.0f;
        });
        for (int y = kBandHeight + 14; y < 228; y += 48) {
          Disc(scene, x0 + 5.0f, float(y), 1.4f, Rgb{220, 224, 232});
          Disc(scene, x1 - 5.0f, float(y), 1.4f, Rgb{220, 224, 232});
        }
        Cog(scene, (x0 + x1) / 2.0f, 130);
        break;
    }
  }
  if (variant == 1) {
    Icicles(scene, 0, 40);
    Icicles(scene, 200, 240);
  }
}

}  // namespace

void DrawBackdropScene(int variant, Picture& scene) {
  // Drawn once per variant; a limited palette leaves room for what other pictures add on top,
  // so pictures cut from the scene keep its exact colours once encoded.
  static Picture scenes[7];
  Picture& cached = scenes[std::clamp(variant, 0, 6)];
  if (cached.width == 0) {
    cached.Resize(240, 240);
    DrawWall(cached);
    DrawVariant(variant, cached);
    LimitColours(cached, 160);
  }
  scene = cached;
}

bool DrawBackdropPicture(int image, Picture& out) {
  if (image < 620 || image > 634) return false;
  int variant = image == 634 ? 0 : (image - 620) / 2;
  int left = image == 634 ? 40 : ((image - 620) % 2 == 0 ? 0 : 200);
  int width = image == 634 ? 160 : 40;
  Picture scene;
  DrawBackdropScene(variant, scene);
  out.Resize(width, 240);
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < width; ++x) out.At(x, y) = scene.At(left + x, y);
  return true;
}

}  // namespace ui_art
