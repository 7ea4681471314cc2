/*
 * Reads the picture inventory text into entries and looks entries up by image and orientation.
 * LoadInventory parses each line that is neither blank nor a comment with ParseLine, and fails on
 * a bad line or on a second listing of an image in the same orientation. Once the file is read, it
 * walks every image number to require each one, twice for twin images (portrait and landscape).
 * Find is a linear scan, used for the duplicate check during loading and by callers afterwards.
 */
#include "inventory.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#include "data/pack.h"

const InventoryEntry* Inventory::Find(int image, bool landscape) const {
  // Twin images are stored under 'P' or 'L'; every other image is stored under '-', so the
  // orientation flag is ignored for them.
  char wanted = image < kPackTwinImages ? (landscape ? 'L' : 'P') : '-';
  for (const InventoryEntry& entry : entries) {
    if (entry.image == image && entry.version == wanted) return &entry;
  }
  return nullptr;
}

namespace {

// "12  P  240x80  plain GIF  StatusBar  what it shows | where"
bool ParseLine(const std::string& line, InventoryEntry& entry) {
  char key[16] = {};
  char format[16] = {};
  char name[64] = {};
  int consumed = 0;
  // %n stores how many characters the seven fields and the whitespace after them used, so the rest
  // of the line can become `shows`. %n does not count toward the 7 that sscanf must return.
  if (std::sscanf(line.c_str(), "%d %c %dx%d %15s %15s %63s %n", &entry.image, &entry.version, &entry.width,
                  &entry.height, key, format, name, &consumed) != 7) {
    return false;
  }
  entry.name = name;
  if (std::strcmp(key, "key") == 0) {
    entry.keyed = true;
  } else if (std::strcmp(key, "plain") != 0) {
    return false;
  }
  if (std::strcmp(format, "GIF") == 0) {
    entry.format = PictureFormat::Gif;
  } else if (std::strcmp(format, "JPEG") == 0) {
    entry.format = PictureFormat::Jpeg;
  } else {
    return false;
  }
  // For "12  P  240x80  plain GIF  StatusBar  what it shows | where", consumed points at the 'w',
  // so shows becomes "what it shows | where".
  entry.shows = line.substr(static_cast<size_t>(consumed));
  bool twin = entry.image < kPackTwinImages;
  bool versionFits = twin ? (entry.version == 'P' || entry.version == 'L') : entry.version == '-';
  // Besides ranges and sizes of at most 4096, a keyed entry in JPEG is refused, as is a line with
  // nothing after the name.
  return entry.image >= 0 && entry.image < kImageCount && versionFits && entry.width > 0 &&
         entry.height > 0 && entry.width <= 4096 && entry.height <= 4096 && !entry.shows.empty() &&
         !(entry.keyed && entry.format == PictureFormat::Jpeg);
}

}  // namespace

bool LoadInventory(const std::string& path, Inventory& inventory, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = "cannot read " + path;
    return false;
  }
  // Old entries are dropped so the checks below see only this file; on failure the inventory is
  // left holding the lines read so far.
  inventory.entries.clear();
  std::string line;
  int lineNumber = 0;
  while (std::getline(file, line)) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    InventoryEntry entry;
    if (!ParseLine(line, entry)) {
      error = path + ":" + std::to_string(lineNumber) + ": malformed line";
      return false;
    }
    bool landscape = entry.version == 'L';
    // Find scans only the entries already pushed, so this catches the second listing of an image
    // and orientation.
    if (inventory.Find(entry.image, landscape) != nullptr) {
      error = path + ":" + std::to_string(lineNumber) + ": image " + std::to_string(entry.image) + " listed twice";
      return false;
    }
    inventory.entries.push_back(std::move(entry));
  }
  // Every image must appear: for example, twin image 3 needs both a 'P' and an 'L' line, while
  // image 600 needs one '-' line.
  for (int image = 0; image < kImageCount; ++image) {
    for (int version = 0; version < (image < kPackTwinImages ? 2 : 1); ++version) {
      if (inventory.Find(image, version == 1) == nullptr) {
        error = path + ": image " + std::to_string(image) + " is missing";
        return false;
      }
    }
  }
  return true;
}
