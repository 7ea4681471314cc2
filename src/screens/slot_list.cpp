// The save slot list: headers, one framed row per slot, a used slot's name, lives and score.
#include "screens/slot_list.h"

#include <cstdio>
#include <cstring>

#include "screens/game_world.h"
#include "kit/kit.h"
#include "screens/dialogs.h"
#include "store/save_slots.h"
#include "view/text.h"

namespace {

constexpr int kPlayerHeaderAnchor = 22;
constexpr int kLivesScoreHeaderAnchor = 23;
constexpr int kNameX = 52;
constexpr int kLivesScoreX = 126;
constexpr int kNameRight = kLivesScoreX;  // a long name of wide letters is cut here
constexpr int kTextInset = 2;  // the row's texts sit 2 pixels below its top line

int RowTop(int slot) { return kSlotRowTop + kSlotRowPitch * slot; }

void DrawSlotRow(int slot) {
  const int top = RowTop(slot);
  FrameBox(Rect{kSlotRowLeft, top, kSlotRowRight, top + kSlotRowPitch}, kOutlineColour);
  char text[40];
  GameBlock stored;
  if (!PeekSlotGame(slot, stored)) {
    std::snprintf(text, sizeof text, "Unused %i", slot);
    DrawText(text, kNameX, top + kTextInset, 0);
    return;
  }
  char name[sizeof stored.playerName + 1] = {};
  std::memcpy(name, stored.playerName, sizeof stored.playerName);  // terminated whatever was stored
  SetClip(Rect{kNameX, top, kNameRight, top + kSlotRowPitch});
  DrawText(name, kNameX, top + kTextInset, 0);
  const Surface* target = CurrentTarget();
  SetClip(Rect{0, 0, target->width, target->height});
  std::snprintf(text, sizeof text, "%2i/%06i", static_cast<int>(stored.lives), static_cast<int>(stored.score));
  DrawText(text, kLivesScoreX, top + kTextInset, 0);
}

}  // namespace

void DrawSlotList() {
  DrawText("Player", ScreenAnchor[kPlayerHeaderAnchor].x, ScreenAnchor[kPlayerHeaderAnchor].y, 0);
  DrawText("Lives/Score", ScreenAnchor[kLivesScoreHeaderAnchor].x, ScreenAnchor[kLivesScoreHeaderAnchor].y, 0);
  for (int slot = 0; slot < kSaveSlotCount; ++slot) DrawSlotRow(slot);
}

Rect SlotRowBox(int slot) { return Rect{kSlotRowLeft, RowTop(slot), kSlotRowRight, RowTop(slot) + kSlotRowPitch}; }

int TouchedSlot(int px, int py) {
  for (int slot = 0; slot < kSaveSlotCount; ++slot) {
    const Rect box = SlotRowBox(slot);
    if (InRect(box.left, box.top, box.right, box.bottom, px, py, true)) return slot;
  }
  return -1;
}
