// The contact sheet: every picture of a built pack, decoded by the game's own decoder and
// labelled with its image number, in one PNG for reviewing the art at a glance.
#pragma once

#include <string>

#include "inventory.h"

// Magenta of keyed pictures shows as a grey checkerboard. False (with `error`) when the pack
// cannot be read, a picture does not decode or the PNG cannot be written.
bool WriteContactSheet(const char* packPath, const Inventory& inventory, const char* pngPath, std::string& error);
