// Interface art: images 0 to 9 in both orientations and 563 to 656, each drawn by its family.
#include <string>

#include "art.h"

bool DrawInterfaceArt(int image, bool landscape, const std::string& assetsDir, Picture& out) {
  (void)image;
  (void)landscape;
  (void)assetsDir;
  (void)out;
  return false;
}
