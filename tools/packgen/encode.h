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
