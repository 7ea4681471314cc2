// A data pack for the save and settings journeys: the game's pictures and sounds with a level
// table whose level 20 is a small cave for both heroes (table rows 20 and 40), so a scripted
// route wins it: right three times (bomb, hammer, the diamond that opens the exit), then down.
#pragma once

#include <string>

#include "game_run.h"

// Builds the pack once per test program; false when packgen failed.
bool CopyTestCavePack(const ScratchDir& dir);

// Replaces every "SHOTS/" in a script with <build>/journey_shots/, made if missing.
std::string ShotsIntoBuildDir(std::string script);

// The route through the test cave from the hero's start to the exit.
extern const char* const kTestCaveRoute;

// The fields of a state dump that a saved game keeps (read them with DumpField).
extern const char* const kSavedGameFields[10];
