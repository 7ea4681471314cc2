// The in-game menu picture (612) with its seven row captions, the cover over the explore row
// (644), the world banners (645 to 649) and the previous- and next-world buttons (650 to 656).
#include <algorithm>
#include <cmath>
#include <string>

#include "cave_art_parts.h"
#include "encode.h"
#include "ui_families.h"
#include "ui_fonts.h"
#include "ui_kit.h"
#include "ui_text.h"

namespace ui_art {

namespace {

using cave_art::MakeRamp;

// Row r covers (40, 38 + 28 r) to (200, 66 + 28 r); its caption starts at x 97.
constexpr int kRowLeft = 40, kRowRight = 200, kRowTop = 38, kRowPitch = 28, kCaptionX = 97;
constexpr int kExploreRow = 4;
const char* const kRowCaptions[7] = {"Resume", "To Map", "Save Game", "Help", "Explore", "Settings", "Exit Game"};
const char* const kRowIcons[7] = {"play", "map", "save", "hint", "explore", "settings", "exit"};

struct World {
  const char* name;
  Rgb colour;
};
// 645 + I for world index I (0 and 1 are the heroes' own worlds).
const World kWorlds[5] = {{"Juniper's Grotto", {110, 170, 220}},
                          {"Tobin's Mine", {170, 112, 64}},
                          {"Crystal Deeps", {150, 106, 224}},
                          {"Ember Halls", {214, 88, 40}},
                          {"Jungle Roots", {84, 150, 64}}};

void DrawMenu(const std::string& assets, bool exploreDimmed, Picture& pic) {
  DrawBackdropScene(0, pic);
  // The board the rows are carved in.
  SoftShadow(pic, kRowLeft - 4, kRowTop - 4, kRowRight - kRowLeft + 8, 7 * kRowPitch + 6, 5, 0.4f);
  RoundPanel(pic, kRowLeft - 4, kRowTop - 4, kRowRight - kRowLeft + 8, 7 * kRowPitch + 6, 5, Rgb{64, 50, 44}, Rgb{20, 12, 16});
  for (int r = 0; r < 7; ++r) {
    int top = kRowTop + kRowPitch * r;
    RoundPanel(pic, kRowLeft + 1, top + 1, kRowRight - kRowLeft - 2, kRowPitch - 2, 4, Rgb{96, 82, 108}, Rgb{24, 14, 28});
    Bevel(pic, kRowLeft + 2, top + 2, kRowRight - kRowLeft - 4, kRowPitch - 4, 1, true, 0.25f);
    DrawIcon(pic, assets, kRowIcons[r], 60, top + 6);
  }
  // One palette for the board, so the cover (cut from it) matches the menu pixel for pixel.
  LimitColours(pic, 200);
  for (int r = 0; r < 7; ++r) {
    int top = kRowTop + kRowPitch * r;
    if (exploreDimmed && r == kExploreRow) {
      // The cover shows the row as unavailable: the caption in grey.
      Picture caption;
      caption.Resize(100, 24);
      DrawGameText(caption, GameFont::Font2, kRowCaptions[r], 2, 0);
      for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 100; ++x) {
          Rgb c = caption.At(x, y);
          if (c == kKeyMagenta) continue;
          int grey = (c.r + c.g + c.b) / 3;
          pic.Set(kCaptionX - 2 + x, top + 2 + y, Mix(Rgb{uint8_t(grey), uint8_t(grey), uint8_t(grey)}, Rgb{96, 82, 108}, 0.55f));
        }
    } else {
      DrawGameText(pic, GameFont::Font2, kRowCaptions[r], kCaptionX, top + 2);
    }
  }
}

void DrawBanner(int world, Picture& out) {
  out.Resize(116, 30);
  Ramp ramp = MakeRamp(kWorlds[world].colour);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 116; ++x) out.At(x, y) = Smooth(MakeRamp(Rgb{56, 46, 70}), 0.4f);
  RoundPanel(out, 1, 1, 114, 28, 6, ramp[2], ramp[0]);
  Bevel(out, 2, 2, 112, 26, 2, true, 0.3f);
  LetterStyle style = Font2Style();
  style.pixelSize = 14;
  while (style.pixelSize > 9 && LettersWidth(style, kWorlds[world].name) > 106) style.pixelSize -= 1;
  DrawCentred(out, style, kWorlds[world].name, 58, (30 - LineHeight(style)) / 2 + 1);
}

// A world button: a panel in the world's colour with an arrow and a gem of that world.
void DrawWorldButton(int world, bool next, Picture& out) {
  out.Resize(40, 70);
  Picture scene;
  DrawBackdropScene(0, scene);
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 40; ++x) out.At(x, y) = scene.At(next ? 200 + x : x, y);
  Ramp ramp = MakeRamp(kWorlds[world].colour);
  RoundPanel(out, 3, 3, 34, 64, 6, ramp[2], ramp[0]);
  Bevel(out, 4, 4, 32, 62, 2, true, 0.3f);
  float tip = next ? 31.0f : 9.0f, back = next ? 11.0f : 29.0f;
  for (int y = 8; y <= 36; ++y) {
    float half = 14.0f - std::fabs(y - 22.0f);
    float reach = back + (tip - back) * (half / 14.0f);
    int from = int(std::min(back, reach)), to = int(std::max(back, reach));
    for (int x = from; x <= to; ++x) Blend(out, x, y, Mix(Rgb{255, 236, 150}, Rgb{222, 130, 40}, (y - 8) / 28.0f), 1.0f);
  }
  // Gem of the world below the arrow.
  for (int y = 42; y < 62; ++y)
    for (int x = 10; x < 30; ++x) {
      float dx = (x + 0.5f - 20) / 8.0f, dy = (y + 0.5f - 52) / 8.0f;
      float d = std::fabs(dx) + std::fabs(dy);
      if (d > 1) continue;
      float light = cave_art::Lighting(dx > 0 ? 0.6f : -0.6f, dy > 0 ? 0.6f : -0.6f, 0.6f);
      out.At(x, y) = Smooth(ramp, light + 0.1f);
    }
}

}  // namespace

bool DrawGameMenuPicture(int image, const std::string& assets, Picture& out) {
  if (image == 612) {
    DrawMenu(assets, false, out);
    return true;
  }
  if (image == 644) {
    Picture menu;
    DrawMenu(assets, true, menu);
    out.Resize(100, 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 100; ++x) out.At(x, y) = menu.At(95 + x, 155 + y);
    return true;
  }
  if (image >= 645 && image <= 649) {
    DrawBanner(image - 645, out);
    return true;
  }
  if (image >= 650 && image <= 653) {
    DrawWorldButton(image - 650, false, out);
    return true;
  }
  if (image >= 654 && image <= 656) {
    DrawWorldButton(image - 654 + 2, true, out);
    return true;
  }
  return false;
}

bool DrawMenuPreview(const std::string& assets, int world, Picture& out) {
  DrawMenu(assets, true, out);
  Picture banner, previous, next;
  DrawGameMenuPicture(645 + world, assets, banner);
  for (int y = 0; y < banner.height; ++y)
    for (int x = 0; x < banner.width; ++x) out.At(62 + x, 5 + y) = banner.At(x, y);
  if (world >= 2) {
    DrawGameMenuPicture(650 + world - 1, assets, previous);
    for (int y = 0; y < 70; ++y)
      for (int x = 0; x < 40; ++x) out.At(x, y) = previous.At(x, y);
  }
  if (world < 4) {
    DrawGameMenuPicture(654 + std::max(world - 1, 0), assets, next);
    for (int y = 0; y < 70; ++y)
      for (int x = 0; x < 40; ++x) out.At(200 + x, y) = next.At(x, y);
  }
  return true;
}

}  // namespace ui_art
