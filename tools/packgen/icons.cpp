#include "icons.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "art.h"
#include "contact_sheet.h"

namespace {

constexpr int kBaseSize = 32;
constexpr int kHeroImage = 216;  // Tobin standing idle, as on the hero selection
constexpr Rgb kOutline{28, 20, 14};

bool IsFigure(const Picture& picture, int x, int y) {
  return picture.Inside(x, y) && picture.At(x, y) != kKeyMagenta;
}

// Tobin alone at 32 x 32, centred on a clear square and outlined in dark brown so the figure
// stands out on light and dark panels alike. The art is pixel art, so every larger size is this
// one enlarged without smoothing.
bool DrawBaseIcon(const std::string& assetsDir, Picture& icon) {
  Picture hero;
  if (!DrawCaveArt(kHeroImage, assetsDir, hero)) return false;
  int left = hero.width, top = hero.height, right = -1, bottom = -1;
  for (int y = 0; y < hero.height; ++y) {
    for (int x = 0; x < hero.width; ++x) {
      if (!IsFigure(hero, x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0 || right - left + 3 > kBaseSize || bottom - top + 3 > kBaseSize) return false;
  const int shiftX = (kBaseSize - (right - left + 1)) / 2 - left;
  const int shiftY = (kBaseSize - (bottom - top + 1)) / 2 - top;
  Picture figure;
  figure.Resize(kBaseSize, kBaseSize);  // key magenta everywhere: transparent
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) figure.At(x + shiftX, y + shiftY) = hero.At(x, y);
  }
  icon = figure;
  for (int y = 0; y < kBaseSize; ++y) {
    for (int x = 0; x < kBaseSize; ++x) {
      const bool edge = IsFigure(figure, x - 1, y) || IsFigure(figure, x + 1, y) || IsFigure(figure, x, y - 1) ||
                        IsFigure(figure, x, y + 1);
      if (!IsFigure(figure, x, y) && edge) icon.At(x, y) = kOutline;
    }
  }
  return true;
}

Picture Enlarged(const Picture& base, int size) {
  Picture out;
  out.Resize(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) out.At(x, y) = base.At(x * base.width / size, y * base.height / size);
  }
  return out;
}

}  // namespace

bool WriteIcons(const std::string& assetsDir, const std::string& outDir, const std::string& name) {
  Picture base;
  if (!DrawBaseIcon(assetsDir, base)) {
    std::fprintf(stderr, "packgen: the icon's art could not be drawn\n");
    return false;
  }
  for (int size : kIconSizes) {
    const std::string side = std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(outDir) / (side + "x" + side) / "apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string path = (folder / (name + ".png")).string();
    if (error || !WritePng(path.c_str(), Enlarged(base, size), true)) {
      std::fprintf(stderr, "packgen: cannot write the icon '%s'\n", path.c_str());
      return false;
    }
  }
  return true;
}
