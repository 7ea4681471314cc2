#include "kit/web/web_keys.h"

#include <cstring>

#include "kit/kit.h"

namespace {

constexpr int kKeyF11 = 122;  // the browser's own fullscreen

// Firefox's codes for ; = and - where the others (and the kit) use the Windows ones.
struct KeyPair {
  unsigned long browser;
  int code;
};
constexpr KeyPair kOddKeys[] = {{59, 186}, {61, 187}, {173, 189}};

// Bit order: left, up, right, down, then A, right shoulder, B, left shoulder, X, Y, Start. As on
// the desktop: A (or the right shoulder) is the Action Button, B (or the left shoulder) the Select
// Button, X the kit's button C, Y and Start are Enter.
constexpr int kPadKeys[kPadButtonCount] = {37, 38, 39, 40, 16, 16, 32, 32, 17, 13, 13};
// The standard layout's button numbers for the bits from A on, and for the d-pad's directions.
constexpr int kStandardButtons[kPadButtonCount] = {14, 12, 15, 13, 0, 5, 1, 4, 2, 3, 9};
constexpr int kDirections = 4;
constexpr double kStickPress = 0.5;
constexpr double kStickRelease = 0.37;

}  // namespace

int KitKeyOfBrowserKey(unsigned long keyCode) {
  for (const KeyPair& pair : kOddKeys) {
    if (pair.browser == keyCode) return pair.code;
  }
  if (keyCode == kKeyF11 || keyCode > 255) return 0;
  const int code = static_cast<int>(keyCode);
  return KeyName(code)[0] != '\0' ? code : 0;
}

uint32_t HeldPadButtons(const bool* pressed, int buttons, const double* axes, int axisCount,
                        uint32_t previous) {
  uint32_t held = 0;
  for (int bit = 0; bit < kPadButtonCount; ++bit) {
    const int button = kStandardButtons[bit];
    if (button < buttons && pressed[button]) held |= 1u << bit;
  }
  // The left stick: axis 0 left to right, axis 1 up to down.
  if (axisCount >= 2) {
    const double travel[kDirections] = {-axes[0], -axes[1], axes[0], axes[1]};
    for (int bit = 0; bit < kDirections; ++bit) {
      const double needed = (previous & (1u << bit)) ? kStickRelease : kStickPress;
      if (travel[bit] >= needed) held |= 1u << bit;
    }
  }
  return held;
}

int KitKeyOfPadButton(int bit) { return bit >= 0 && bit < kPadButtonCount ? kPadKeys[bit] : 0; }
