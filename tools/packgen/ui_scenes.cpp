// The full-screen pictures: title (619), introduction (616), loading (1, 2) and closing (8, 9)
// pictures in both orientations. They share one torch-lit cave hall, the heroes and items of the
// cave art enlarged, and captions in the lettering of the glyph sheets.
#include <algorithm>
#include <cmath>
#include <string>

#include "cave_art_parts.h"
#include "ui_families.h"
#include "ui_fonts.h"
#include "ui_kit.h"
#include "ui_text.h"

namespace ui_art {

namespace {

using cave_art::Hash01;
using cave_art::Lighting;
using cave_art::MakeRamp;
using cave_art::TileFbm;

// Rock lit by a warm light at (lx, ly): bright near it, falling off into violet shadow.
void CaveHall(Picture& pic, float lx, float ly, float reach, uint32_t seed) {
  Ramp rock = MakeRamp(Rgb{120, 96, 84});
  for (int y = 0; y < pic.height; ++y) {
    for (int x = 0; x < pic.width; ++x) {
      float n = TileFbm(float(x), float(y), 480, seed, 40, 4);
      float nx = TileFbm(float(x + 2), float(y), 480, seed, 40, 4) - TileFbm(float(x - 2), float(y), 480, seed, 40, 4);
      float ny = TileFbm(float(x), float(y + 2), 480, seed, 40, 4) - TileFbm(float(x), float(y - 2), 480, seed, 40, 4);
      float shade = Lighting(-nx * 6, -ny * 6, 1.0f);
      float d = std::hypot(x - lx, y - ly) / reach;
      float light = std::clamp(1.1f - d, 0.0f, 1.0f);
      float level = (shade * 0.6f + (n - 0.5f) * 0.3f) * (0.25f + 0.85f * light);
      Rgb c = Smooth(rock, level);
      pic.At(x, y) = Mix(c, Rgb{255, 170, 80}, 0.18f * light * light);
    }
  }
  // Stalactites along the ceiling.
  for (int x = 0; x < pic.width; x += 7) {
    int length = 6 + int(Hash01(x, 1, seed) * 22);
    float base = 3.0f + Hash01(x, 2, seed) * 3.0f;
    for (int y = 0; y < length; ++y) {
      float w = base * (1.0f - float(y) / length);
      for (int i = -int(w) - 1; i <= int(w) + 1; ++i) {
        float cover = std::clamp(w - std::fabs(float(i)) + 0.5f, 0.0f, 1.0f);
        float lit = i < 0 ? 0.55f : 0.3f;
        Blend(pic, x + i, y, Smooth(rock, lit * 0.8f), cover);
      }
    }
  }
}

// A glow around a point (torches, the light over the menu).
void Glow(Picture& pic, float cx, float cy, float radius, Rgb colour, float strength) {
  for (int y = int(cy - radius); y <= int(cy + radius); ++y)
    for (int x = int(cx - radius); x <= int(cx + radius); ++x) {
      float d = std::hypot(x - cx, y - cy) / radius;
      if (d < 1) Blend(pic, x, y, colour, strength * (1 - d) * (1 - d));
    }
}

void Torch(Picture& pic, int x, int y) {
  Glow(pic, float(x), float(y - 6), 36, Rgb{255, 190, 90}, 0.55f);
  Fill(pic, x - 1, y, 3, 14, Rgb{90, 56, 30});
  Fill(pic, x - 1, y, 1, 14, Rgb{140, 96, 50});
  Disc(pic, float(x) + 0.5f, float(y - 3), 3.5f, Rgb{255, 140, 30});
  Disc(pic, float(x) + 0.5f, float(y - 5), 2.2f, Rgb{255, 230, 120});
  Disc(pic, float(x) + 0.5f, float(y - 6), 1.0f, Rgb{255, 255, 230});
}

// A cave-art sprite enlarged `scale` times; nothing when the cave art does not draw it (yet).
void Sprite(Picture& pic, const std::string& assets, int image, int x, int y, int scale) {
  Picture sprite;
  if (!DrawCaveArt(image, assets, sprite)) return;
  for (int j = 0; j < sprite.height * scale; ++j)
    for (int i = 0; i < sprite.width * scale; ++i) {
      Rgb c = sprite.At(i / scale, j / scale);
      if (c != kKeyMagenta) pic.Set(x + i, y + j, c);
    }
}

// Ground shadow under a standing figure.
void FootShadow(Picture& pic, float cx, float cy, float w) {
  for (int y = int(cy - 3); y <= int(cy + 3); ++y)
    for (int x = int(cx - w); x <= int(cx + w); ++x) {
      float dx = (x - cx) / w, dy = (y - cy) / 3.0f;
      float d = dx * dx + dy * dy;
      if (d < 1) Tint(pic, x, y, 1, 1, -0.5f * (1 - d));
    }
}

// A carved stone plaque filling a rectangle, with a caption in the title lettering centred in it.
void Plaque(Picture& pic, int x, int y, int w, int h, const std::string& caption, int size) {
  SoftShadow(pic, x + 2, y + 2, w, h, 4, 0.35f);
  RoundPanel(pic, x, y, w, h, 6, Rgb{92, 78, 104}, Rgb{26, 16, 30});
  Bevel(pic, x + 1, y + 1, w - 2, h - 2, 2, true, 0.28f);
  LetterStyle style = Enlarged(Font2Style(), size);
  while (style.pixelSize > 10 && LettersWidth(style, caption) > w - 8) style.pixelSize -= 1;
  int textHeight = Ascent(style);
  DrawCentred(pic, style, caption, x + w / 2, y + (h - textHeight) / 2 - 2);
}

void Logo(Picture& pic, int cx, int y, int size) {
  LetterStyle style = Enlarged(Font2Style(), size);
  Glow(pic, float(cx), float(y + size / 2), size * 3.0f, Rgb{255, 200, 110}, 0.35f);
  DrawCentred(pic, style, "Delvers", cx, y);
}

void Sparkles(Picture& pic, uint32_t seed, int count, int top, int bottom) {
  for (int i = 0; i < count; ++i) {
    int x = int(Hash01(i, 1, seed) * pic.width), y = top + int(Hash01(i, 2, seed) * (bottom - top));
    Rgb c = i % 3 == 0 ? Rgb{140, 220, 255} : i % 3 == 1 ? Rgb{255, 230, 140} : Rgb{220, 160, 255};
    Glow(pic, float(x), float(y), 5, c, 0.6f);
    pic.Set(x, y, Rgb{255, 255, 240});
  }
}

void DrawTitle(const std::string& assets, Picture& pic) {
  pic.Resize(240, 240);
  CaveHall(pic, 120, 120, 190, 0x71A1u);
  Torch(pic, 30, 60);
  Torch(pic, 210, 60);
  Logo(pic, 120, 0, 20);
  struct Area {
    int x, y, w, h;
    const char* caption;
  };
  const Area areas[5] = {{75, 25, 90, 25, "New Game"},    {62, 65, 116, 25, "Load Game"},
                         {72, 103, 97, 34, "High Scores"}, {85, 145, 70, 32, "Settings"},
                         {62, 185, 117, 31, "Exit"}};
  for (const Area& a : areas) Plaque(pic, a.x, a.y, a.w, a.h, a.caption, a.w < 95 ? 16 : 17);
  FootShadow(pic, 30, 226, 16);
  FootShadow(pic, 210, 226, 16);
  Sprite(pic, assets, 240, 6, 178, 2);
  Sprite(pic, assets, 412, 186, 178, 2);
  Sprite(pic, assets, 344, 40, 132, 1);
  Sprite(pic, assets, 350, 180, 122, 1);
  Sparkles(pic, 0x33u, 10, 100, 230);
}

}  // namespace

bool DrawScenePicture(int image, bool landscape, const std::string& assets, Picture& out) {
  (void)landscape;
  switch (image) {
    case 619: DrawTitle(assets, out); return true;
  }
  return false;
}

}  // namespace ui_art
