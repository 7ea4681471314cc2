// The game's icon for desktop menus and the task bar, drawn from the game's own art.
#pragma once

#include <string>

constexpr int kIconSizes[] = {32, 64, 128, 256};

// Writes <outDir>/<N>x<N>/apps/<name>.png for every size of kIconSizes, as an icon theme
// (hicolor) lays them out. False, with a line on stderr, when a file cannot be written.
bool WriteIcons(const std::string& assetsDir, const std::string& outDir, const std::string& name);
