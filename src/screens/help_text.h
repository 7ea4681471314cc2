// The texts of the help screen: the instructions with the item page and the credits as one
// paginated text, and the help of each item shown in the status bar.
#pragma once

// Page 0 and 1: the instructions, naming the keys assigned now; page 2: "Click on the item ..."
// over the item pictures; page 3 on: the credits. The text stays until the next call, which
// also lays other text out.
const char* BuildHelpText();

constexpr int kHelpItemCount = 11;
constexpr int kHelpItemPage = 2;
constexpr int kFirstCreditsPage = 3;

struct HelpItem {
  const char* name;  // shown in the title as "<name> help"
  const char* text;
};

// In the order of their pictures on the item page: bomb, trophy, heart, hammer, diamond, clock,
// boot, skull, key, hint, menu.
extern const HelpItem kHelpItems[kHelpItemCount];

struct ItemBox {
  int left, top, right, bottom;  // right and bottom exclusive
};

// The touch box of item 0 to 10 on the item page: three rows of three 50 x 25 boxes and a last
// row of two, shifted half a box to the right; the last box stops at the page-forward arrow.
ItemBox HelpItemBox(int item);
constexpr int kForwardArrowLeft = 170;  // x of the page-forward arrow (anchor 50)
