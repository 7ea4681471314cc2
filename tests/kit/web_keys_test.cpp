// The browser's key codes and game controllers as the kit sees them (the web build's tables,
// plain code, checked here on the desktop).
#include "kit/web/web_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(WebKeys, BrowserKeyCodesBecomeTheKitsOrAreLeftToTheBrowser) {
  const struct {
    unsigned long browser;
    int kit;
  } cases[] = {
      {37, 37}, {40, 40}, {13, 13}, {16, 16}, {27, 27}, {32, 32}, {8, 8}, {9, 9}, {112, 112},
      {'A', 'A'}, {'Z', 'Z'}, {'0', '0'}, {96, 96},  // letters, digits, the keypad
      {186, 186}, {59, 186}, {61, 187}, {173, 189},  // ; = - as most browsers and as Firefox names them
      {122, 0},                                      // F11: the browser's fullscreen
      {229, 0}, {0, 0}, {300, 0}, {255, 0},          // an input method's key, nothing, out of range
  };
  for (const auto& c : cases) EXPECT_EQ(KitKeyOfBrowserKey(c.browser), c.kit) << c.browser;
}

// The kit's key codes of the bits held, in bit order.
std::vector<int> KeysOf(uint32_t held) {
  std::vector<int> keys;
  for (int bit = 0; bit < kPadButtonCount; ++bit) {
    if (held & (1u << bit)) keys.push_back(KitKeyOfPadButton(bit));
  }
  return keys;
}

TEST(WebKeys, StandardControllerButtonsPressTheDesktopsKeys) {
  const double still[2] = {0, 0};
  const struct {
    int button;  // the standard layout's number
    int key;
  } cases[] = {{0, 16}, {5, 16}, {1, 32}, {4, 32}, {2, 17}, {3, 13}, {9, 13},
               {12, 38}, {13, 40}, {14, 37}, {15, 39}};
  for (const auto& c : cases) {
    bool pressed[17] = {};
    pressed[c.button] = true;
    EXPECT_EQ(KeysOf(HeldPadButtons(pressed, 17, still, 2, 0)), std::vector<int>{c.key}) << c.button;
  }
  bool pressed[17] = {};
  pressed[12] = true;
  EXPECT_EQ(HeldPadButtons(pressed, 12, still, 2, 0), 0u) << "a pad of 12 buttons has no d-pad to read";
}

TEST(WebKeys, TheStickPressesPastHalfAndReleasesBelowALittleLess) {
  const bool none[1] = {};
  int leftBit = -1;
  for (int bit = 0; bit < kPadButtonCount; ++bit) {
    if (KitKeyOfPadButton(bit) == 37) leftBit = bit;
  }
  ASSERT_GE(leftBit, 0);
  const uint32_t left = 1u << leftBit;
  // Travel to the left, and whether left was held before: held after?
  const struct {
    double x;
    bool before;
    bool after;
  } cases[] = {{-0.45, false, false}, {-0.55, false, true}, {-0.45, true, true},
               {-0.3, true, false},   {0.9, true, false},   {-1.0, false, true}};
  for (const auto& c : cases) {
    const double axes[2] = {c.x, 0};
    EXPECT_EQ((HeldPadButtons(none, 0, axes, 2, c.before ? left : 0) & left) != 0, c.after) << c.x << " " << c.before;
  }
  const double axes[1] = {-1.0};
  EXPECT_EQ(HeldPadButtons(none, 0, axes, 1, 0), 0u) << "a pad without a stick";
}

}  // namespace
