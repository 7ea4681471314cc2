/*
 * Encodes a picture as GIF or JPEG bytes held in memory. For GIF, BuildPalette counts colours with
 * the exact key colour kept apart, reduces them with MedianCut when there are too many, and maps
 * each colour to its nearest entry; EncodeGif then writes indices through giflib into a vector.
 * JPEG goes through libjpeg's memory destination. AwayFromKey is applied to the same colours when
 * counting and when looking up, so lookups always hit a histogram key. LimitColours reuses
 * BuildPalette to quantise a picture in place.
 */
#include "encode.h"

#include <gif_lib.h>
#include <jpeglib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// Packs a colour as 0xRRGGBB to serve as a map key; (1, 2, 3) becomes 0x010203.
uint32_t Pack(Rgb c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }
Rgb Unpack(uint32_t v) { return Rgb{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}; }

// A colour that only looks like the key after the game drops it to 16 bits would turn
// transparent by accident: move it off the key.
Rgb AwayFromKey(Rgb c) {
  if (c == kKeyMagenta) return c;
  // (250, 2, 252) reduces to 31, 0, 31 in 5-6-5, the same as the key, so green becomes 4, which
  // reduces to 1. The exact key has already returned unchanged.
  if ((c.r >> 3) == 31 && (c.g >> 2) == 0 && (c.b >> 3) == 31) c.g = 4;
  return c;
}

struct ColourCount {
  uint32_t colour;
  uint32_t count;
};

// Axis 0 is red, 1 is green and 2 is blue.
int Channel(uint32_t colour, int axis) { return (colour >> (16 - 8 * axis)) & 0xFF; }

// Median cut over the colour histogram: split the box with the widest channel range at the
// weighted median until `wanted` boxes exist; each box becomes its weighted mean.
std::vector<Rgb> MedianCut(std::vector<ColourCount> colours, size_t wanted) {
  struct Box {
    size_t begin, end;
  };
  // Each box is a slice [begin, end) of colours; splits sort only inside a slice, so the boxes
  // stay contiguous and cover every colour.
  std::vector<Box> boxes{{0, colours.size()}};
  auto widest = [&](const Box& box, int& axisOut) {
    int best = -1;
    for (int axis = 0; axis < 3; ++axis) {
      int lo = 255, hi = 0;
      for (size_t i = box.begin; i < box.end; ++i) {
        lo = std::min(lo, Channel(colours[i].colour, axis));
        hi = std::max(hi, Channel(colours[i].colour, axis));
      }
      // With equal ranges the earlier axis wins, because the comparison is strict.
      if (hi - lo > best) {
        best = hi - lo;
        axisOut = axis;
      }
    }
    return best;
  };
  while (boxes.size() < wanted) {
    int bestRange = 0, bestAxis = 0;
    size_t bestBox = boxes.size();
    for (size_t b = 0; b < boxes.size(); ++b) {
      // A box with one colour cannot split, and only a range above zero is chosen. With no
      // candidate left, the loop stops short of `wanted`.
      if (boxes[b].end - boxes[b].begin < 2) continue;
      int axis = 0;
      int range = widest(boxes[b], axis);
      if (range > bestRange) {
        bestRange = range;
        bestAxis = axis;
        bestBox = b;
      }
    }
    if (bestBox == boxes.size()) break;
    Box box = boxes[bestBox];
    // Ties are broken on the packed colour, so the order, and the palette, are the same on every
    // run.
    std::stable_sort(colours.begin() + long(box.begin), colours.begin() + long(box.end),
                     [&](const ColourCount& a, const ColourCount& b) {
                       int ca = Channel(a.colour, bestAxis), cb = Channel(b.colour, bestAxis);
                       return ca != cb ? ca < cb : a.colour < b.colour;
                     });
    uint64_t total = 0;
    for (size_t i = box.begin; i < box.end; ++i) total += colours[i].count;
    uint64_t half = 0;
    // Splits after the first colour where the running count reaches half. Counts 5, 1, 1, 1 (total
    // 8) split after the first colour. Stopping at end - 1 keeps both halves non-empty.
    size_t split = box.begin + 1;
    for (size_t i = box.begin; i < box.end - 1; ++i) {
      half += colours[i].count;
      split = i + 1;
      if (half * 2 >= total) break;
    }
    boxes[bestBox] = {box.begin, split};
    boxes.push_back({split, box.end});
  }
  std::vector<Rgb> palette;
  for (const Box& box : boxes) {
    uint64_t sum[3] = {0, 0, 0}, n = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
      for (int axis = 0; axis < 3; ++axis) sum[axis] += uint64_t(Channel(colours[i].colour, axis)) * colours[i].count;
      n += colours[i].count;
    }
    // This is a rounded, count-weighted mean; n is above zero because every box holds at least one
    // counted colour.
    palette.push_back(AwayFromKey(Rgb{uint8_t((sum[0] + n / 2) / n), uint8_t((sum[1] + n / 2) / n),
                                      uint8_t((sum[2] + n / 2) / n)}));
  }
  return palette;
}

// giflib's output callback appends to the vector given as user data and reports every byte as
// written.
int WriteToVector(GifFileType* gif, const GifByteType* bytes, int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), bytes, bytes + length);
  return length;
}

struct Palette {
  std::vector<Rgb> colours;
  std::map<uint32_t, uint8_t> indexOf;  // every colour of the picture to its palette entry
};

Palette BuildPalette(const Picture& picture, size_t limit) {
  std::map<uint32_t, uint32_t> histogram;
  bool hasKey = false;
  for (Rgb c : picture.pixels) {
    if (c == kKeyMagenta) {
      hasKey = true;
      continue;
    }
    ++histogram[Pack(AwayFromKey(c))];
  }
  // When the key is present, one slot is kept for it at index 0.
  size_t room = hasKey ? limit - 1 : limit;
  std::vector<Rgb> palette;
  // With few enough colours the palette is exact, in packed-colour order.
  if (histogram.size() <= room) {
    for (const auto& [colour, count] : histogram) palette.push_back(Unpack(colour));
  } else {
    std::vector<ColourCount> colours;
    for (const auto& [colour, count] : histogram) colours.push_back({colour, count});
    palette = MedianCut(std::move(colours), room);
  }
  if (hasKey) palette.insert(palette.begin(), kKeyMagenta);
  // A picture with no pixels still gets a one-entry black palette.
  if (palette.empty()) palette.push_back(Rgb{});

  std::map<uint32_t, uint8_t> indexOf;
  size_t firstColour = hasKey ? 1 : 0;
  if (hasKey) indexOf[Pack(kKeyMagenta)] = 0;
  for (const auto& [colour, count] : histogram) {
    Rgb c = Unpack(colour);
    long best = -1;
    size_t bestIndex = firstColour;
    // The search starts after the key entry, so no other colour can map to index 0.
    for (size_t i = firstColour; i < palette.size(); ++i) {
      long dr = long(c.r) - palette[i].r, dg = long(c.g) - palette[i].g, db = long(c.b) - palette[i].b;
      // Green weighs 4, red 2 and blue 1: a red difference of 10 costs 200, a green one 400.
      long d = 2 * dr * dr + 4 * dg * dg + db * db;
      if (best < 0 || d < best) {
        best = d;
        bestIndex = i;
      }
    }
    indexOf[colour] = uint8_t(bestIndex);
  }
  return {palette, indexOf};
}

std::vector<uint8_t> EncodeGif(const Picture& picture) {
  Palette built = BuildPalette(picture, 256);
  std::vector<Rgb>& palette = built.colours;
  std::map<uint32_t, uint8_t>& indexOf = built.indexOf;

  // Picks the smallest bit depth, at least 1, whose table holds the palette; 5 colours give 3 bits
  // and a table of 8 whose unused entries are zero.
  int bits = 1;
  while ((1u << bits) < palette.size()) ++bits;
  GifColorType table[256] = {};
  for (size_t i = 0; i < palette.size(); ++i) table[i] = {palette[i].r, palette[i].g, palette[i].b};

  std::vector<uint8_t> out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, WriteToVector, &error);
  if (gif == nullptr) return {};
  ColorMapObject* map = GifMakeMapObject(1 << bits, table);
  bool ok = map != nullptr &&
            EGifPutScreenDesc(gif, picture.width, picture.height, bits, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) == GIF_OK;
  std::vector<GifPixelType> row(static_cast<size_t>(picture.width));
  for (int y = 0; ok && y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      Rgb c = picture.At(x, y);
      // Every non-key colour was put in the histogram under this same packed key, so the lookup
      // finds its index.
      row[size_t(x)] = indexOf[c == kKeyMagenta ? Pack(c) : Pack(AwayFromKey(c))];
    }
    ok = EGifPutLine(gif, row.data(), picture.width) == GIF_OK;
  }
  if (map != nullptr) GifFreeMapObject(map);
  // The file is closed even after a failure, so the handle is released.
  if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
  return ok ? out : std::vector<uint8_t>{};
}

std::vector<uint8_t> EncodeJpeg(const Picture& picture) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr errors;
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // The library allocates the output buffer, and it is freed once copied.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = JDIMENSION(picture.width);
  cinfo.image_height = JDIMENSION(picture.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 90, TRUE);
  // This must come after jpeg_set_defaults, which sets the sampling factors; setting every factor
  // to 1 turns off chroma subsampling.
  for (int c = 0; c < cinfo.num_components; ++c) {
    cinfo.comp_info[c].h_samp_factor = 1;  // text and thin lines stay sharp in colour
    cinfo.comp_info[c].v_samp_factor = 1;
  }
  // Asks for optimised Huffman tables rather than the standard ones.
  cinfo.optimize_coding = TRUE;
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row(size_t(picture.width) * 3);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // JPEG has no transparency; only near-key colours are moved, and the exact key goes through
      // unchanged.
      Rgb c = AwayFromKey(picture.At(x, y));
      row[size_t(x) * 3] = c.r;
      row[size_t(x) * 3 + 1] = c.g;
      row[size_t(x) * 3 + 2] = c.b;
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

// Clamps the limit to 2 through 256. Key pixels are kept as they are, and every other pixel takes
// its palette colour, found through the same lookup the GIF encoder uses.
void LimitColours(Picture& picture, size_t colours) {
  Palette built = BuildPalette(picture, std::clamp<size_t>(colours, 2, 256));
  for (Rgb& c : picture.pixels) {
    if (c == kKeyMagenta) continue;
    c = built.colours[built.indexOf[Pack(AwayFromKey(c))]];
  }
}

// Rejects pictures with no area, or whose pixel count does not match width x height. Any format
// other than Jpeg is encoded as GIF.
std::vector<uint8_t> EncodePicture(const Picture& picture, PictureFormat format) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != size_t(picture.width) * size_t(picture.height)) {
    return {};
  }
  return format == PictureFormat::Jpeg ? EncodeJpeg(picture) : EncodeGif(picture);
}
