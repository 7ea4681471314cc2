#include "icons.h"

#include <cstdio>
#include <filesystem>

#include "art.h"
#include "contact_sheet.h"

namespace {

constexpr int kBaseSize = 32;
constexpr int kBackgroundImage = 10;  // the first tile set's cave background
constexpr int kHeroImage = 216;       // Tobin standing idle, as on the hero selection
constexpr int kHeroLeft = 4;
constexpr int kHeroTop = 5;

// Tobin in front of the cave wall, at 32 x 32: the art is pixel art, so every larger size is
// this one enlarged without smoothing.
bool DrawBaseIcon(const std::string& assetsDir, Picture& icon) {
  Picture background, hero;
  if (!DrawCaveArt(kBackgroundImage, assetsDir, background) || !DrawCaveArt(kHeroImage, assetsDir, hero)) {
    return false;
  }
  icon.Resize(kBaseSize, kBaseSize);
  for (int y = 0; y < kBaseSize; ++y) {
    for (int x = 0; x < kBaseSize; ++x) icon.At(x, y) = background.At(x % background.width, y % background.height);
  }
  for (int y = 0; y < hero.height; ++y) {
    for (int x = 0; x < hero.width; ++x) {
      if (hero.At(x, y) != kKeyMagenta) icon.Set(kHeroLeft + x, kHeroTop + y, hero.At(x, y));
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
    if (error || !WriteRgbPng(path.c_str(), Enlarged(base, size))) {
      std::fprintf(stderr, "packgen: cannot write the icon '%s'\n", path.c_str());
      return false;
    }
  }
  return true;
}
