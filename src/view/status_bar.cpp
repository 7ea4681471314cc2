#include "view/status_bar.h"

#include "cave/game_state.h"
#include "data/level_table.h"
#include "kit/kit.h"
#include "view/view_state.h"

namespace {

constexpr int kNumberCount = 10;
constexpr int kSlotCount = 3;

struct Point {
  int x, y;
};

struct Box {
  int left, top, right, bottom;  // right and bottom exclusive
  bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Where the ten numbers go, relative to the bar; portrait shows the inventory and keys in large
// digits, landscape everything in small ones.
struct NumberPlace {
  Point portrait;
  Point landscape;
  bool largeInPortrait;
};

constexpr NumberPlace kNumbers[kNumberCount] = {
    /* 0 score          */ {{95, 49}, {26, 70}, false},
    /* 1 lives          */ {{142, 49}, {26, 86}, false},
    /* 2 time left      */ {{142, 66}, {26, 102}, false},
    /* 3 diamonds       */ {{95, 66}, {26, 118}, false},
    /* 4 bombs          */ {{39, 16}, {22, 154}, true},
    /* 5 hammers        */ {{39, 34}, {22, 173}, true},
    /* 6 boots          */ {{39, 52}, {22, 192}, true},
    /* 7 keys, colour 1 */ {{195, 16}, {57, 154}, true},
    /* 8 keys, colour 2 */ {{195, 34}, {57, 173}, true},
    /* 9 keys, colour 3 */ {{195, 52}, {57, 192}, true},
};

// Highlighted icon positions of the bomb, hammer and boot, relative to the bar.
constexpr Point kSlotPortrait[kSlotCount] = {{14, 4}, {15, 25}, {14, 44}};
constexpr Point kSlotLandscape[kSlotCount] = {{0, 142}, {0, 164}, {0, 184}};
constexpr int kSlotWidth = 27, kSlotHeight = 26;

// Touch boxes in logical screen coordinates.
constexpr Box kSkullPortrait{216, 240, 240, 264}, kSkullLandscape{240, 216, 264, 240};
constexpr Box kHintPortrait{216, 264, 240, 296}, kHintLandscape{264, 216, 296, 240};
constexpr Box kIconPortrait[kSlotCount] = {{18, 247, 40, 267}, {18, 267, 40, 287}, {18, 287, 40, 307}};
constexpr Box kIconLandscape[kSlotCount] = {{240, 143, 266, 163}, {240, 165, 266, 187}, {240, 187, 266, 209}};

// What was last drawn. The diamonds number caches its ':' form as -1 - value, so "1" turning
// into ":1" is drawn too.
struct BarCache {
  int32_t numbers[kNumberCount];
  int32_t selectedItem;
};

BarCache Cache;

bool InLandscape() { return Landscape != 0; }
Point BarOrigin() { return InLandscape() ? Point{240, 0} : Point{0, 240}; }

// The logical screen's bottom-right 24 x 24 pixels.
Box MenuButton() {
  const int width = InLandscape() ? 320 : 240, height = InLandscape() ? 240 : 320;
  return Box{width - 24, height - 24, width, height};
}

// Copies the rectangle (x, y, w, h) of the bar picture (relative to the bar) back over the bar.
void RestoreBar(int x, int y, int w, int h) {
  const Point origin = BarOrigin();
  const Rect source{x, y, x + w, y + h};
  DrawSurface(origin.x + x, origin.y + y, Images[kPictureStatusBar], &source);
}

int32_t NotNegative(int32_t v) { return v < 0 ? 0 : v; }

// The value of number i as cached (see BarCache).
int32_t CachedForm(const CaveWorld& world, const Campaign& campaign, int i, const StatusBarLook& look) {
  const bool firstWorldCounters = InFirstWorld(campaign.levelToStart) && !look.gameTotals;
  // A cave not begun yet: its clock and the diamonds it asks for, and empty hands.
  if (look.levelAhead != nullptr && i >= 2) {
    if (i == 2) return NotNegative(look.levelAhead->timeLimit);
    if (i == 3) return NotNegative(look.levelAhead->diamondsNeeded);
    return 0;
  }
  switch (i) {
    case 0: return NotNegative(firstWorldCounters ? world.score : campaign.score);
    case 1: return NotNegative(firstWorldCounters ? world.lives : campaign.lives);
    case 2: return NotNegative(world.timeLeft);
    case 3: {
      if (world.diamondsNeeded != 0) return NotNegative(world.diamondsNeeded);
      const int32_t total = CurrentLevel ? CurrentLevel->diamondsTotal : 0;
      return -1 - NotNegative(total - world.diamondsCollected);  // shown with ':' in front
    }
    case 4: return NotNegative(world.bombs);
    case 5: return NotNegative(world.hammers);
    case 6: return NotNegative(world.boots);
    default: return NotNegative(world.keys[i - 7]);
  }
}

// "%i" of a value that is not negative, after an optional ':'; returns the length.
int Format(int32_t cached, char* out) {
  int n = 0;
  uint32_t v = static_cast<uint32_t>(cached);
  if (cached < 0) {
    out[n++] = ':';
    v = static_cast<uint32_t>(-1 - cached);
  }
  char digits[10];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  while (count > 0) out[n++] = digits[--count];
  return n;
}

void DrawNumber(int i, int32_t cached) {
  const NumberPlace& place = kNumbers[i];
  const Point at = InLandscape() ? place.landscape : place.portrait;
  const bool large = !InLandscape() && place.largeInPortrait;
  const int glyph = large ? 12 : 7, advance = large ? 8 : 6;
  if (large) {
    RestoreBar(at.x + 4, at.y, 24, 12);
  } else {
    RestoreBar(at.x + 4, at.y, 42, 7);
  }
  const Point origin = BarOrigin();
  const Surface* strip = Images[large ? kPictureLargeDigits : kPictureSmallDigits];
  char text[12];
  const int length = Format(cached, text);
  for (int c = 0; c < length; ++c) {
    const int g = text[c] - '0';
    const Rect source{g * glyph, 0, g * glyph + glyph, glyph};
    DrawSurface(origin.x + at.x + 4 + advance * c, origin.y + at.y, strip, &source);
  }
}

void DrawSelection(const CaveWorld& world, bool full) {
  const int selected = world.selectedItem;
  const Point* slots = InLandscape() ? kSlotLandscape : kSlotPortrait;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (slot != selected && !full) RestoreBar(slots[slot - 1].x, slots[slot - 1].y, kSlotWidth, kSlotHeight);
  }
  if (selected >= 1 && selected <= kSlotCount) {  // the selected slot last, over its neighbours
    const Point origin = BarOrigin();
    const Point at = slots[selected - 1];
    DrawSurface(origin.x + at.x, origin.y + at.y, Images[kPictureHighlightedBomb + selected - 1]);
  }
  Cache.selectedItem = selected;
}

}  // namespace

void DrawStatusBar(const CaveWorld& world, const Campaign& campaign, StatusBarLook look) {
  const bool full = FullRedraw != 0 || world.turnAngle != 0 || !look.onlyChanges;
  if (full) {
    const Point origin = BarOrigin();
    DrawSurface(origin.x, origin.y, Images[kPictureStatusBar]);
  }
  if (look.numbers) {
    for (int i = 0; i < kNumberCount; ++i) {
      const int32_t value = CachedForm(world, campaign, i, look);
      if (full || value != Cache.numbers[i]) DrawNumber(i, value);
      Cache.numbers[i] = value;
    }
  }
  if (full || world.selectedItem != Cache.selectedItem) DrawSelection(world, full);
}

StatusBarHit StatusBarHitAt(int x, int y) {
  const bool landscape = InLandscape();
  if (MenuButton().Holds(x, y)) return StatusBarHit::Menu;
  if ((landscape ? kSkullLandscape : kSkullPortrait).Holds(x, y)) return StatusBarHit::Skull;
  if ((landscape ? kHintLandscape : kHintPortrait).Holds(x, y)) return StatusBarHit::Hint;
  const Box* icons = landscape ? kIconLandscape : kIconPortrait;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (icons[slot - 1].Holds(x, y)) return static_cast<StatusBarHit>(slot);
  }
  return StatusBarHit::None;
}
