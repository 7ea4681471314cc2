// The browser's keys and standard-layout game controllers as the kit's key codes. Plain tables
// without the browser, so the desktop's tests check them too.
#pragma once

#include <cstdint>

// The kit's code of a key event's keyCode (the browser's codes are the ones the kit uses, but
// for a few punctuation keys in some browsers), or 0 for a key the game leaves to the browser.
int KitKeyOfBrowserKey(unsigned long keyCode);

// A controller's buttons as bits: the directions of the d-pad or the left stick, then the
// buttons the game uses. The stick presses past half its travel and releases below a little
// less, so one resting near the edge does not chatter (`previous`: the bits held before).
// `pressed`: the browser's buttons by their standard-layout numbers; `axes`: its sticks' axes.
constexpr int kPadButtonCount = 11;
uint32_t HeldPadButtons(const bool* pressed, int buttons, const double* axes, int axisCount,
                        uint32_t previous);
int KitKeyOfPadButton(int bit);
