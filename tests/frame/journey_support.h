// Shared pieces of the journey tests: the built program played headless from its first screen,
// with scripts that read like the player's path.
#pragma once

#include <cstdint>
#include <string>

#include "game_run.h"

// The journeys run in both orientations: the menu screens look the same, the status bar moves
// from the bottom to the right.
enum class Orientation { Portrait, Landscape };
const char* NameOf(Orientation orientation);

// The next start in the directory shows the game in that orientation.
void ChooseOrientation(const ScratchDir& dir, Orientation orientation);

// Where the journeys keep their screenshots for a look: <build>/journey_shots/.
std::string JourneyShotDir();

// Prepares a script for a run: "SHOTS/" becomes the screenshot folder, every screenshot name
// "X.png" becomes "X_portrait.png" or "X_landscape.png", and "MENU_BUTTON" the position of the
// status bar's menu button.
std::string ForOrientation(std::string script, Orientation orientation);

// A level table of 120 rows of a small filler cave, with row `row` replaced by `rowText`
// (the numbers line, the name, the hint and the map rows, each ending in CR LF).
std::string LevelTableWithRow(int row, const std::string& rowText);

// Writes the built data pack with its level table replaced by `levelTable` to `packPath`.
bool BuildPackWithLevels(const std::string& levelTable, const std::string& packPath);

// From the program's start to the world map with Tobin and the name he gets, standing on
// level 20: title, new game, hero (Ok), name (Ok), the introduction.
extern const char* const kStartToMap;
// From the map, once its view settled, into level 20's cave through its hint.
extern const char* const kMapIntoLevel20;
// The title menu, then Settings and its Ok, which writes every store; back on the title menu.
extern const char* const kTitleSettingsOk;
// From the map: the in-game menu, Save Game, slot 2 (what follows depends on the save).
extern const char* const kMapSaveIntoSlot2;

// A field of a state dump, or "(missing)".
std::string DumpField(const std::string& dump, const char* name);
// Width and height from a PNG's header chunk (0 when it has none).
void PngSize(const std::string& png, uint32_t& width, uint32_t& height);
// The same two ways by keys alone: Return on each screen's default, and on the hero's level.
extern const char* const kStartToMapByKeys;
extern const char* const kMapIntoLevel20ByKeys;
