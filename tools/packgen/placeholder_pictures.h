// Generated stand-in pictures: a colour per picture group, stripes and the image number, so a
// misplaced picture is easy to spot on screen.
#pragma once

#include <cstdint>
#include <vector>

// The complete GIF or JPEG file of image `image`; empty when encoding failed.
std::vector<uint8_t> MakePlaceholderPicture(int image, bool landscape);
