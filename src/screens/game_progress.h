// Whether the running game holds progress that no save slot holds yet, and which slot it was last
// loaded from or saved to: leaving the game with such progress asks first.
#pragma once

#include <cstdint>

// The slot the running game was last loaded from or saved to; -1 for a new game.
extern int32_t LastUsedSlot;

// The game as it stands is kept: a new game (slot -1), a load from the slot or a save into it.
void MarkGameKept(int slot);
// A game is played (from the world map on, until the title menu or game over) and something a
// save would keep changed since it was last kept: a cave won or opened, a life, the score.
bool GameHasUnkeptProgress();
// Saves the running game into slot 0 to 7: stored with all the player's files, its score offered
// to the high scores, marked kept, and "Game saved" shown. False when it could not be written
// (the store's notice says why) or the slot does not exist.
bool SaveGameInto(int slot);
// The machine tells every screen it enters: the map starts the game's play, the title menu and
// game over end it.
void NoteScreenEntered(int32_t screen);
