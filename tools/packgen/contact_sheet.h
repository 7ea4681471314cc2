// The contact sheet: every picture of a built pack, decoded by the game's own decoder and
// labelled with its image number, in one PNG for reviewing the art at a glance.
#pragma once

#include <string>

#include "art.h"
#include "inventory.h"

// Magenta of keyed pictures shows as a grey checkerboard. False (with `error`) when the pack
// cannot be read, a picture does not decode or the PNG cannot be written.
bool WriteContactSheet(const char* packPath, const Inventory& inventory, const char* pngPath, std::string& error);

// One picture, enlarged `zoom` times (keyed pixels as a checkerboard), for a close look.
bool WritePicturePng(const Picture& picture, bool keyed, int zoom, const char* pngPath);

// The picture as it is, as an 8-bit PNG: RGB, or with `keyedTransparent` RGBA with the key
// magenta fully transparent.
bool WritePng(const char* path, const Picture& canvas, bool keyedTransparent);
