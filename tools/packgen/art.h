// The game's pictures as drawn by the pack builder: plain RGB canvases that the builder encodes
// as GIF (keyed or small pictures) or JPEG (large unkeyed pictures).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

constexpr Rgb kKeyMagenta{255, 0, 255};  // transparent in keyed pictures

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row

  void Resize(int w, int h, Rgb fill = kKeyMagenta) {
    width = w;
    height = h;
    pixels.assign(static_cast<size_t>(w) * h, fill);
  }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Rgb& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgb& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  void Set(int x, int y, Rgb c) {
    if (Inside(x, y)) At(x, y) = c;
  }
};

// Cave art: the five tile sets, every element and creature, both heroes (images 10 to 562).
// Returns false for an image it does not draw.
bool DrawCaveArt(int image, const std::string& assetsDir, Picture& out);

// Interface art: images 0 to 9 in the given orientation, and 563 to 656 (digits, glyph sheets,
// menus, maps, headers, settings pictures). Returns false for an image it does not draw.
bool DrawInterfaceArt(int image, bool landscape, const std::string& assetsDir, Picture& out);
