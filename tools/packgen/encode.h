// Turns a drawn picture into the bytes of a GIF or JPEG file for the data pack.
#pragma once

#include <cstdint>
#include <vector>

#include "art.h"
#include "inventory.h"

// GIF: a palette of the picture's own colours (median cut when there are more than 256, the
// key colour always kept exact). JPEG: quality 90, no chroma subsampling. Empty on failure.
// The same picture always gives the same bytes.
std::vector<uint8_t> EncodePicture(const Picture& picture, PictureFormat format);

// Reduces a picture to at most `colours` colours (the key colour kept exact) with the GIF
// encoder's own median cut. Pictures cut from one another reduced first stay pixel-identical
// after encoding.
void LimitColours(Picture& picture, size_t colours);
