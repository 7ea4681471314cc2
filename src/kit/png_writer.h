#pragma once

#include "kit/kit.h"

// Writes the surface as an 8-bit RGB PNG; false when the file cannot be written.
bool WritePng(const char* path, const Surface& surface);
