// packgen: builds the data pack PACK0.DAT.
//   packgen --out FILE [--assets DIR] [--levels FILE] [--contact-sheet FILE.png]
//   packgen --contact-sheet FILE.png --pack FILE [--assets DIR]
//   packgen --show IMAGE[L] FILE.png [--zoom N]: one picture, drawn and enlarged, for a close look
//   packgen --icons DIR --icon-name NAME [--assets DIR]: the desktop icons, DIR/<N>x<N>/apps/NAME.png
// --levels takes the level table text from FILE in place of the caves of <assets>/levels.
// --contact-sheet draws every picture of the pack (the one just built, or --pack) into a PNG.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "art.h"
#include "contact_sheet.h"
#include "data/pack.h"
#include "data/pack_writer.h"
#include "encode.h"
#include "icons.h"
#include "inventory.h"
#include "data/level_table.h"
#include "levels.h"
#include "music.h"
#include "placeholder_pictures.h"
#include "sound_effects.h"
#include "ui_families.h"

#ifndef PACKGEN_DEFAULT_ASSETS
// The default assets folder when the build does not define one; --assets overrides it.
#define PACKGEN_DEFAULT_ASSETS "assets"
#endif

namespace {

// Command-line values, each pointing into argv or at a literal default; null means the option was
// not given. zoom stays text until used, when it is read with atoi and raised to at least 1.
struct Options {
  const char* out = nullptr;
  const char* assets = PACKGEN_DEFAULT_ASSETS;
  const char* levels = nullptr;
  const char* contactSheet = nullptr;
  const char* pack = nullptr;
  const char* show = nullptr;
  const char* zoom = "1";
  const char* showPng = nullptr;
  const char* icons = nullptr;
  const char* iconName = "delvers";
};

// Every option takes the next argument as its value, except --show, which takes two (the image and
// the PNG path). An unknown flag, or a flag at the end with no value, fails. --out is required
// unless the run only draws: a contact sheet of an existing --pack, a --show, or --icons.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    const char** target = nullptr;
    if (std::strcmp(argv[i], "--out") == 0) target = &options.out;
    if (std::strcmp(argv[i], "--assets") == 0) target = &options.assets;
    if (std::strcmp(argv[i], "--levels") == 0) target = &options.levels;
    if (std::strcmp(argv[i], "--contact-sheet") == 0) target = &options.contactSheet;
    if (std::strcmp(argv[i], "--pack") == 0) target = &options.pack;
    if (std::strcmp(argv[i], "--zoom") == 0) target = &options.zoom;
    if (std::strcmp(argv[i], "--icons") == 0) target = &options.icons;
    if (std::strcmp(argv[i], "--icon-name") == 0) target = &options.iconName;
    // With fewer than two arguments after it, --show is not taken here, and since target stays
    // null it reaches the error below.
    if (std::strcmp(argv[i], "--show") == 0 && i + 2 < argc) {
      options.show = argv[i + 1];
      options.showPng = argv[i + 2];
      i += 2;
      continue;
    }
    if (target == nullptr || value == nullptr) {
      std::fprintf(stderr, "packgen: unknown or incomplete option '%s'\n", argv[i]);
      return false;
    }
    *target = value;
    ++i;
  }
  // A --contact-sheet without --pack draws the pack being built, so it still needs --out.
  bool sheetOnly = (options.contactSheet != nullptr && options.pack != nullptr) || options.show != nullptr ||
                   options.icons != nullptr;
  if (options.out == nullptr && !sheetOnly) {
    std::fprintf(stderr, "packgen: --out FILE (or --contact-sheet PNG --pack FILE) is required\n");
    return false;
  }
  return true;
}

// Appends the file to `bytes` in 64 KiB chunks and keeps anything already there; false when the
// file cannot be opened or a read fails.
bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  uint8_t chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof(chunk), file)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  bool ok = std::ferror(file) == 0;
  std::fclose(file);
  return ok;
}

// Looks for exact matches with kKeyMagenta anywhere in the picture.
bool HasKeyColour(const Picture& picture) {
  for (Rgb c : picture.pixels) {
    if (c == kKeyMagenta) return true;
  }
  return false;
}

// Images 10 to 562 are cave art and all others are interface art. A picture that neither family
// draws gets a placeholder of the inventory's size and keying, so `picture` is always filled. The
// return value says only whether real art drew it.
bool DrawPicture(int image, bool landscape, const InventoryEntry& entry, const std::string& assets, Picture& picture) {
  bool drawn = image >= 10 && image <= 562 ? DrawCaveArt(image, assets, picture)
                                           : DrawInterfaceArt(image, landscape, assets, picture);
  if (!drawn) DrawPlaceholderPicture(image, entry.width, entry.height, entry.keyed, picture);
  return drawn;
}

// Draws one picture, checks it against its inventory line and encodes it.
bool MakePicture(int image, bool landscape, const Inventory& inventory, const std::string& assets,
                 std::vector<uint8_t>& bytes) {
  // This relies on LoadInventory having required every image and orientation, so Find returns an
  // entry here.
  const InventoryEntry* entry = inventory.Find(image, landscape);
  Picture picture;
  DrawPicture(image, landscape, *entry, assets, picture);
  const char* version = image < kPackTwinImages ? (landscape ? " (landscape)" : " (portrait)") : "";
  // The size must match the inventory line exactly, and the buffer must hold width times height
  // pixels; a 240x80 picture, for example, needs 19200.
  if (picture.width != entry->width || picture.height != entry->height ||
      picture.pixels.size() != size_t(picture.width) * size_t(picture.height)) {
    std::fprintf(stderr, "packgen: picture %d%s is %dx%d, the inventory says %dx%d\n", image, version,
                 picture.width, picture.height, entry->width, entry->height);
    return false;
  }
  // Only keyed entries may contain the key colour.
  if (!entry->keyed && HasKeyColour(picture)) {
    std::fprintf(stderr, "packgen: picture %d%s is not keyed but holds the key colour\n", image, version);
    return false;
  }
  bytes = EncodePicture(picture, entry->format);
  if (bytes.empty()) {
    std::fprintf(stderr, "packgen: could not encode picture %d%s\n", image, version);
    return false;
  }
  return true;
}

// Appends pictures in pack order (each image in turn, portrait before landscape for twin images)
// and stops at the first picture that fails.
bool AddPictures(const Inventory& inventory, const std::string& assets, std::vector<std::vector<uint8_t>>& entries) {
  for (int image = 0; image < kImageCount; ++image) {
    for (int version = 0; version < (image < kPackTwinImages ? 2 : 1); ++version) {
      entries.emplace_back();
      if (!MakePicture(image, version == 1, inventory, assets, entries.back())) return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
  std::string assets = options.assets;
  // Adds a trailing slash so that assets + "inventory.txt" forms a path; an empty --assets stays
  // empty and names the current folder.
  if (!assets.empty() && assets.back() != '/') assets += '/';

  Inventory inventory;
  std::string error;
  // The inventory is loaded before any mode runs, so --show and --icons also fail on a bad
  // inventory.
  if (!LoadInventory(assets + "inventory.txt", inventory, error)) {
    std::fprintf(stderr, "packgen: %s\n", error.c_str());
    return 1;
  }

  if (options.icons != nullptr) return WriteIcons(assets, options.icons, options.iconName) ? 0 : 1;
  // A --show value that does not start with a digit names a preview for DrawPreview instead of an
  // image number; the preview is written unkeyed.
  if (options.show != nullptr && (options.show[0] < '0' || options.show[0] > '9')) {
    Picture preview;
    if (!ui_art::DrawPreview(options.show, assets, preview)) return 2;
    return WritePicturePng(preview, false, std::max(std::atoi(options.zoom), 1), options.showPng) ? 0 : 1;
  }
  if (options.show != nullptr) {
    // "5L" gives image 5 in landscape and "5" gives portrait; atoi stops at the 'L'. An image the
    // inventory lacks exits with 2.
    int image = std::atoi(options.show);
    bool landscape = std::strchr(options.show, 'L') != nullptr;
    const InventoryEntry* entry = inventory.Find(image, landscape);
    Picture picture;
    if (entry == nullptr) return 2;
    DrawPicture(image, landscape, *entry, assets, picture);
    return WritePicturePng(picture, entry->keyed, std::max(std::atoi(options.zoom), 1), options.showPng) ? 0 : 1;
  }

  if (options.out != nullptr) {
    // The caves first: a table the game would refuse stops the build before anything is drawn.
    std::vector<uint8_t> levels;
    if (options.levels != nullptr) {
      if (!ReadWholeFile(options.levels, levels)) {
        std::fprintf(stderr, "packgen: cannot read level table '%s'\n", options.levels);
        return 1;
      }
      std::vector<char> copy(levels.begin(), levels.end());
      // ParseLevelTable takes a writable buffer, so it gets a copy and `levels` goes into the pack
      // as read.
      bool usable = ParseLevelTable(copy.data(), static_cast<uint32_t>(copy.size()));
      ParseLevelTable(nullptr, 0);
      if (!usable) {
        std::fprintf(stderr, "packgen: '%s' is no level table the game can read\n", options.levels);
        return 1;
      }
    } else {
      std::string text;
      if (!BuildLevelTable(assets, text)) return 1;
      levels.assign(text.begin(), text.end());
    }
    std::vector<std::vector<uint8_t>> entries;
    if (!AddPictures(inventory, assets, entries)) return 1;
    // After the pictures the pack holds the sound effects, then the music tracks, and finally the
    // level table; the count check below catches a total that differs from kPackEntryCount.
    for (int sound = 0; sound < kPackSounds.count; ++sound) entries.push_back(MakeSoundEffect(sound));
    for (int track = 0; track < kPackMusic.count; ++track) {
      entries.push_back(MakeMusicTrack(track, assets.c_str()));
      if (entries.back().empty()) return 1;
    }

    entries.push_back(std::move(levels));

    // Entries are written by position, so a wrong count would shift every entry after the
    // mismatch.
    if (entries.size() != size_t(kPackEntryCount)) {
      std::fprintf(stderr, "packgen: built %zu entries, expected %d\n", entries.size(), kPackEntryCount);
      return 1;
    }
    if (!WritePack(options.out, entries)) {
      std::fprintf(stderr, "packgen: cannot write '%s'\n", options.out);
      return 1;
    }
  }

  if (options.contactSheet != nullptr) {
    // The sheet is drawn from the file on disk: --pack when given, otherwise the pack just written
    // to --out.
    const char* pack = options.pack != nullptr ? options.pack : options.out;
    if (!WriteContactSheet(pack, inventory, options.contactSheet, error)) {
      std::fprintf(stderr, "packgen: contact sheet: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
