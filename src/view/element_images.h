// Which picture shows each element code: Images[ElementImage[code] + frame], with the number of
// frames its animation has. The playfield and the element pictures inside texts read these.
#pragma once

#include <cstdint>

#include "cave/cave_world.h"

constexpr int kElementImageCount = 58;  // element codes 0 to 57

extern int32_t ElementImage[kElementImageCount];
extern int32_t ElementFrames[kElementImageCount];

// The first of the 28 pictures of tile set 0 to 4: background, dirt, dirt rim, falling block,
// boulder, wall, six steel wall pieces, then the two creatures' four animations.
int32_t TileSetBase(int tileSet);

// Points the tile-set elements at tileSet (0 to 4; anything else reads as 0) and the hero at
// its picture sequence (hero 1 Juniper, anything else Tobin).
void SetElementTileSet(int tileSet, int hero);

// Runs at the end of every cave start: the cave's tile set and the game's hero.
void PointElementImagesAtCave(const CaveWorld& world, int hero);
