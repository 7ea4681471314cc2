// The per-frame bodies of the three cave screens (playing, hero lost, cave won), run by the
// screen state machine before it draws. first: the screen has just been entered.
#pragma once

#include "cave/tick.h"

void CavePlayFrame(bool first);
void HeroLostFrame(bool first);
void CaveWonFrame(bool first);

// A sound the screens play, remembered in the cave's sound trail as the cave's own are.
void PlayTrailedSound(int id);

// The playing screen's input for a tick: the held direction and the stylus steer, then the one
// command waiting is taken (off the playing screen it is dropped).
TickInput TakeTickInput();

// What the cave reported, turned into sounds, screen switches and camera moves.
void ApplyCaveEvents(const TickEvents& events);

// The cave's start as the screens make it: the cave itself, then the view fitted to it, the
// input cleared, and for a restart the map standing at the level; the cave's generator starts
// from the menus' one. False when the level could not be started (nothing else changes then).
bool BeginCave(bool restart);

// The playing screen's state as a fresh cave expects it: on the playing screen, no fade, every
// key and the stylus released, the tick clock started again.
void ResetCaveScreens();
// A fresh play state and the cave of table row `row` started on it, as a new game would (the
// editor's test play).
void BeginCaveOfRow(int row, unsigned seed);

// A turn still running when the playing screen is left ends at once, the view turned with it.
void EndTurnOnLeaving();
