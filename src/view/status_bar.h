// The status bar beside the playfield: below it in portrait (240 x 80 at (0, 240)), right of it
// in landscape (80 x 240 at (240, 0)). Score, lives, time, diamonds, the inventory with the
// selected item highlighted, the keys, and the skull, hint and menu buttons.
#pragma once

// Draws the bar into the current target. The whole bar is repainted on a full redraw (FullRedraw
// set, a turn running, or any screen but the playing screen); otherwise only the numbers and the
// selection that changed since the last drawing.
void DrawStatusBar();

// A stylus touch on the playing screen outside the playfield square, in logical screen
// coordinates: the menu, skull and hint buttons, or an inventory icon; anywhere else in the bar
// (an icon whose count is 0 included) deselects the item.
void StatusBarTap(int x, int y);

// The three buttons' actions, for their keys as well as their taps: the in-game menu, the skull
// (the hero is lost, a life forfeited; refused while the cave turns) and the hint.
void PressMenuButton();
void PressSkullButton();
void PressHintButton();
