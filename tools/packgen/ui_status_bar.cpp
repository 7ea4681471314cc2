// The status bar picture (image 3) and its highlighted inventory icons (4 to 6), portrait and
// landscape. Every icon, number well and button sits where the bar's numbers and touch
// rectangles are; the highlighted icons are cut from the bar itself so they match it exactly.
#include <string>

#include "cave_art_parts.h"
#include "encode.h"
#include "ui_families.h"
#include "ui_kit.h"
#include "ui_text.h"

namespace ui_art {

namespace {

// Everything relative to the bar's top-left.
struct BarLayout {
  int width, height;
  Point itemIcon[3];      // bomb, hammer, boot icons (16 x 16)
  Point slot[3];          // where the highlighted icons 4 to 6 go (27 x 26)
  Point keyIcon[3];       // keys of colour 1, 2, 3
  Point counterIcon[4];   // trophy (score), heart (lives), clock (time), diamond (needed)
  Point number[10];       // number positions as the game draws them
  int wellWidth[10];      // the dark well behind each number
  bool largeItemDigits;   // the item and key counts use the 12 x 12 digits
  Point skull, hint, menu;  // button rectangles' top-left
  int hintHeight, hintWidth;
  Point logo;             // centre of the game's name
};

// Number positions: score, lives, time, diamonds, bombs, hammers, boots, keys 1 to 3.
constexpr BarLayout kPortrait{
    240, 80,
    {{21, 9}, {21, 29}, {21, 49}},
    {{14, 4}, {15, 25}, {14, 44}},
    {{178, 14}, {178, 32}, {178, 50}},
    {{80, 45}, {130, 45}, {130, 62}, {80, 62}},
    {{95, 49}, {142, 49}, {142, 66}, {95, 66}, {39, 16}, {39, 34}, {39, 52}, {195, 16}, {195, 34}, {195, 52}},
    {31, 31, 31, 31, 19, 19, 19, 19, 19, 19},
    true,
    {216, 0}, {216, 24}, {216, 56}, 32, 24,
    {123, 20}};

constexpr BarLayout kLandscape{
    80, 240,
    {{5, 145}, {5, 168}, {5, 190}},
    {{0, 142}, {0, 164}, {0, 184}},
    {{43, 150}, {43, 169}, {43, 188}},
    {{8, 66}, {8, 82}, {8, 98}, {8, 114}},
    {{26, 70}, {26, 86}, {26, 102}, {26, 118}, {22, 154}, {22, 173}, {22, 192}, {57, 154}, {57, 173}, {57, 192}},
    {45, 45, 45, 45, 15, 15, 15, 19, 19, 19},
    false,
    {0, 216}, {24, 216}, {56, 216}, 24, 32,
    {40, 22}};

constexpr Rgb kBarStone{82, 72, 96};
constexpr Rgb kWell{40, 30, 48};

const char* const kItemIcons[3] = {"bomb", "hammer", "boot"};
const char* const kCounterIcons[4] = {"trophy", "heart", "clock", "diamond"};

// A dark recessed well behind a number.
void NumberWell(Picture& bar, Point at, bool large, int w) {
  int x = at.x + 3, y = at.y - 1, h = large ? 14 : 9;
  Fill(bar, x, y, w, h, kWell);
  Bevel(bar, x - 1, y - 1, w + 2, h + 2, 1, false, 0.45f);
}

// A raised button with an icon in the middle.
void Button(Picture& bar, const std::string& assets, Point at, int w, int h, const char* icon, Rgb face) {
  RoundPanel(bar, at.x, at.y, w, h, 4, face, Rgb{24, 16, 30});
  Bevel(bar, at.x + 1, at.y + 1, w - 2, h - 2, 1, true, 0.3f);
  DrawIcon(bar, assets, icon, at.x + (w - 16) / 2, at.y + (h - 16) / 2);
}

void DrawBar(const BarLayout& l, const std::string& assets, Picture& bar) {
  bar.Resize(l.width, l.height);
  StoneTexture(bar, 0, 0, l.width, l.height, cave_art::MakeRamp(kBarStone), 0x5BA2u, 0.6f);
  // A carved rim where the bar meets the playfield.
  if (l.width > l.height) {
    Fill(bar, 0, 0, l.width, 2, Rgb{24, 16, 30});
    Tint(bar, 0, 2, l.width, 1, 0.3f);
  } else {
    Fill(bar, 0, 0, 2, l.height, Rgb{24, 16, 30});
    Tint(bar, 2, 0, 1, l.height, 0.3f);
  }
  // The game's name in the free space.
  LetterStyle logo = Enlarged(Font2Style(), l.width > l.height ? 22 : 17);
  DrawCentred(bar, logo, "Delvers", l.logo.x, l.logo.y - LineHeight(logo) / 2);

  if (l.height > l.width) {
    // A carved divider with a gem under the name in the upright bar.
    Fill(bar, 8, 45, 64, 1, Rgb{30, 22, 38});
    Tint(bar, 8, 46, 64, 1, 0.25f);
    DrawIcon(bar, assets, "diamond", 32, 38);
  }
  for (int i = 0; i < 3; ++i) {
    Point slot = l.slot[i];
    // A shallow socket under each inventory icon.
    Tint(bar, slot.x + 4, slot.y + 3, 19, 19, -0.25f);
    Bevel(bar, slot.x + 3, slot.y + 2, 21, 21, 1, false, 0.3f);
    DrawIcon(bar, assets, kItemIcons[i], l.itemIcon[i].x, l.itemIcon[i].y);
  }
  for (int k = 0; k < 3; ++k) {
    Ramp ramp = cave_art::MakeRamp(cave_art::kKeyColours[k]);
    std::map<char, Rgb> swap{{'Y', ramp[5]}, {'y', ramp[4]}, {'o', ramp[2]}, {'O', ramp[1]}};
    DrawIcon(bar, assets, "key", l.keyIcon[k].x, l.keyIcon[k].y, &swap);
  }
  for (int n = 0; n < 10; ++n) NumberWell(bar, l.number[n], n >= 4 && l.largeItemDigits, l.wellWidth[n]);
  for (int c = 0; c < 4; ++c) DrawIcon(bar, assets, kCounterIcons[c], l.counterIcon[c].x, l.counterIcon[c].y);
  Button(bar, assets, l.skull, 24, 24, "skull", Rgb{120, 56, 60});
  Button(bar, assets, l.hint, l.hintWidth, l.hintHeight, "hint", Rgb{60, 84, 132});
  Button(bar, assets, l.menu, 24, 24, "menu", Rgb{100, 86, 64});
  // One exact palette: the game restores parts of the bar from this picture, and the
  // highlighted icons are cut from it.
  LimitColours(bar, 256);
}

// The highlighted icon: the bar's own pixels under the slot, lit up and framed in gold, with
// the icon drawn again on top.
void DrawHighlight(const BarLayout& l, const std::string& assets, int item, Picture& out) {
  Picture bar;
  DrawBar(l, assets, bar);
  Point slot = l.slot[item];
  out.Resize(27, 26);
  for (int y = 0; y < 26; ++y)
    for (int x = 0; x < 27; ++x) out.At(x, y) = bar.Inside(slot.x + x, slot.y + y) ? bar.At(slot.x + x, slot.y + y) : kBarStone;
  Point icon{l.itemIcon[item].x - slot.x, l.itemIcon[item].y - slot.y};
  for (int y = 0; y < 26; ++y) {
    for (int x = 0; x < 27; ++x) {
      float dx = (x + 0.5f - (icon.x + 8)) / 12.0f, dy = (y + 0.5f - (icon.y + 8)) / 11.0f;
      float glow = 1.0f - (dx * dx + dy * dy);
      if (glow > 0) Blend(out, x, y, Rgb{255, 214, 96}, glow * 0.75f);
    }
  }
  RoundPanel(out, icon.x - 4, icon.y - 3, 24, 22, 5, Rgb{255, 226, 120}, Rgb{120, 60, 10});
  Tint(out, icon.x - 2, icon.y - 1, 20, 18, 0.15f);
  DrawIcon(out, assets, kItemIcons[item], icon.x, icon.y);
}

}  // namespace

bool DrawStatusBarPicture(int image, bool landscape, const std::string& assets, Picture& out) {
  const BarLayout& layout = landscape ? kLandscape : kPortrait;
  if (image == 3) {
    DrawBar(layout, assets, out);
    return true;
  }
  if (image >= 4 && image <= 6) {
    DrawHighlight(layout, assets, image - 4, out);
    return true;
  }
  return false;
}

}  // namespace ui_art
