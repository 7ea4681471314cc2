#include "cave_art_parts.h"
namespace cave_art {
bool DrawHeroPicture(int hero, int index, const std::string& assetsDir, Picture& out) {
  (void)hero; (void)index; (void)assetsDir; (void)out;
  return false;
}
}
