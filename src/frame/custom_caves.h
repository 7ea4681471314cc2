// Caves of the player's own: `delvers --caves FILE` plays the caves of FILE, written in the same
// source format as the built-in ones, each in place of the built-in cave of its row.
#pragma once

#include <string>

#include "cave/cave_source.h"

// Reads FILE and checks every rule of each cave; a cave that comes with a solution must be won by
// it. Prints one line per fault on stderr and returns false when there is any.
bool LoadCustomCaves(const char* path);

// Once the built-in level table is parsed: the loaded caves take the places of their rows.
void SpliceCustomCaves();

// The set being played: empty for the built-in game, else its folder's name (the file's name
// with a hash of its path), so that each set keeps its own saves and scores through its edits.
const std::string& CustomCaveSetName();

// Before the set's folder is made: the folder an earlier version kept for this very text is taken
// over (see cave_set_folder.h).
void AdoptEarlierCaveSetFolder();
// Once the set's folder is there: the saved games forget the marks of the caves that changed.
void ForgetMarksOfChangedCustomCaves();

// The editor's test run: `cave` alone takes the place of its row in the level table (the
// built-in rows stay as they were parsed).
void UseEditedCave(const CaveSource& cave);
