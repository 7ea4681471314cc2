// Cave art: the five tile sets, every element and creature, and both heroes (images 10 to 562).
#include <string>

#include "art.h"
#include "cave_art_parts.h"

namespace {

// Five tile sets of 28 pictures fill images 10 to 149, just below kFirstSprite; each hero's 128
// pictures start at that hero's first number.
constexpr int kFirstTileSet = 10;
constexpr int kTileSetPictures = 28;
constexpr int kFirstSprite = 150;
constexpr int kTobinFirst = 216;
constexpr int kJuniperFirst = 388;
constexpr int kHeroPictures = 128;
constexpr int kLastCavePicture = 562;

}  // namespace

bool DrawCaveArt(int image, const std::string& assetsDir, Picture& out) {
  using namespace cave_art;
  if (image < kFirstTileSet || image > kLastCavePicture) return false;
  // Images below 150 are tile-set pictures: image 67 gives offset 57, which is set 2, picture 1.
  if (image < kFirstSprite) {
    int offset = image - kFirstTileSet;
    return DrawTileSetPicture(offset / kTileSetPictures, offset % kTileSetPictures, out);
  }
  if (image >= kTobinFirst && image < kTobinFirst + kHeroPictures)
    return DrawHeroPicture(0, image - kTobinFirst, assetsDir, out);
  if (image >= kJuniperFirst && image < kJuniperFirst + kHeroPictures)
    return DrawHeroPicture(1, image - kJuniperFirst, assetsDir, out);
  // The numbers around and after the two hero ranges go to the element table, which returns false
  // for any image it does not list.
  return DrawElementPicture(image, assetsDir, out);
}
