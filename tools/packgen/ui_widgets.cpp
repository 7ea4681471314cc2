// Small interface pictures: the explore arrow pad and its pressed parts (574 to 579), the page
// arrows (614, 615), the map's level points (569, 570), the hero selection mark (572), the
// settings level boxes (635, 636) and the neutral pictures of the unnamed slots (0, 7, 571, 613).
#include <algorithm>
#include <cmath>
#include <string>

#include "cave_art_parts.h"
#include "ui_families.h"
#include "ui_kit.h"

namespace ui_art {

namespace {

using cave_art::Lighting;
using cave_art::MakeRamp;

struct PadPart {
  int x, y, w, h;
  int dx, dy;  // the way the arrow points; (0, 0) for the centre dot
};
// Left, right, up, down, centre: the touch rectangles of the explore pad.
constexpr PadPart kPadParts[5] = {{2, 24, 28, 26, -1, 0}, {41, 24, 28, 26, 1, 0}, {25, 2, 23, 28, 0, -1},
                                  {25, 42, 23, 31, 0, 1}, {30, 30, 12, 12, 0, 0}};

// A filled triangle pointing along (dx, dy) inside the box, shaded from the top-left.
void Arrow(Picture& pic, float cx, float cy, float size, int dx, int dy, const Ramp& ramp) {
  for (int y = int(cy - size - 1); y <= int(cy + size + 1); ++y)
    for (int x = int(cx - size - 1); x <= int(cx + size + 1); ++x) {
      float u = (x + 0.5f - cx) * dx + (y + 0.5f - cy) * dy;   // along the arrow
      float v = (x + 0.5f - cx) * -dy + (y + 0.5f - cy) * dx;  // across it
      float t = (size - u) / (2 * size);                        // 0 at the tip, 1 at the back
      if (u > size || u < -size || std::fabs(v) > t * size) continue;
      float edge = t * size - std::fabs(v);
      float light = Lighting(float(-dy * (v > 0 ? 1 : -1) + dx * 0.3f) * 0.5f - 0.2f, -0.3f, 0.9f);
      Rgb c = edge < 1.0f || u > size - 1.0f || u < -size + 1.0f ? ramp[0] : Smooth(ramp, light);
      pic.Set(x, y, c);
    }
}

void DrawPad(int pressedPart, Picture& pad) {
  pad.Resize(72, 74);
  Ramp stone = MakeRamp(Rgb{96, 88, 112});
  Ramp gold = MakeRamp(Rgb{236, 180, 64});
  // The cross-shaped base under the four arrows.
  for (int y = 0; y < 74; ++y)
    for (int x = 0; x < 72; ++x) {
      bool inCross = (x >= 22 && x < 51 && y >= 0 && y < 74) || (x >= 0 && x < 72 && y >= 21 && y < 53);
      if (!inCross) continue;
      bool rim = !((x >= 23 && x < 50) || (y >= 22 && y < 52)) || x == 0 || x == 71 || y == 0 || y == 73 ||
                 ((x == 22 || x == 50) && (y < 21 || y >= 53)) || ((y == 21 || y == 52) && (x < 22 || x >= 51));
      pad.At(x, y) = rim ? Rgb{24, 16, 30} : Smooth(stone, 0.45f - (x + y) * 0.002f);
    }
  for (int p = 0; p < 5; ++p) {
    const PadPart& part = kPadParts[p];
    bool pressed = p == pressedPart;
    // Each part a raised (or pressed-in) button.
    RoundPanel(pad, part.x, part.y, part.w, part.h, p == 4 ? 5 : 4, pressed ? stone[2] : stone[3], Rgb{24, 16, 30});
    Bevel(pad, part.x + 1, part.y + 1, part.w - 2, part.h - 2, 1, !pressed, 0.35f);
    float cx = part.x + part.w / 2.0f + (pressed ? 1 : 0), cy = part.y + part.h / 2.0f + (pressed ? 1 : 0);
    Ramp face = pressed ? MakeRamp(Rgb{255, 220, 110}) : gold;
    if (p == 4) {
      Disc(pad, cx, cy, 3.5f, face[0]);
      Disc(pad, cx, cy, 2.6f, face[3]);
      Disc(pad, cx - 0.8f, cy - 0.8f, 1.0f, face[5]);
    } else {
      Arrow(pad, cx, cy, std::min(part.w, part.h) * 0.32f, part.dx, part.dy, face);
    }
  }
}

void DrawPageArrow(bool forward, Picture& out) {
  out.Resize(25, 20);
  Ramp gold = MakeRamp(Rgb{236, 180, 64});
  RoundPanel(out, 0, 0, 25, 20, 5, Rgb{92, 78, 104}, Rgb{24, 16, 30});
  Bevel(out, 1, 1, 23, 18, 1, true, 0.3f);
  Arrow(out, 12.5f, 10.0f, 7.0f, forward ? 1 : -1, 0, gold);
  // Keyed picture: the corners outside the rounded panel stay transparent.
}

// Level point: a small lit stone; the larger one carries a diamond for a cave finished with all its diamonds.
void DrawLevelPoint(bool allDiamonds, Picture& out) {
  int size = allDiamonds ? 15 : 5;
  out.Resize(size, size);
  if (!allDiamonds) {
    const char* rows[5] = {".kkk.", "kyYok", "kYyok", "kooOk", ".kkk."};
    Ramp ramp = MakeRamp(Rgb{250, 200, 70});
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 5; ++x) {
        char ch = rows[y][x];
        if (ch == '.') continue;
        out.At(x, y) = ch == 'k' ? Rgb{30, 16, 20} : ch == 'Y' ? ramp[5] : ch == 'y' ? ramp[4] : ch == 'o' ? ramp[2] : ramp[1];
      }
    return;
  }
  Ramp ramp = MakeRamp(Rgb{120, 210, 250});
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x) {
      float dx = (x + 0.5f - 7.5f) / 7.0f, dy = (y + 0.5f - 7.5f) / 7.0f;
      float d = std::fabs(dx) + std::fabs(dy);
      if (d > 1.0f) continue;
      if (d > 0.82f) {
        out.At(x, y) = Rgb{20, 30, 60};
        continue;
      }
      float light = Lighting(dx > 0 ? 0.7f : -0.7f, dy > 0 ? 0.7f : -0.7f, 0.5f) + (d < 0.3f ? 0.15f : 0.0f);
      out.At(x, y) = Smooth(ramp, light);
    }
  out.At(5, 4) = Rgb{255, 255, 255};
}

// The selection mark: a gold arrow pointing down and right at the chosen hero.
void DrawSelectionMark(Picture& out) {
  Ramp gold = MakeRamp(Rgb{240, 186, 60});
  cave_art::Layer layer(16, 16);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      // Head: the triangle with its tip at the bottom-right corner.
      bool head = px <= 14.0f && py <= 14.0f && px + py >= 19.0f;
      // Shaft: a band along the diagonal from the top-left.
      bool shaft = std::fabs(px - py) < 2.0f && px + py > 2.5f && px + py < 21.0f;
      if (!head && !shaft) continue;
      float light = (px - py) < 0 ? 0.55f : 0.8f;  // the upper-right faces catch the light
      layer.Put(x, y, Smooth(gold, light - (px + py) * 0.012f));
    }
  cave_art::Outline(layer, Rgb{40, 20, 10});
  cave_art::ToPicture(layer, out);
}

void DrawLevelBox(bool lit, Picture& out) {
  out.Resize(11, 10);
  Ramp ramp = MakeRamp(lit ? Rgb{250, 196, 64} : Rgb{72, 64, 84});
  for (int y = 1; y < 9; ++y)
    for (int x = 1; x < 10; ++x) {
      bool edge = x == 1 || x == 9 || y == 1 || y == 8;
      out.At(x, y) = edge ? Rgb{24, 16, 30} : Smooth(ramp, 0.75f - (x + y) * 0.035f);
    }
  if (lit) out.At(3, 3) = Rgb{255, 250, 220};
}

// The unnamed slots: a small rough stone on the bare cave floor colour.
void DrawNeutral(bool keyed, Picture& out) {
  out.Resize(24, 24, keyed ? kKeyMagenta : Rgb{36, 28, 40});
  Ramp ramp = MakeRamp(Rgb{126, 116, 130});
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      float dx = (x + 0.5f - 12) / 7.0f, dy = (y + 0.5f - 13) / 5.5f;
      float d = dx * dx + dy * dy;
      if (d > 1) continue;
      out.At(x, y) = Smooth(ramp, Lighting(dx, dy, std::sqrt(1 - d)) + cave_art::Hash01(x, y, 5) * 0.08f);
    }
}

}  // namespace

bool DrawWidgetPicture(int image, Picture& out) {
  if (image == 574) {
    DrawPad(-1, out);
    return true;
  }
  if (image >= 575 && image <= 579) {
    const PadPart& part = kPadParts[image - 575];
    Picture pad;
    DrawPad(image - 575, pad);
    out.Resize(part.w, part.h);
    for (int y = 0; y < part.h; ++y)
      for (int x = 0; x < part.w; ++x) out.At(x, y) = pad.At(part.x + x, part.y + y);
    return true;
  }
  switch (image) {
    case 0:
    case 7: DrawNeutral(false, out); return true;
    case 571:
    case 613: DrawNeutral(true, out); return true;
    case 569: DrawLevelPoint(false, out); return true;
    case 570: DrawLevelPoint(true, out); return true;
    case 572: DrawSelectionMark(out); return true;
    case 614: DrawPageArrow(false, out); return true;
    case 615: DrawPageArrow(true, out); return true;
    case 635: DrawLevelBox(false, out); return true;
    case 636: DrawLevelBox(true, out); return true;
  }
  return false;
}

}  // namespace ui_art
