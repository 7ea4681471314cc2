// The playing screen's answers to its status bar, for the buttons' taps and their keys alike.
#pragma once

void PressMenuButton();   // the in-game menu
void PressSkullButton();  // the hero is lost, a life forfeited; refused while the cave turns
void PressHintButton();   // the cave's hint

// A tap outside the playfield square: a button acts, the icon of a held item selects it, and
// anywhere else in the bar (an icon whose count is 0 included) deselects the item.
void TapStatusBar(int x, int y);
