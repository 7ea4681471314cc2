// The level table of the pack, assembled from the cave sources under the assets folder.
#pragma once

#include <string>

// Reads <assets>/levels/*.txt, checks every cave and writes the table text into `text`. Prints
// each fault to stderr and returns false when there is any.
bool BuildLevelTable(const std::string& assetsDir, std::string& text);
