// Shared pieces of the journey tests: the built program played headless from its first screen,
// with scripts that read like the player's path.
#pragma once

#include <string>

#include "game_run.h"

// Where the journeys keep their screenshots for a look: <build>/journey_shots/.
std::string JourneyShotDir();

// Replaces every "SHOTS/" in the script with the screenshot folder.
std::string WithShotDir(std::string script);

// A level table of 120 rows of a small filler cave, with row `row` replaced by `rowText`
// (the numbers line, the name, the hint and the map rows, each ending in CR LF).
std::string LevelTableWithRow(int row, const std::string& rowText);

// Builds a data pack from the game's assets with the given level table into `packPath`.
bool BuildPackWithLevels(const ScratchDir& work, const std::string& levelTable, const std::string& packPath);

// The next start shows the game in landscape.
void ChooseLandscape(const ScratchDir& dir);

// From the program's start to the world map with Tobin and the name he gets, standing on
// level 20: title, new game, hero (Ok), name (Ok), the introduction.
extern const char* const kStartToMap;
// From the map, once its view settled, into level 20's cave through its hint.
extern const char* const kMapIntoLevel20;
