/*
 * Turns a 16-bit surface into an 8-bit RGB PNG file through libpng. Each row is widened into one
 * reused buffer of three bytes per pixel and then written, top to bottom.
 */
#include "kit/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace {

void RowTo888(const Pixel* in, int width, png_byte* out) {
  for (int x = 0; x < width; ++x) {
    const Rgb888 c = WidenPixel(in[x]);
    out[3 * x] = c.r;
    out[3 * x + 1] = c.g;
    out[3 * x + 2] = c.b;
  }
}

}  // namespace

bool WritePng(const char* path, const Surface& surface) {
  if (!surface.pixels || surface.width <= 0 || surface.height <= 0) return false;
  FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(static_cast<size_t>(surface.width) * 3);
  bool ok = false;
  // libpng reports an error by jumping back here with a non-zero value; ok then stays false, yet
  // the structs are still destroyed and the file closed.
  if (png && info && !setjmp(png_jmpbuf(png))) {
    png_init_io(png, file);
    png_set_IHDR(png, info, surface.width, surface.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < surface.height; ++y) {
      RowTo888(SurfaceRow(&surface, y), surface.width, row.data());
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(&png, info ? &info : nullptr);
  // A failed close also counts as failure, since buffered bytes may not have reached the file.
  return std::fclose(file) == 0 && ok;
}
