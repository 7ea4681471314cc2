// Cave art: the five tile sets, every element and creature, and both heroes (images 10 to 562).
#include <string>

#include "art.h"

bool DrawCaveArt(int image, const std::string& assetsDir, Picture& out) {
  (void)image;
  (void)assetsDir;
  (void)out;
  return false;
}
