// The inventory of the data pack's pictures (assets/inventory.txt): size, colour key and file
// format of every picture, one line each, so the builder can refuse a picture drawn wrong.
#pragma once

#include <string>
#include <vector>

enum class PictureFormat { Gif, Jpeg };

struct InventoryEntry {
  int image = -1;
  char version = '-';  // 'P' portrait, 'L' landscape (images 0 to 9), '-' the single version
  int width = 0;
  int height = 0;
  bool keyed = false;  // drawn with the magenta colour key
  PictureFormat format = PictureFormat::Gif;
  std::string name;    // the code's name for it, "-" for none
  std::string shows;   // what the picture shows, and where the game draws it
};

struct Inventory {
  std::vector<InventoryEntry> entries;
  // The entry of image `image` in the given orientation; nullptr when the inventory lacks it.
  const InventoryEntry* Find(int image, bool landscape) const;
};

// Reads and checks the inventory: every image 0 to 656 once (0 to 9 once per orientation),
// sizes positive, keyed pictures in GIF. On failure `error` says which line is wrong.
bool LoadInventory(const std::string& path, Inventory& inventory, std::string& error);
