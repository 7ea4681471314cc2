// Stand-in for a picture nobody draws yet: diagonal stripes in a colour of its image number,
// inside a magenta margin when the picture is keyed, so a missing picture is easy to spot.
#pragma once

#include "art.h"

void DrawPlaceholderPicture(int image, int width, int height, bool keyed, Picture& out);
