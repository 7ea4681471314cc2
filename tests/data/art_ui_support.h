// The built pack's pictures decoded by the game's own decoder, and the picture inventory the
// pack builder checks them against, for the art tests.
#pragma once

#include <string>
#include <vector>

#include "kit/kit.h"

struct ArtInventoryLine {
  int image = -1;
  char version = '-';  // 'P', 'L' or '-'
  int width = 0;
  int height = 0;
  bool keyed = false;
  bool jpeg = false;
};

// assets/inventory.txt of the source tree; empty when it cannot be read.
std::vector<ArtInventoryLine> ReadArtInventory();

// Every picture of the built PACK0.DAT, decoded with DecodeImage: index 2i and 2i + 1 for the
// portrait and landscape versions of images 0 to 9, image + 10 for the others (the entry order).
// Pictures that do not decode are null.
const std::vector<Surface*>& BuiltPackPictures();
const Surface* PackPicture(int image, bool landscape = false);

// RGB 565 split back into 8-bit channels (low bits zero).
struct Rgb8 {
  int r, g, b;
};
Rgb8 ColourAt(const Surface* surface, int x, int y);
bool IsKey(const Surface* surface, int x, int y);
