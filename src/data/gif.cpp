// Our own compact GIF decoder: exactly the subset the data pack uses. The first image of a file
// is decoded into a new surface; colour tables go into one palette that later GIFs reuse, so a
// file without a table draws with the colours the previous one left.

#include <cstring>
#include <memory>
#include <new>

#include "data/image.h"

namespace {

constexpr int kLzwTableSize = 4096;
constexpr int kLzwMaxWidth = 12;
constexpr int kMaxGifSide = 4096;  // larger pictures are refused before anything is allocated

// Shared by every decode of the run; decodes therefore never overlap.
Pixel GifPalette[256];
uint16_t LzwPrefix[kLzwTableSize];
uint16_t LzwSuffix[kLzwTableSize];
uint16_t LzwStack[kLzwTableSize];

// A byte cursor that hands out fields. Taking a field first steps past the previous one, then
// checks that the whole new field lies before the end.
struct GifReader {
  const uint8_t* bytes;
  size_t length;
  size_t cursor = 0;
  size_t fieldLength = 0;

  const uint8_t* Take(size_t n) {
    cursor += fieldLength;
    fieldLength = 0;
    if (cursor > length || length - cursor < n) return nullptr;
    fieldLength = n;
    return bytes + cursor;
  }
  // Where the bytes after the field last taken begin.
  size_t Position() const { return cursor + fieldLength; }
};

bool ReadColourTable(GifReader& reader, uint8_t flags) {
  if (!(flags & 0x80)) return true;
  const int entries = 2 << (flags & 7);
  const uint8_t* rgb = reader.Take(static_cast<size_t>(entries) * 3);
  if (!rgb) return false;
  for (int i = 0; i < entries; ++i, rgb += 3) GifPalette[i] = ColourFrom888(rgb[0], rgb[1], rgb[2]);
  return true;
}

bool SkipExtension(GifReader& reader) {
  const uint8_t* label = reader.Take(1);
  if (!label) return false;
  // Graphic control: block size, four data bytes and terminator. Transparency is not used.
  if (*label == 0xF9) return reader.Take(6) != nullptr;
  for (;;) {
    const uint8_t* blockLength = reader.Take(1);
    if (!blockLength) return false;
    if (*blockLength == 0) return true;
    if (!reader.Take(*blockLength)) return false;
  }
}

// Gathers codes least-significant bit first from the data sub-blocks. A zero-length sub-block
// or the end of the entry ends the stream.
struct CodeReader {
  const uint8_t* bytes;
  size_t length;
  size_t position;
  size_t blockLeft = 0;
  uint32_t bits = 0;
  int bitCount = 0;

  // False when the stream has ended.
  bool Next(int width, int& code) {
    while (bitCount < width) {
      if (blockLeft == 0) {
        if (position >= length || bytes[position] == 0) return false;
        blockLeft = bytes[position++];
      }
      if (position >= length) return false;
      bits |= static_cast<uint32_t>(bytes[position++]) << bitCount;
      bitCount += 8;
      --blockLeft;
    }
    code = static_cast<int>(bits & ((1u << width) - 1));
    bits >>= width;
    bitCount -= width;
    return true;
  }
};

// Decodes the image data at `position` (minimum code size, then sub-blocks) into `indexes`.
// Returns how many indexes were produced; the stream may end early or be damaged, in which
// case decoding simply stops.
size_t DecodeLzw(const uint8_t* bytes, size_t length, size_t position, uint8_t* indexes,
                 size_t capacity) {
  if (position >= length) return 0;
  const int minimumSize = bytes[position++];
  // Colour indexes are bytes: wider literals cannot be stored.
  if (minimumSize == 0 || minimumSize > 8) return 0;

  const int clear = 1 << minimumSize;
  const int end = clear + 1;
  int width = minimumSize + 1;
  int mask = (1 << width) - 1;
  int next = clear + 2;
  int previous = 0;
  int firstCharacter = 0;
  bool afterClear = true;  // the first code is taken as a clear code whatever its value
  size_t produced = 0;
  CodeReader reader{bytes, length, position};

  int code = 0;
  if (!reader.Next(width, code)) return 0;
  while (produced < capacity) {
    if (!reader.Next(width, code)) break;
    if (afterClear) {
      if (code == clear) continue;
      if (code >= clear) break;  // end code, or no literal where one must be
      indexes[produced++] = static_cast<uint8_t>(code);
      previous = firstCharacter = code;
      afterClear = false;
      continue;
    }
    if (code == clear) {
      width = minimumSize + 1;
      mask = (1 << width) - 1;
      next = clear + 2;
      afterClear = true;
      continue;
    }
    if (code == end) break;
    if (code > next) break;  // not in the table, nor the one about to be added

    // Walk the string backwards onto the stack, then write it out in reading order.
    int depth = 0;
    int x = code;
    if (code == next) {
      LzwStack[depth++] = static_cast<uint16_t>(firstCharacter);
      x = previous;
    }
    while (x >= clear && depth < kLzwTableSize) {
      LzwStack[depth++] = LzwSuffix[x];
      x = LzwPrefix[x];
    }
    if (depth == kLzwTableSize) break;  // a chain that never reaches a literal
    LzwStack[depth++] = static_cast<uint16_t>(x);
    firstCharacter = x;
    while (depth > 0 && produced < capacity) indexes[produced++] = static_cast<uint8_t>(LzwStack[--depth]);

    if (next < kLzwTableSize) {
      LzwPrefix[next] = static_cast<uint16_t>(previous);
      LzwSuffix[next] = static_cast<uint16_t>(firstCharacter);
      ++next;
      if (next > mask && width < kLzwMaxWidth) {
        ++width;
        mask = (1 << width) - 1;
      }
    }
    previous = code;
  }
  return produced;
}

Surface* DecodeImageBlock(GifReader& reader) {
  const uint8_t* descriptor = reader.Take(9);
  if (!descriptor) return nullptr;
  const int width = descriptor[4] | descriptor[5] << 8;
  const int height = descriptor[6] | descriptor[7] << 8;
  // The interlace flag is ignored: rows land in the order they are stored.
  if (!ReadColourTable(reader, descriptor[8])) return nullptr;
  if (width <= 0 || height <= 0 || width > kMaxGifSide || height > kMaxGifSide) return nullptr;

  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  std::unique_ptr<uint8_t[]> indexes(new (std::nothrow) uint8_t[count]);
  if (!indexes) return nullptr;
  const size_t produced = DecodeLzw(reader.bytes, reader.length, reader.Position(), indexes.get(), count);

  Surface* surface = NewSurface(width, height);
  if (!surface) return nullptr;
  // Pixels the data never reached stay black rather than undefined.
  size_t i = 0;
  for (int y = 0; y < height; ++y) {
    Pixel* row = SurfaceRow(surface, y);
    for (int x = 0; x < width; ++x, ++i) row[x] = i < produced ? GifPalette[indexes[i]] : 0;
  }
  return surface;
}

}  // namespace

Surface* DecodeGif(const uint8_t* bytes, size_t length) {
  if (!bytes) return nullptr;
  GifReader reader{bytes, length};
  const uint8_t* signature = reader.Take(6);
  if (!signature || (std::memcmp(signature, "GIF87a", 6) != 0 && std::memcmp(signature, "GIF89a", 6) != 0))
    return nullptr;
  const uint8_t* screen = reader.Take(7);
  if (!screen || !ReadColourTable(reader, screen[4])) return nullptr;

  for (;;) {
    const uint8_t* block = reader.Take(1);
    if (!block) return nullptr;
    if (*block == 0x21) {
      if (!SkipExtension(reader)) return nullptr;
    } else if (*block == 0x2C) {
      return DecodeImageBlock(reader);  // only the first image is used
    } else {
      return nullptr;  // the trailer or anything unexpected
    }
  }
}
