// The settings screen's pictures (637 to 643), cut from the settings backdrop so they sit on it
// without a seam, and the help page's item picture (573) with one icon under each item box.
#include <algorithm>
#include <cmath>
#include <string>

#include "cave_art_parts.h"
#include "ui_families.h"
#include "ui_fonts.h"
#include "ui_kit.h"

namespace ui_art {

namespace {

using cave_art::MakeRamp;

constexpr int kSettingsVariant = 6;
constexpr Rgb kPanel{88, 76, 100};
constexpr Rgb kMarked{236, 176, 60};
constexpr Rgb kRim{24, 16, 30};

// A piece of the settings backdrop: (x, y) is where the picture lies on the screen.
void BackdropPiece(int x, int y, int w, int h, Picture& out) {
  Picture scene;
  DrawBackdropScene(kSettingsVariant, scene);
  out.Resize(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.At(i, j) = scene.At(x + i, y + j);
}

void Choice(Picture& pic, int x, int w, const char* caption, bool marked) {
  RoundPanel(pic, x + 1, 1, w - 2, 24, 5, marked ? kMarked : kPanel, kRim);
  Bevel(pic, x + 2, 2, w - 4, 22, 1, !marked, 0.3f);
  if (marked) {
    Picture text;
    text.Resize(w, 12);
    DrawGameText(text, GameFont::Font0, caption, (w - GameTextWidth(GameFont::Font0, caption)) / 2, 0);
    // Dark lettering on the lit choice.
    for (int j = 0; j < 12; ++j)
      for (int i = 0; i < w; ++i) {
        Rgb c = text.At(i, j);
        if (c == kKeyMagenta) continue;
        bool shadow = c.r < 100;
        pic.Set(x + i, 7 + j, shadow ? Rgb{255, 236, 170} : Rgb{50, 26, 16});
      }
  } else {
    DrawGameTextCentred(pic, GameFont::Font0, caption, x + w / 2, 7);
  }
}

// Hint choices: "Always" (show hints every time), "Once", "Never"; `marked` -1 for none.
void DrawHintChoices(int marked, Picture& out) {
  BackdropPiece(41, 121, 159, 26, out);
  const int lefts[3] = {0, 59, 100}, widths[3] = {59, 41, 59};
  const char* captions[3] = {"Always", "Once", "Never"};
  for (int k = 0; k < 3; ++k) Choice(out, lefts[k], widths[k], captions[k], k == marked);
}

// A handheld seen from the front, upright or turned on its side.
void Device(Picture& pic, int cx, int cy, bool rotated, bool marked) {
  int w = rotated ? 30 : 20, h = rotated ? 20 : 30;
  int x = cx - w / 2, y = cy - h / 2;
  RoundPanel(pic, x, y, w, h, 4, marked ? Rgb{200, 200, 214} : Rgb{120, 118, 134}, kRim);
  int sx = x + (rotated ? 5 : 3), sy = y + 3, sw = rotated ? w - 10 : w - 6, sh = rotated ? h - 6 : h - 10;
  Fill(pic, sx, sy, sw, sh, kRim);
  VerticalGradient(pic, sx + 1, sy + 1, sw - 2, sh - 2, marked ? Rgb{120, 200, 255} : Rgb{60, 80, 110},
                   marked ? Rgb{40, 110, 200} : Rgb{30, 40, 60});
  if (rotated) {
    Disc(pic, float(x + w - 3), float(cy), 1.5f, kRim);
  } else {
    Disc(pic, float(cx), float(y + h - 4), 1.8f, kRim);
  }
}

// The orientation pair: left box the rotated screen, right box the upright one.
void DrawOrientation(bool rotatedMarked, Picture& out) {
  BackdropPiece(128, 145, 80, 43, out);
  for (int k = 0; k < 2; ++k) {
    bool marked = (k == 0) == rotatedMarked;
    RoundPanel(out, k * 40 + 1, 1, 38, 41, 5, marked ? kMarked : kPanel, kRim);
    Bevel(out, k * 40 + 2, 2, 36, 39, 1, !marked, 0.3f);
    Device(out, k * 40 + 20, 21, k == 0, marked);
  }
}

void DrawDefineControls(Picture& out) {
  BackdropPiece(40, 157, 83, 31, out);
  RoundPanel(out, 1, 1, 81, 29, 6, kPanel, kRim);
  Bevel(out, 2, 2, 79, 27, 2, true, 0.3f);
  DrawGameTextCentred(out, GameFont::Font0, "Define", 41, 3);
  DrawGameTextCentred(out, GameFont::Font0, "Controls", 41, 16);
}

// Item boxes: i below 9 at (50 (i mod 3), 25 (i div 3)); items 9 and 10 half a box further right.
void DrawHelpItems(const std::string& assets, Picture& out) {
  out.Resize(150, 100);
  const char* icons[11] = {"bomb", "trophy", "heart", "hammer", "diamond", "clock", "boot", "skull", "key", "hint", "menu"};
  for (int i = 0; i < 11; ++i) {
    int x = 50 * (i % 3) + (i >= 9 ? 25 : 0), y = 25 * (i / 3);
    RoundPanel(out, x + 2, y + 1, 46, 23, 5, Rgb{92, 80, 104}, kRim);
    Bevel(out, x + 3, y + 2, 44, 21, 1, true, 0.3f);
    DrawIcon(out, assets, icons[i], x + 17, y + 4);
  }
}

}  // namespace

bool DrawSettingsHelpPicture(int image, const std::string& assets, Picture& out) {
  switch (image) {
    case 573: DrawHelpItems(assets, out); return true;
    case 640: DrawHintChoices(-1, out); return true;
    case 641: DrawOrientation(false, out); return true;
    case 642: DrawOrientation(true, out); return true;
    case 643: DrawDefineControls(out); return true;
  }
  if (image >= 637 && image <= 639) {
    Picture all;
    DrawHintChoices(image - 637, all);
    const int lefts[3] = {0, 59, 100}, widths[3] = {59, 41, 59};
    int k = image - 637;
    out.Resize(widths[k], 26);
    for (int y = 0; y < 26; ++y)
      for (int x = 0; x < widths[k]; ++x) out.At(x, y) = all.At(lefts[k] + x, y);
    return true;
  }
  return false;
}

}  // namespace ui_art
