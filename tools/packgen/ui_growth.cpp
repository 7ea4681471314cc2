// The deadly growing mass (images 580 to 611): 32 frames of a heaving crimson mass with thorns
// and a pulsing glow, drawn like the cave art's growing diamond so the two read as a pair.
#include <algorithm>
#include <cmath>

#include "cave_art_kit.h"
#include "ui_families.h"

namespace ui_art {

bool DrawDeadlyGrowth(int image, Picture& out) {
  if (image < 580 || image > 611) return false;
  using namespace cave_art;
  constexpr float kPi = 3.14159265f;
  int frame = image - 580;
  float phase = frame * 2.0f * kPi / 32.0f;
  Ramp flesh = MakeRamp(Rgb{190, 40, 70});
  Layer layer;
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      float dx = x + 0.5f - 12.0f, dy = y + 0.5f - 12.0f;
      float angle = std::atan2(dy, dx);
      // Eight thorns that sway; the body squared off so neighbouring masses nearly touch.
      float thorn = std::pow(std::max(0.0f, std::cos(8 * angle + phase * 0.5f)), 6.0f) * 2.4f;
      float rim = 9.6f + 0.8f * std::sin(4 * angle - phase) + thorn;
      float d = std::pow(std::pow(std::fabs(dx), 3.0f) + std::pow(std::fabs(dy), 3.0f), 1.0f / 3.0f);
      if (d > rim) continue;
      float t = d / rim;
      float nz = std::sqrt(std::max(0.0f, 1.0f - t * t));
      float pulse = 0.12f * std::sin(phase * 2 - d * 0.8f);
      float bump = (TileNoise(float(x), float(y), 3, 240, 611) - 0.5f) * 0.25f;
      layer.Put(x, y, flesh.At(Lighting(dx / rim, dy / rim, nz) + pulse + bump));
    }
  }
  // Dark pores that open and close.
  for (int i = 0; i < 4; ++i) {
    float a = -phase * 0.5f + i * kPi / 2 + 0.4f;
    int cx = int(12.0f + std::cos(a) * 5.5f), cy = int(12.0f + std::sin(a) * 5.5f);
    bool open = ((frame / 4 + i) % 4) != 0;
    layer.Put(cx, cy, open ? Rgb{40, 6, 20} : flesh[1]);
    if (open) layer.Put(cx + 1, cy, Rgb{70, 10, 30});
    layer.Put(cx - 1, cy - 1, flesh[5]);
  }
  // A glowing heart in the middle.
  float glow = 0.5f + 0.5f * std::sin(phase * 2);
  Rgb core = Mix(Rgb{255, 120, 60}, Rgb{255, 230, 120}, glow);
  layer.Put(11, 11, core);
  layer.Put(12, 11, core);
  layer.Put(11, 12, core);
  layer.Put(12, 12, Mix(core, flesh[2], 0.4f));
  Outline(layer, Rgb{46, 8, 24});
  ToPicture(layer, out);
  return true;
}

}  // namespace ui_art
