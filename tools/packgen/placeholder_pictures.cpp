#include "placeholder_pictures.h"

#include <cstdio>
#include <cstdlib>

#include <gif_lib.h>
#include <jpeglib.h>

#include "picture_sizes.h"

namespace {

// Colour indexes of every placeholder; the GIF colour table and the JPEG colours follow them.
enum Ink : uint8_t { kKey, kBlack, kWhite, kBody, kStripe, kInkCount };

struct Rgb {
  uint8_t r, g, b;
};

constexpr Rgb kMagenta{255, 0, 255};

// Body colour by group; tile sets get one each so a wrong set shows at once.
constexpr Rgb kTileSetColours[5] = {
    {150, 100, 50},   // set 0: brown
    {60, 150, 60},    // set 1: green
    {60, 100, 190},   // set 2: blue
    {190, 170, 60},   // set 3: ochre
    {140, 140, 150},  // set 4: grey
};

Rgb BodyColour(const PictureSpec& spec) {
  switch (spec.group) {
    case PictureGroup::Twin: return {200, 60, 60};
    case PictureGroup::TileSet: return kTileSetColours[spec.tileSet];
    case PictureGroup::Sprite: return {230, 200, 40};
    case PictureGroup::Font: return {240, 240, 240};
    case PictureGroup::Menu: return {40, 150, 160};
    case PictureGroup::Slider: return {240, 130, 20};
    case PictureGroup::Settings: return {110, 70, 170};
  }
  return {128, 128, 128};
}

Rgb Darker(Rgb colour) { return {uint8_t(colour.r / 2), uint8_t(colour.g / 2), uint8_t(colour.b / 2)}; }

// 3 x 5 digits, one row per byte, bit 2 the left column.
constexpr uint8_t kDigitRows[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

struct Canvas {
  int width;
  int height;
  std::vector<uint8_t> inks;

  void Put(int x, int y, uint8_t ink) {
    if (x >= 0 && y >= 0 && x < width && y < height) inks[size_t(y) * size_t(width) + size_t(x)] = ink;
  }
};

void DrawNumber(Canvas& canvas, int number, int left, int top, int scale) {
  char digits[8];
  int count = std::snprintf(digits, sizeof(digits), "%d", number);
  for (int i = 0; i < count; ++i) {
    const uint8_t* rows = kDigitRows[digits[i] - '0'];
    for (int y = 0; y < 5 * scale; ++y) {
      for (int x = 0; x < 3 * scale; ++x) {
        bool on = rows[y / scale] & (4 >> (x / scale));
        canvas.Put(left + i * 4 * scale + x, top + y, on ? kWhite : kBlack);
      }
    }
  }
}

Canvas DrawPlaceholder(int image, const PictureSpec& spec, bool keyed) {
  Canvas canvas{spec.width, spec.height, std::vector<uint8_t>(size_t(spec.width) * size_t(spec.height))};
  for (int y = 0; y < spec.height; ++y) {
    for (int x = 0; x < spec.width; ++x) {
      bool edge = x == 0 || y == 0 || x == spec.width - 1 || y == spec.height - 1;
      bool grid = spec.cellWidth > 0 && (x % spec.cellWidth == 0 || y % spec.cellHeight == 0);
      uint8_t ink = (x + y) % 8 < 2 ? kStripe : kBody;
      if (grid) ink = kBlack;
      if (edge) ink = keyed ? kKey : kBlack;
      canvas.Put(x, y, ink);
    }
  }
  if (spec.cellWidth == 0) {
    int scale = spec.width < spec.height ? spec.width / 40 : spec.height / 40;
    if (scale < 1) scale = 1;
    DrawNumber(canvas, image, 2 * scale, 2 * scale, scale);
  }
  return canvas;
}

int WriteToVector(GifFileType* gif, const GifByteType* bytes, int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), bytes, bytes + length);
  return length;
}

std::vector<uint8_t> EncodeGif(const Canvas& canvas, const Rgb (&colours)[kInkCount]) {
  std::vector<uint8_t> out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, WriteToVector, &error);
  if (gif == nullptr) return {};
  GifColorType table[8] = {};
  for (int i = 0; i < kInkCount; ++i) table[i] = {colours[i].r, colours[i].g, colours[i].b};
  ColorMapObject* map = GifMakeMapObject(8, table);
  bool ok = map != nullptr &&
            EGifPutScreenDesc(gif, canvas.width, canvas.height, 3, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, canvas.width, canvas.height, false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < canvas.height; ++y) {
    auto* row = const_cast<GifPixelType*>(&canvas.inks[size_t(y) * size_t(canvas.width)]);
    ok = EGifPutLine(gif, row, canvas.width) == GIF_OK;
  }
  GifFreeMapObject(map);
  if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
  return ok ? out : std::vector<uint8_t>{};
}

std::vector<uint8_t> EncodeJpeg(const Canvas& canvas, const Rgb (&colours)[kInkCount]) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr errors;
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = JDIMENSION(canvas.width);
  cinfo.image_height = JDIMENSION(canvas.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 90, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> row(size_t(canvas.width) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    const uint8_t* inks = &canvas.inks[size_t(cinfo.next_scanline) * size_t(canvas.width)];
    for (int x = 0; x < canvas.width; ++x) {
      Rgb colour = colours[inks[x]];
      row[3 * size_t(x)] = colour.r;
      row[3 * size_t(x) + 1] = colour.g;
      row[3 * size_t(x) + 2] = colour.b;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::vector<uint8_t> out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

}  // namespace

std::vector<uint8_t> MakePlaceholderPicture(int image, bool landscape) {
  PictureSpec spec = PictureSpecOf(image, landscape);
  bool keyed = IsKeyedPicture(image);
  Rgb body = BodyColour(spec);
  Rgb colours[kInkCount] = {kMagenta, {0, 0, 0}, {255, 255, 255}, body, Darker(body)};
  Canvas canvas = DrawPlaceholder(image, spec, keyed);
  // Large unkeyed pictures are photographs in the real pack; keyed ones need exact colours.
  if (!keyed && spec.width >= 100 && spec.height >= 100) return EncodeJpeg(canvas, colours);
  return EncodeGif(canvas, colours);
}
