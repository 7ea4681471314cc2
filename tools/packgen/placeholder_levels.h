// The built-in level table: 120 small generated caves, until the real caves come from the assets.
#pragma once

#include <string>

// The level table text: the row count, then per row the eleven numbers, name, hint and map,
// every line ending in CR LF.
std::string MakePlaceholderLevelTable();
