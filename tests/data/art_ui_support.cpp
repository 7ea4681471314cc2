/*
 * Reads the picture inventory text and decodes every picture of the built pack once, keeping the
 * surfaces for the whole test run. BuiltPackPictures points the program directory at the build
 * tree, reads pack entries in order until one fails, then puts the saved directory back.
 * PackPicture turns an image and orientation into an entry through PackEntryOfImage and indexes
 * that cache. ColourAt and IsKey read one RGB 565 pixel straight from a surface row.
 */
#include "art_ui_support.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "data/image.h"
#include "data/pack.h"

std::vector<ArtInventoryLine> ReadArtInventory() {
  std::vector<ArtInventoryLine> lines;
  std::ifstream file(DELVERS_SOURCE_DIR "assets/inventory.txt");
  std::string text;
  while (std::getline(file, text)) {
    if (text.empty() || text[0] == '#') continue;
    ArtInventoryLine line;
    char key[16] = {}, format[16] = {};
    // Only lines with all six fields count, such as 4 L 27x26 key GIF; %15s keeps each word within
    // its 16-byte buffer.
    if (std::sscanf(text.c_str(), "%d %c %dx%d %15s %15s", &line.image, &line.version, &line.width, &line.height,
                    key, format) != 6) {
      continue;
    }
    line.keyed = std::string(key) == "key";
    line.jpeg = std::string(format) == "JPEG";
    lines.push_back(line);
  }
  return lines;
}

namespace {

// Owns the decoded pictures for the whole test run and frees them at exit.
struct PackPictures {
  std::vector<Surface*> surfaces;
  ~PackPictures() {
    for (Surface* surface : surfaces) FreeSurface(surface);
  }
};

}  // namespace

const std::vector<Surface*>& BuiltPackPictures() {
  static PackPictures owned;
  static bool loaded = false;
  std::vector<Surface*>& pictures = owned.surfaces;
  if (loaded) return pictures;
  // Set before loading, so a pack that fails to open leaves an empty list that is not tried again.
  loaded = true;
  std::string saved = ProgramDir();
  PackClose();
  SetProgramDir(DELVERS_BUILD_DIR);
  if (PackOpen()) {
    std::unique_ptr<uint8_t[]> data;
    uint32_t size = 0;
    for (int entry = 0; entry < kPackPictures.count && PackRead(kPackPictures, entry, data, size); ++entry) {
      pictures.push_back(DecodeImage(data.get(), size));
    }
  }
  PackClose();
  SetProgramDir(saved.c_str());
  return pictures;
}

const Surface* PackPicture(int image, bool landscape) {
  const std::vector<Surface*>& pictures = BuiltPackPictures();
  size_t entry = size_t(PackEntryOfImage(image, landscape ? 3 : 0));
  return entry < pictures.size() ? pictures[entry] : nullptr;
}

Rgb8 ColourAt(const Surface* surface, int x, int y) {
  Pixel p = SurfaceRow(surface, y)[x];
  // 0xF800 gives 31 << 3 = 248 red and zero green and blue.
  return {(p >> 11) << 3, ((p >> 5) & 63) << 2, (p & 31) << 3};
}

bool IsKey(const Surface* surface, int x, int y) { return SurfaceRow(surface, y)[x] == kMagentaKey; }
