#include "cave_art_parts.h"
namespace cave_art {
bool DrawElementPicture(int image, const std::string& assetsDir, Picture& out) {
  (void)image; (void)assetsDir; (void)out;
  return false;
}
}
