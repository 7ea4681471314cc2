// The playing screen's answers to its status bar, for the buttons' taps and their keys alike.
#pragma once

void PressMenuButton();   // the in-game menu
void PressSkullButton();  // asks before the hero is given up; refused while the cave turns
void PressHintButton();   // the cave's hint

// The skull's question was opened (again): no give-up is waiting.
void ForgetGiveUp();
// The question's Ok: back on the playing screen the hero is given up (a life forfeited outside
// the practice world).
void GiveUpOnReturn();
// The playing screen's first frame carries out a give-up the question confirmed.
void CarryOutGiveUp();

// A tap outside the playfield square: a button acts, the icon of a held item selects it, and
// anywhere else in the bar (an icon whose count is 0 included) deselects the item.
void TapStatusBar(int x, int y);
