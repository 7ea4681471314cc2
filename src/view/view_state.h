// What every drawing reads: the pictures of the game, the snapshot of the turning cave, the
// orientation in force and the full-redraw request.
#pragma once

#include <cstdint>

#include "data/pictures.h"
#include "kit/kit.h"

extern Surface* Images[kImageCount];  // every picture of the game, loaded at start-up; kPicture* name them
extern Surface* EffectSurface;        // 240 x 240 snapshot of the turning cave
extern int32_t Landscape;             // 0 portrait, 3 landscape; turns when the settings are left
extern int32_t FullRedraw;            // the next drawing repaints everything
