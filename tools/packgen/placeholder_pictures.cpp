/*
 * Fills a picture with diagonal stripes tinted by its image number, inside a 2-pixel margin when
 * keyed.
 */
#include "placeholder_pictures.h"

void DrawPlaceholderPicture(int image, int width, int height, bool keyed, Picture& out) {
  out.Resize(width, height, kKeyMagenta);
  // Each channel is 90 plus a value below 160, so at most 249; image 1 gives 127, 161, 103.
  Rgb light{uint8_t(90 + image * 37 % 160), uint8_t(90 + image * 71 % 160), uint8_t(90 + image * 13 % 160)};
  Rgb dark{uint8_t(light.r / 2), uint8_t(light.g / 2), uint8_t(light.b / 2)};
  int margin = keyed && width > 4 && height > 4 ? 2 : 0;
  for (int y = margin; y < height - margin; ++y) {
    for (int x = margin; x < width - margin; ++x) out.At(x, y) = (x + y) / 4 % 2 ? light : dark;
  }
}
