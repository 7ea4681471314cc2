/*
 * Reads a built pack, decodes every picture in it with DecodeImage, and draws them all, labelled,
 * onto one canvas that libpng writes out as a PNG. ReadPack splits the file into unscrambled
 * entries. WriteContactSheet decodes each picture into a PackedPicture, places them in two passes,
 * sizes the canvas to the final layout and then paints it. Decoded surfaces are freed before the
 * PNG is written. WritePicturePng and WritePng share the same PNG writer.
 */
#include "contact_sheet.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "art.h"
#include "data/image.h"
#include "data/pack.h"
#include "data/scramble.h"

namespace {

constexpr int kSheetWidth = 1600;
constexpr int kGap = 6;
constexpr int kLabelHeight = 9;
constexpr int kTallPicture = 300;  // taller pictures go to a last row of their own
constexpr Rgb kSheetBackground{38, 38, 46};
constexpr Rgb kLabelColour{250, 220, 90};

// 3 x 5 label glyphs: digits, then P and L for the two versions of images 0 to 9.
constexpr const char* kLabelGlyphs[12] = {
    "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
    "111100111001111", "111100111101111", "111001010010010", "111101111101111", "111101111001111",
    "111101111100100", "100100100100111"};

// Label draws each character as a 3 x 5 glyph and steps 4 pixels right, one column of space per
// character; the text must hold only digits, P and L.
struct Sheet {
  Picture canvas;
  void Label(int x, int y, const std::string& text) {
    for (char ch : text) {
      int glyph = ch == 'P' ? 10 : ch == 'L' ? 11 : ch - '0';
      for (int i = 0; i < 15; ++i) {
        // Glyph strings run row by row, so bit i sits at column i % 3 and row i / 3; bit 7, for
        // example, is column 1 of row 2.
        if (kLabelGlyphs[glyph][i] == '1') canvas.Set(x + i % 3, y + i / 3, kLabelColour);
      }
      x += 4;
    }
  }
};

// The surface belongs to WriteContactSheet, which frees it. x and y are the label's top-left
// corner, and the picture is drawn kLabelHeight below.
struct PackedPicture {
  std::string label;
  Surface* surface = nullptr;
  bool keyed = false;
  int x = 0, y = 0;
};

// The pack begins with a little-endian entry count. A table of count 4-byte descriptors follows,
// each unscrambled on its own, whose low three bytes give an entry's size. The entries follow the
// table back to back and are unscrambled in place.
bool ReadPack(const char* path, std::vector<std::vector<uint8_t>>& entries, std::string& error) {
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) {
    error = std::string("cannot read ") + path;
    return false;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof(chunk), file)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  std::fclose(file);
  auto word = [&](size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 3]) << 24;
  };
  if (bytes.size() < 4) {
    error = "pack too short";
    return false;
  }
  uint32_t count = word(0);
  // The table has to list at least kPackEntryCount entries and fit in the file before any
  // descriptor is read.
  if (count < uint32_t(kPackEntryCount) || bytes.size() < 4 + 4 * size_t(count)) {
    error = "pack table damaged";
    return false;
  }
  size_t at = 4 + 4 * size_t(count);
  for (uint32_t k = 0; k < count; ++k) {
    uint8_t descriptor[4] = {bytes[4 + 4 * k], bytes[5 + 4 * k], bytes[6 + 4 * k], bytes[7 + 4 * k]};
    Unscramble(descriptor, 4);
    // Descriptor bytes 0x10, 0x27, 0x00 give a size of 0x2710, which is 10000 bytes; the fourth
    // byte is not read.
    size_t size = descriptor[0] | size_t(descriptor[1]) << 8 | size_t(descriptor[2]) << 16;
    if (at + size > bytes.size()) {
      error = "pack entry runs past the end";
      return false;
    }
    entries.emplace_back(bytes.begin() + long(at), bytes.begin() + long(at + size));
    Unscramble(entries.back().data(), size);
    at += size;
  }
  return true;
}

}  // namespace

bool WritePng(const char* path, const Picture& canvas, bool keyedTransparent) {
  FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng errors longjmp back to this setjmp, so any later failure ends in this cleanup branch
  // and returns false.
  if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  const size_t channels = keyedTransparent ? 4 : 3;
  png_set_IHDR(png, info, png_uint_32(canvas.width), png_uint_32(canvas.height), 8,
               keyedTransparent ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(size_t(canvas.width) * channels);
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      const Rgb c = canvas.At(x, y);
      // Only the exact key colour becomes a fully transparent black pixel; every other pixel is
      // opaque.
      const bool clear = keyedTransparent && c == kKeyMagenta;
      png_byte* pixel = &row[size_t(x) * channels];
      pixel[0] = clear ? 0 : c.r;
      pixel[1] = clear ? 0 : c.g;
      pixel[2] = clear ? 0 : c.b;
      if (keyedTransparent) pixel[3] = clear ? 0 : 255;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Failures when flushing buffered data at close also return false.
  return std::fclose(file) == 0;
}

bool WriteContactSheet(const char* packPath, const Inventory& inventory, const char* pngPath, std::string& error) {
  std::vector<std::vector<uint8_t>> entries;
  if (!ReadPack(packPath, entries, error)) return false;

  std::vector<PackedPicture> pictures;
  bool ok = true;
  for (int image = 0; image < kImageCount && ok; ++image) {
    // Images below kPackTwinImages have two versions: version 0 uses orientation 0 and is labelled
    // P, version 1 uses orientation 3 and is labelled L. Image 4 thus gives "4P" and "4L", while
    // later images get a plain number.
    for (int version = 0; version < (image < kPackTwinImages ? 2 : 1); ++version) {
      int orientation = version == 1 ? 3 : 0;
      const std::vector<uint8_t>& bytes = entries[size_t(PackEntryOfImage(image, orientation))];
      PackedPicture picture;
      picture.label = std::to_string(image) + (image < kPackTwinImages ? (version == 1 ? "L" : "P") : "");
      picture.surface = DecodeImage(bytes.data(), bytes.size());
      const InventoryEntry* entry = inventory.Find(image, version == 1);
      picture.keyed = entry != nullptr && entry->keyed;
      // The break leaves the version loop and ok ends the image loop; surfaces decoded so far are
      // freed further down.
      if (picture.surface == nullptr) {
        error = "picture " + picture.label + " does not decode";
        ok = false;
        break;
      }
      pictures.push_back(picture);
    }
  }

  // Shelves in image order; the tall pictures follow on a last shelf.
  int x = kGap, y = kGap, shelfHeight = 0;
  // Pass 0 places pictures up to kTallPicture high in image order, and pass 1 places the taller
  // ones after them, carrying on from the current position.
  for (int pass = 0; pass < 2 && ok; ++pass) {
    for (PackedPicture& p : pictures) {
      bool tall = p.surface->height > kTallPicture;
      if (tall != (pass == 1)) continue;
      // A slot is as wide as the picture or its label, whichever is wider, and as high as the
      // picture plus the label strip.
      int w = std::max(p.surface->width, 4 * int(p.label.size())), h = p.surface->height + kLabelHeight;
      // With x at 1500 and w at 120, 1620 passes 1600 - 6, so the picture starts a new shelf at x
      // 6, placed below the tallest item of the previous shelf plus a gap.
      if (x + w > kSheetWidth - kGap || (pass == 1 && x == kGap && shelfHeight > 0)) {
        x = kGap;
        y += shelfHeight + kGap;
        shelfHeight = 0;
      }
      p.x = x;
      p.y = y;
      x += w + kGap;
      shelfHeight = std::max(shelfHeight, h);
    }
  }
  Sheet sheet;
  if (ok) {
    // The height reaches to the bottom of the last shelf plus a gap.
    sheet.canvas.Resize(kSheetWidth, y + shelfHeight + kGap, kSheetBackground);
    for (const PackedPicture& p : pictures) {
      sheet.Label(p.x, p.y, p.label);
      for (int py = 0; py < p.surface->height; ++py) {
        const Pixel* row = SurfaceRow(p.surface, py);
        for (int px = 0; px < p.surface->width; ++px) {
          Pixel v = row[px];
          // Pixels are 5-6-5 and are widened by shifting; 0xFFFF becomes (248, 252, 248).
          Rgb c{uint8_t((v >> 11) << 3), uint8_t(((v >> 5) & 63) << 2), uint8_t((v & 31) << 3)};
          // Keyed pixels become a grey checkerboard of 4 x 4 squares, so transparent areas stand
          // out from the background.
          if (p.keyed && v == kMagentaKey) c = ((px / 4 + py / 4) % 2) ? Rgb{70, 70, 78} : Rgb{100, 100, 108};
          sheet.canvas.Set(p.x + px, p.y + kLabelHeight + py, c);
        }
      }
    }
  }
  for (PackedPicture& p : pictures) FreeSurface(p.surface);
  if (!ok) return false;
  if (!WritePng(pngPath, sheet.canvas, false)) {
    error = std::string("cannot write ") + pngPath;
    return false;
  }
  return true;
}

// Each source pixel fills a zoom x zoom block; with zoom 4, big pixel (9, 3) comes from source (2,
// 0). The checkerboard squares are 8 pixels of the enlarged image.
bool WritePicturePng(const Picture& picture, bool keyed, int zoom, const char* pngPath) {
  Picture big;
  big.Resize(picture.width * zoom, picture.height * zoom, kSheetBackground);
  for (int y = 0; y < big.height; ++y) {
    for (int x = 0; x < big.width; ++x) {
      Rgb c = picture.At(x / zoom, y / zoom);
      if (keyed && c == kKeyMagenta) c = ((x / 8 + y / 8) % 2) ? Rgb{70, 70, 78} : Rgb{100, 100, 108};
      big.At(x, y) = c;
    }
  }
  return WritePng(pngPath, big, false);
}
