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
  // Each pixel's rock shade comes from the slope of tiled noise, taken as the difference of
  // samples two pixels either side, and the level is then scaled by how close the pixel lies to
  // the light point.
  Ramp rock = MakeRamp(Rgb{120, 96, 84});
  for (int y = 0; y < pic.height; ++y) {
    for (int x = 0; x < pic.width; ++x) {
      float n = TileFbm(float(x), float(y), 480, seed, 40, 4);
      float nx = TileFbm(float(x + 2), float(y), 480, seed, 40, 4) - TileFbm(float(x - 2), float(y), 480, seed, 40, 4);
      float ny = TileFbm(float(x), float(y + 2), 480, seed, 40, 4) - TileFbm(float(x), float(y - 2), 480, seed, 40, 4);
      float shade = Lighting(-nx * 6, -ny * 6, 1.0f);
      // Distance is measured in units of `reach`: light stays 1 up to a tenth of it and reaches 0
      // at 1.1 reaches. On the title (light at 120, 120, reach 190) the corner pixel is about 170
      // away, so d is about 0.89 and light about 0.21.
      float d = std::hypot(x - lx, y - ly) / reach;
      float light = std::clamp(1.1f - d, 0.0f, 1.0f);
      // The light term scales the level between 0.25 in full shadow and 1.1 beside the light, so
      // distant rock stays visible but dark.
      float level = (shade * 0.6f + (n - 0.5f) * 0.3f) * (0.25f + 0.85f * light);
      Rgb c = Smooth(rock, level);
      // The warm tint grows with the square of the light, at most 0.18 at the light point, so it
      // fades faster than the brightness.
      pic.At(x, y) = Mix(c, Rgb{255, 170, 80}, 0.18f * light * light);
    }
  }
  // Stalactites along the ceiling.
  for (int x = 0; x < pic.width; x += 7) {
    int length = 6 + int(Hash01(x, 1, seed) * 22);
    float base = 3.0f + Hash01(x, 2, seed) * 3.0f;
    for (int y = 0; y < length; ++y) {
      // The half-width tapers linearly to zero at the tip, and cover gives a half-pixel soft edge.
      // With base 4.5 and length 10, row 5 has w 2.25: column offset 2 gets cover 0.75 and offset
      // 3 gets none. The left half is drawn lighter than the right.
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
  // Scans the square around the circle and blends with weight strength·(1−d)², so at half the
  // radius only a quarter of the strength remains.
  for (int y = int(cy - radius); y <= int(cy + radius); ++y)
    for (int x = int(cx - radius); x <= int(cx + radius); ++x) {
      float d = std::hypot(x - cx, y - cy) / radius;
      if (d < 1) Blend(pic, x, y, colour, strength * (1 - d) * (1 - d));
    }
}

// The glow goes down first so the handle and flame sit on it. The handle is 3 by 14 pixels from
// (x−1, y) with a lighter left column, and the three flame discs shrink and grow paler toward the
// top.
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
  // Nearest-neighbour enlargement: output pixel (i, j) reads source (i / scale, j / scale), so
  // with scale 2 output (5, 3) comes from (2, 1). Key-magenta pixels are skipped so the scene
  // shows through, and all other pixels replace the scene outright instead of blending.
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
  // An ellipse `w` pixels each side and 3 rows each side of (cx, cy), darkened by half at the
  // centre and fading to nothing at the rim.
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
  // Centres the ascent, not the whole line, in the panel and lifts it 2 pixels. For a 25-high
  // plaque and an ascent of 15, the text top lands 3 rows below the plaque's top.
  DrawCentred(pic, style, caption, x + w / 2, y + (h - textHeight) / 2 - 2);
}

void Logo(Picture& pic, int cx, int y, int size) {
  LetterStyle style = Enlarged(Font2Style(), size);
  // The glow spans three sizes around a point half a size below the text top, so it sits behind
  // the lettering, which DrawCentred places with its line top at y.
  Glow(pic, float(cx), float(y + size / 2), size * 3.0f, Rgb{255, 200, 110}, 0.35f);
  DrawCentred(pic, style, "Delvers", cx, y);
}

void Sparkles(Picture& pic, uint32_t seed, int count, int top, int bottom) {
  for (int i = 0; i < count; ++i) {
    // Positions come from the hash of each index, spread over the full width and between `top` and
    // `bottom`; the colours cycle through three tints by index.
    int x = int(Hash01(i, 1, seed) * pic.width), y = top + int(Hash01(i, 2, seed) * (bottom - top));
    Rgb c = i % 3 == 0 ? Rgb{140, 220, 255} : i % 3 == 1 ? Rgb{255, 230, 140} : Rgb{220, 160, 255};
    Glow(pic, float(x), float(y), 5, c, 0.6f);
    pic.Set(x, y, Rgb{255, 255, 240});
  }
}

void DrawTitle(const std::string& assets, Picture& pic) {
  // The title is 240 by 240 in both orientations, because DrawScenePicture passes it no size.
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
  // Plaques narrower than 95 start at 16 pixels and wider ones at 17, so New Game (90) and
  // Settings (70) use 16 and the others 17. Plaque then shrinks each one further if needed.
  for (const Area& a : areas) Plaque(pic, a.x, a.y, a.w, a.h, a.caption, a.w < 95 ? 16 : 17);
  // The shadows go down before the sprites so the figures stand on them.
  FootShadow(pic, 30, 226, 16);
  FootShadow(pic, 210, 226, 16);
  Sprite(pic, assets, 240, 6, 178, 2);
  Sprite(pic, assets, 412, 186, 178, 2);
  Sprite(pic, assets, 344, 40, 132, 1);
  Sprite(pic, assets, 350, 180, 122, 1);
  Sparkles(pic, 0x33u, 10, 100, 230);
}

// Sky from `top` to `horizon` colour down to row `bottom`, with stars in the dark part.
void Sky(Picture& pic, Rgb top, Rgb horizon, int bottom, int stars, uint32_t seed) {
  VerticalGradient(pic, 0, 0, pic.width, bottom, top, horizon);
  for (int i = 0; i < stars; ++i) {
    // Stars fall only in the top 60% of the sky rows. Their brightness runs from 0.4 upward, and
    // only those above 0.9 get a small halo. A count of 0 leaves a plain gradient.
    int x = int(Hash01(i, 11, seed) * pic.width), y = int(Hash01(i, 12, seed) * bottom * 0.6f);
    float bright = 0.4f + Hash01(i, 13, seed) * 0.6f;
    Blend(pic, x, y, Rgb{255, 250, 230}, bright);
    if (bright > 0.9f) Glow(pic, float(x), float(y), 3, Rgb{255, 250, 230}, 0.5f);
  }
}

// A ridge of hills: everything below a noisy line through `base` in one shaded colour.
void Hills(Picture& pic, int base, float height, Rgb colour, uint32_t seed) {
  Ramp ramp = MakeRamp(colour);
  for (int x = 0; x < pic.width; ++x) {
    // Higher noise lifts the ridge above `base` by `height` times the noise value. Hills drawn
    // later cover earlier ones, so callers paint the far ridge first.
    float ridge = base - height * Fbm(float(x), 0.0f, 70.0f, seed, 3);
    for (int y = int(ridge); y < pic.height; ++y) {
      // Cover softens the top row: a ridge at 100.3 gives row 100 a cover of 0.7 and row 101 a
      // full one. The level then darkens by 0.002 per row below the ridge, which is 0.2 over a
      // hundred rows.
      float cover = std::clamp(float(y) + 1 - ridge, 0.0f, 1.0f);
      float level = 0.35f + 0.25f * Fbm(float(x), float(y), 20.0f, seed + 1, 2) - (y - ridge) * 0.002f;
      Blend(pic, x, y, Smooth(ramp, level), cover);
    }
  }
}

// The cliff with the cave's mouth: rock over the lower part, a dark opening lit from inside.
void CaveMouth(Picture& pic, float cx, float top, float mouthW, float mouthH, uint32_t seed) {
  Ramp rock = MakeRamp(Rgb{118, 100, 92});
  float mouthTop = pic.height - mouthH;
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x) {
      // The cliff top is noisy and bends down away from cx. At half the picture width from cx the
      // parabola adds 60 rows, for example at x = 0 with cx = 160 in a 320-wide picture.
      float edge = top + 30 * Fbm(float(x), 0.0f, 40.0f, seed, 3) + std::pow(std::fabs(x - cx) / (pic.width * 0.5f), 2.0f) * 60;
      if (y < edge) continue;
      float n = Fbm(float(x), float(y), 26.0f, seed + 3, 4);
      float gx = Fbm(float(x + 1), float(y), 26.0f, seed + 3, 4) - Fbm(float(x - 1), float(y), 26.0f, seed + 3, 4);
      float gy = Fbm(float(x), float(y + 1), 26.0f, seed + 3, 4) - Fbm(float(x), float(y - 1), 26.0f, seed + 3, 4);
      // The rock shading takes slopes from samples one pixel apart, so it needs a larger gain (25)
      // than the cave hall's two-pixel samples.
      float level = Lighting(-gx * 25, -gy * 25, 1.0f) * 0.7f + (n - 0.5f) * 0.3f;
      Blend(pic, x, y, Smooth(rock, level), std::clamp(y - edge + 1, 0.0f, 1.0f));
      // The opening is a half ellipse standing on the bottom row, with half-width mouthW/2 and
      // height mouthH; a d below 1 means inside.
      float dx = (x - cx) / (mouthW / 2), dy = (y - pic.height) / mouthH;
      float d = dx * dx + dy * dy;
      if (y >= mouthTop && d < 1) {
        float depth = 1 - d;
        // Inside the opening, pixels are overwritten with a colour going from dark to warm with
        // the square of the depth, brightest at the bottom centre.
        pic.At(x, y) = Mix(Rgb{30, 18, 28}, Rgb{255, 170, 80}, 0.55f * depth * depth);
      } else if (y >= mouthTop - 4 && d < 1.25f) {
        // A thin dark band around the opening (d up to 1.25, starting 4 rows above its top) shades
        // the rock at its rim.
        Tint(pic, x, y, 1, 1, -0.5f);
      }
    }
}

void Caption(Picture& pic, const std::string& text, int cx, int y, int size) {
  LetterStyle style = Enlarged(Font2Style(), size);
  while (style.pixelSize > 12 && LettersWidth(style, text) > pic.width - 16) style.pixelSize -= 1;
  DrawCentred(pic, style, text, cx, y);
}

// 1: the cave's mouth at dusk under the title.
void DrawLoadingOutside(Picture& pic) {
  // Layers go back to front: sky, the far and near ridges, then the cliff, with the logo last on
  // top.
  Sky(pic, Rgb{34, 24, 70}, Rgb{236, 130, 80}, pic.height, 60, 0x11u);
  Hills(pic, pic.height * 5 / 10, 40, Rgb{86, 70, 110}, 0x21u);
  Hills(pic, pic.height * 6 / 10, 30, Rgb{60, 70, 80}, 0x22u);
  CaveMouth(pic, pic.width / 2.0f, pic.height * 0.58f, pic.width * 0.42f, pic.height * 0.26f, 0x23u);
  // The landscape picture gets the larger 40-pixel logo.
  Logo(pic, pic.width / 2, pic.height / 8, pic.width > pic.height ? 40 : 36);
}

// 2: inside, by torchlight: the title, the two heroes and "Loading...".
void DrawLoadingInside(const std::string& assets, Picture& pic) {
  CaveHall(pic, pic.width / 2.0f, pic.height * 0.45f, pic.height * 0.8f, 0x3A1u);
  Torch(pic, pic.width / 6, pic.height / 3);
  Torch(pic, pic.width * 5 / 6, pic.height / 3);
  Logo(pic, pic.width / 2, pic.height / 8, 36);
  // The floor line is three quarters down: row 240 in portrait, 180 in landscape. The heroes stand
  // 34 pixels either side of the centre, with their shadows 46 rows below the floor line.
  int floor = pic.height * 3 / 4;
  FootShadow(pic, pic.width / 2.0f - 34, float(floor + 46), 18);
  FootShadow(pic, pic.width / 2.0f + 34, float(floor + 46), 18);
  Sprite(pic, assets, 240, pic.width / 2 - 34 - 24, floor - 2, 2);
  Sprite(pic, assets, 412, pic.width / 2 + 34 - 24, floor - 2, 2);
  Sprite(pic, assets, 344, pic.width / 2 - 12, floor + 14, 1);
  // The caption sits just above the middle, between the logo and the heroes.
  Caption(pic, "Loading...", pic.width / 2, pic.height / 2 - 4, 16);
  Sparkles(pic, 0x44u, 14, pic.height / 3, pic.height);
}

// 9: the heroes back at the cave's mouth at sunrise, thanking the player.
void DrawClosingThanks(const std::string& assets, Picture& pic) {
  // No stars at sunrise; the sun is a wide glow at three quarters of the width.
  Sky(pic, Rgb{90, 140, 210}, Rgb{255, 214, 150}, pic.height, 0, 0x51u);
  Glow(pic, pic.width * 0.75f, pic.height * 0.45f, pic.height * 0.4f, Rgb{255, 240, 180}, 0.7f);
  Hills(pic, pic.height * 5 / 10, 36, Rgb{120, 150, 110}, 0x52u);
  Hills(pic, pic.height * 6 / 10, 26, Rgb{90, 130, 80}, 0x53u);
  CaveMouth(pic, pic.width * 0.3f, pic.height * 0.62f, pic.width * 0.34f, pic.height * 0.22f, 0x54u);
  // The figures stand 56 rows above the bottom, to the right of the cave mouth at 0.3 of the
  // width.
  int floor = pic.height - 56;
  FootShadow(pic, pic.width * 0.62f, float(floor + 47), 18);
  FootShadow(pic, pic.width * 0.82f, float(floor + 47), 18);
  Sprite(pic, assets, 240, int(pic.width * 0.62f) - 24, floor, 2);
  Sprite(pic, assets, 412, int(pic.width * 0.82f) - 24, floor, 2);
  Caption(pic, "Thanks for playing!", pic.width / 2, pic.height / 10, 22);
  Logo(pic, pic.width / 2, pic.height / 10 + 34, 18);
}

// 8: night over the hills; goodbye.
void DrawClosingGoodbye(Picture& pic) {
  Sky(pic, Rgb{10, 12, 40}, Rgb{60, 50, 110}, pic.height, 140, 0x61u);
  // A pale disc with a sky-coloured disc offset 5 right and 3 up over it leaves a crescent moon.
  Disc(pic, pic.width * 0.78f, pic.height * 0.2f, 14, Rgb{250, 244, 220});
  Disc(pic, pic.width * 0.78f + 5, pic.height * 0.2f - 3, 12, Rgb{28, 24, 70});
  Hills(pic, pic.height * 7 / 10, 50, Rgb{50, 46, 80}, 0x62u);
  Hills(pic, pic.height * 8 / 10, 30, Rgb{34, 40, 56}, 0x63u);
  CaveMouth(pic, pic.width * 0.5f, pic.height * 0.78f, pic.width * 0.22f, pic.height * 0.12f, 0x64u);
  Caption(pic, "Goodbye!", pic.width / 2, pic.height * 2 / 5, 28);
  // The second caption sits 34 rows under the first.
  Caption(pic, "See you in the caves", pic.width / 2, pic.height * 2 / 5 + 34, 15);
}

// 616: the introduction after a new game, with the controls area at (80, 162)-(160, 190)
// between the two heroes and "Click to begin" under all three.
void DrawIntroduction(const std::string& assets, Picture& pic) {
  // Fixed at 240 by 240, like the title.
  pic.Resize(240, 240);
  CaveHall(pic, 120, 100, 200, 0x5C1u);
  Torch(pic, 22, 50);
  Torch(pic, 218, 50);
  Caption(pic, "Welcome, Delver!", 120, 6, 18);
  SoftShadow(pic, 30, 34, 180, 118, 5, 0.4f);
  RoundPanel(pic, 30, 34, 180, 118, 6, Rgb{84, 72, 96}, Rgb{24, 16, 30});
  Bevel(pic, 31, 35, 178, 116, 1, true, 0.25f);
  const char* lines[] = {"Dig through the caves,", "collect the diamonds,", "open the exit and get",
                         "out before the time", "runs out. Beware of", "boulders and creatures!"};
  for (int i = 0; i < 6; ++i) DrawGameTextCentred(pic, GameFont::Font0, lines[i], 120, 42 + 17 * i);
  Sprite(pic, assets, 240, 8, 158, 2);
  Sprite(pic, assets, 412, 184, 158, 2);
  // The controls area: a button the player can see and touch.
  SoftShadow(pic, 80, 162, 80, 28, 4, 0.4f);
  RoundPanel(pic, 80, 162, 80, 28, 6, Rgb{60, 84, 132}, Rgb{20, 14, 30});
  Bevel(pic, 81, 163, 78, 26, 1, true, 0.3f);
  DrawGameTextCentred(pic, GameFont::Font0, "Controls", 120, 170);
  DrawGameTextCentred(pic, GameFont::Font0, "Click to begin", 120, 214);
}

}  // namespace

bool DrawScenePicture(int image, bool landscape, const std::string& assets, Picture& out) {
  // Landscape swaps the two sides: 320 by 240 against 240 by 320.
  int w = landscape ? 320 : 240, h = landscape ? 240 : 320;
  switch (image) {
    case 1: out.Resize(w, h); DrawLoadingOutside(out); return true;
    case 2: out.Resize(w, h); DrawLoadingInside(assets, out); return true;
    case 8: out.Resize(w, h); DrawClosingGoodbye(out); return true;
    case 9: out.Resize(w, h); DrawClosingThanks(assets, out); return true;
    // Images 616 and 619 size their own pictures to 240 by 240, so `landscape` has no effect on
    // them.
    case 616: DrawIntroduction(assets, out); return true;
    case 619: DrawTitle(assets, out); return true;
  }
  // Unknown image numbers leave `out` untouched and report false.
  return false;
}

}  // namespace ui_art
