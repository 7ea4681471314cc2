// Loading a game from a save slot and saving the running one into a slot. A loaded game starts
// on the world map with its cave rebuilt from the level table; after a save the game goes on where
// it was (or the leaving that asked for the save goes on).
#include "cave/cave.h"
#include "screens/game_world.h"
#include "screens/anchored_dialog.h"
#include "screens/cave_frames.h"
#include "screens/game_progress.h"
#include "screens/leave_game.h"
#include "screens/new_game.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "screens/screen_focus.h"
#include "screens/slot_list.h"
#include "screens/world_map_hooks.h"
#include "store/save_slots.h"

namespace {

constexpr int kLoadTitleAnchor = 21;
constexpr int kSaveTitleAnchor = 62;
constexpr int kSlotCancelAnchor = 20;

void DrawSlotScreen(const char* title, int titleAnchor) {
  DrawHeader(kCurrentHeader);
  DrawTitleAt(title, titleAnchor);
  DrawSlotList();
  DrawButtonAt(kCancelLabel, kSlotCancelAnchor);
}

// The eight slots and Cancel, which Escape presses. The focus rests on the first slot that is
// used (to load) or free (to save), and on Cancel when there is none.
void SlotFocus(FocusList& list, bool wantUsed) {
  list.defaultArea = -1;
  for (int slot = 0; slot < kSaveSlotCount; ++slot) {
    AddFocusArea(list, SlotRowBox(slot));
    if (list.defaultArea < 0 && SlotUsed(slot) == wantUsed) list.defaultArea = slot;
  }
  list.backArea = AddFocusButton(list, ScreenAnchor[kSlotCancelAnchor].x, ScreenAnchor[kSlotCancelAnchor].y, kCancelLabel);
  if (list.defaultArea < 0) list.defaultArea = list.backArea;
}

}  // namespace

void LoadGameFocus(FocusList& list) { SlotFocus(list, true); }
void SaveGameFocus(FocusList& list) { SlotFocus(list, false); }

void LoadGameDraw(bool) { DrawSlotScreen("Load Game", kLoadTitleAnchor); }

void LoadGameTouch(int px, int py) {
  const int slot = TouchedSlot(px, py);
  // An empty slot only clicks.
  GameBlock block{};
  if (slot >= 0 && RestoreGameFromSlot(slot, block, Game)) {
    TakeBlock(block, Game, World);
    SetUpHero(Game.hero);
    BeginCave(true);  // the stored level to start becomes the level and the map stands there
    MapWalkTarget = Game.level;  // the label names the level the hero stands on
    MarkGameKept(slot);
    GoToScreen(WorldMap, true);
  }
  if (ButtonAtHit(kCancelLabel, kSlotCancelAnchor, px, py)) GoToScreen(TitleMenu, true);
}

void SaveGameDraw(bool) { DrawSlotScreen("Save Game", kSaveTitleAnchor); }

void SaveGameTouch(int px, int py) {
  const int slot = TouchedSlot(px, py);
  // A save that failed stays here, with the store's notice saying why.
  if (slot >= 0 && SaveGameInto(slot) && !GoOnLeavingAfterSave()) {
    GoToScreen(CaveOver ? WorldMap : CavePlay, true);  // the game goes on where it was
  }
  if (ButtonAtHit(kCancelLabel, kSlotCancelAnchor, px, py)) GoBack();
}
