// The list of the eight save slots that the load and save screens share.
#pragma once

#include "kit/kit.h"

// Row n of the list, n from 0 to 7: the box (50, 50 + 16n) to (190, 66 + 16n).
constexpr int kSlotRowLeft = 50;
constexpr int kSlotRowRight = 190;
constexpr int kSlotRowTop = 50;
constexpr int kSlotRowPitch = 16;

// The headers and the eight rows: a used slot shows its player's name and "lives/score",
// an empty one "Unused n".
void DrawSlotList();
// The row box of slot 0 to 7.
Rect SlotRowBox(int slot);
// The slot whose row box holds (px, py), with the click; -1 when none does.
int TouchedSlot(int px, int py);
