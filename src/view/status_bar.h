// The status bar beside the playfield: below it in portrait (240 x 80 at (0, 240)), right of it
// in landscape (80 x 240 at (240, 0)). Score, lives, time, diamonds, the inventory with the
// selected item highlighted, the keys, and the skull, hint and menu buttons.
#pragma once

#include <cstdint>

#include "cave/cave_world.h"
#include "cave/game_state.h"

struct LevelInfo;

// How the screen being drawn shows the bar.
struct StatusBarLook {
  bool onlyChanges;  // the playing screen: between full redraws only what changed is drawn again
  bool numbers;      // the ten numbers show (the world map and the screens of a running cave)
  bool gameTotals;   // the whole game's score and lives even in the first world (the world map)
  // The world map: the cave under the hero, whose opening numbers the bar shows (its time, the
  // diamonds it asks for, nothing carried) in place of the last cave played. nullptr elsewhere.
  const LevelInfo* levelAhead;
};

// Draws the bar into the current target. The whole bar is repainted on a full redraw (FullRedraw
// set, a turn running, or a look that does not ask for only the changes); otherwise only the
// numbers and the selection that changed since the last drawing.
void DrawStatusBar(const CaveWorld& world, const Campaign& campaign, StatusBarLook look);

// What a touch on the bar hit. The three inventory icons are numbered as the world's selectedItem
// numbers their items; None is anywhere else in the bar.
enum class StatusBarHit : uint8_t { None = 0, Bomb = 1, Hammer = 2, Boot = 3, Menu, Skull, Hint };

// The part of the bar under a touch outside the playfield square, in logical screen coordinates.
StatusBarHit StatusBarHitAt(int x, int y);
