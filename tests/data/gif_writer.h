// Test pictures written by giflib, an encoder independent of our decoder, plus a small
// hand-made LZW encoder for streams giflib never writes.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

struct Rgb {
  uint8_t r, g, b;
};

struct GifPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> indexes;  // width x height colour indexes, row by row as stored
  std::vector<Rgb> globalTable;  // empty: no global table (a power of two entries otherwise)
  std::vector<Rgb> localTable;   // empty: no local table
  int codeBits = 8;              // colour resolution when there is no table at all
  bool interlace = false;        // only the flag: rows are written in the order given
  bool gif89 = false;
  int transparentIndex = -1;     // >= 0 adds a graphic control extension naming it
  bool comment = false;          // adds a comment extension before the image
  bool application = false;      // adds a two-block application extension before the image
  bool secondImage = false;      // appends another, differently sized image
};

inline GifPicture MakePicture(int width, int height, std::vector<uint8_t> indexes, std::vector<Rgb> globalTable = {}) {
  GifPicture picture;
  picture.width = width;
  picture.height = height;
  picture.indexes = std::move(indexes);
  picture.globalTable = std::move(globalTable);
  return picture;
}

// The picture as a complete GIF file.
std::vector<uint8_t> WriteGif(const GifPicture& picture);

// A GIF89a file with one image whose LZW data we encode ourselves. With deferredClear the
// encoder keeps going with 12-bit codes once the table is full instead of emitting a clear code.
std::vector<uint8_t> WriteGifWithOwnLzw(int width, int height, const std::vector<uint8_t>& indexes,
                                        const std::vector<Rgb>& table, bool deferredClear);

// Wraps raw LZW codes of the given widths into an image of a GIF89a file with a 4-entry
// global table (minimum code size 2), for damaged or unusual code streams.
struct LzwCode {
  int value;
  int width;
};
std::vector<uint8_t> WriteGifWithCodes(int width, int height, const std::vector<LzwCode>& codes,
                                       int minimumCodeSize = 2);

// Decodes with giflib: the colour indexes of the first image, or empty on failure.
std::vector<uint8_t> ReadIndexesWithGiflib(const std::vector<uint8_t>& file);

// The first image as giflib reads it, with the colour table it is drawn with (local, else global).
struct GiflibImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> indexes;
  std::vector<Rgb> table;
};
bool ReadWithGiflib(const std::vector<uint8_t>& file, GiflibImage& image);

std::vector<Rgb> TestPalette(int entries, int seed);
