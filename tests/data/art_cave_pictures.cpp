/*
 * Decodes the cave pictures of the built data pack once and hands them out by image number. The
 * loader points the program directory at the build directory, reads each picture, then closes the
 * pack and restores the saved directory.
 */
#include "data/art_cave_pictures.h"

#include <memory>
#include <string>
#include <vector>

#include "data/pack.h"

namespace {

std::vector<SurfacePtr> LoadCavePictures() {
  std::vector<SurfacePtr> pictures(kLastCavePicture + 1);
  std::string saved = ProgramDir();
  PackClose();
  SetProgramDir(DELVERS_BUILD_DIR);
  if (PackOpen()) {
    std::unique_ptr<uint8_t[]> data;
    uint32_t size = 0;
    for (int image = kFirstCavePicture; image <= kLastCavePicture; ++image) {
      // A failed read ends the loop, so this picture and every later one stay null.
      if (!PackRead(kPackPictures, PackEntryOfImage(image, 0), data, size)) break;
      pictures[size_t(image)] = DecodeImageBytes(std::vector<uint8_t>(data.get(), data.get() + size));
    }
  }
  PackClose();
  SetProgramDir(saved.c_str());
  return pictures;
}

}  // namespace

const Surface* BuiltCavePicture(int image) {
  // Loaded on the first call only; slots below kFirstCavePicture stay empty.
  static const std::vector<SurfacePtr> pictures = LoadCavePictures();
  if (image < kFirstCavePicture || image > kLastCavePicture) return nullptr;
  return pictures[size_t(image)].get();
}
