// The window's place between runs: its scale, fullscreen and position, kept in window.cfg
// beside the other stored files as plain "name value" lines and replaced atomically. The file
// is the desktop's own addition; the game's record files do not know it.
#pragma once

#include <cstddef>
#include <string>

#include "kit/kit.h"

constexpr const char* kWindowFileName = "window.cfg";

// The values of the lines of `text` (size bytes, no terminator needed). A line with an unknown
// name, a value out of range or anything after the value is left out; the position counts only
// when both x and y are given.
KitWindowPlace ParseWindowPlace(const char* text, size_t size);
std::string FormatWindowPlace(const KitWindowPlace& place);

// False when there is no readable file (the place then stays as it was).
bool LoadWindowPlace(KitWindowPlace& place);
bool SaveWindowPlace(const KitWindowPlace& place);
