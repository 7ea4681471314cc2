// PNG pictures for the web build, which has no libpng: the same 8-bit RGB image as the desktop
// writes, its pixel rows kept in uncompressed deflate blocks (a script's shots are few and
// small). The page is told of each picture, so a test driving it can take its own screenshot
// of the frame on show.
#include <emscripten.h>

#include <cstdio>
#include <vector>

#include "kit/png_writer.h"

namespace {

constexpr size_t kStoredBlockMax = 65535;

uint32_t Crc32(const uint8_t* data, size_t size) {
  static uint32_t table[256];
  if (table[1] == 0) {
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
  }
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

uint32_t Adler32(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

void PutBe32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
  PutBe32(out, uint32_t(body.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  PutBe32(out, Crc32(out.data() + start, out.size() - start));
}

// The zlib stream of `raw` in stored blocks.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> out = {0x78, 0x01};
  size_t at = 0;
  do {
    const size_t length = std::min(kStoredBlockMax, raw.size() - at);
    const bool last = at + length == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(uint8_t(length));
    out.push_back(uint8_t(length >> 8));
    out.push_back(uint8_t(~length));
    out.push_back(uint8_t(~length >> 8));
    out.insert(out.end(), raw.begin() + long(at), raw.begin() + long(at + length));
    at += length;
  } while (at < raw.size());
  PutBe32(out, Adler32(raw));
  return out;
}

EM_JS(void, TellPageOfPicture, (const char* path), {
  if (Module.page) Module.page.pictureWritten(UTF8ToString(path));
});

}  // namespace

bool WritePng(const char* path, const Surface& surface) {
  if (!surface.pixels || surface.width <= 0 || surface.height <= 0) return false;
  std::vector<uint8_t> raw;
  raw.reserve(size_t(surface.height) * (1 + 3 * size_t(surface.width)));
  for (int y = 0; y < surface.height; ++y) {
    raw.push_back(0);  // no filter
    const Pixel* row = SurfaceRow(&surface, y);
    for (int x = 0; x < surface.width; ++x) {
      const Rgb888 c = WidenPixel(row[x]);
      raw.insert(raw.end(), {c.r, c.g, c.b});
    }
  }
  std::vector<uint8_t> header;
  PutBe32(header, uint32_t(surface.width));
  PutBe32(header, uint32_t(surface.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no interlace

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", {});

  FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  if (std::fclose(file) != 0 || !written) return false;
  TellPageOfPicture(path);
  return true;
}
