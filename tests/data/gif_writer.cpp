/*
 * Builds GIF byte streams in memory for the decoder tests, in two ways: WriteGif drives giflib's
 * encoder through a callback that appends to a vector, while WriteGifWithOwnLzw and
 * WriteGifWithCodes pack LZW codes themselves with BitWriter and wrap them with AssembleGif's
 * fixed header, global table and sub-blocks. ReadWithGiflib goes the other way, feeding a vector
 * to giflib's decoder through ReadBytes over a MemoryInput cursor, so tests can compare their
 * results with giflib's. Each call opens, uses and closes its own giflib state, so nothing is
 * shared between calls.
 */
#include "gif_writer.h"

#include <gif_lib.h>

#include <cstring>
#include <unordered_map>

namespace {

// giflib write callback: UserData is the vector given to EGifOpen, so every output byte lands in
// WriteGif's out, and all count bytes are reported written.
int AppendBytes(GifFileType* gif, const GifByteType* bytes, int count) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), bytes, bytes + count);
  return count;
}

// Read cursor for ReadBytes; position counts the bytes already handed to giflib and never passes
// bytes->size().
struct MemoryInput {
  const std::vector<uint8_t>* bytes;
  size_t position;
};

// Copies at most the bytes left, so near the end it returns fewer than asked, down to 0, and never
// reads past the vector.
int ReadBytes(GifFileType* gif, GifByteType* bytes, int count) {
  auto* in = static_cast<MemoryInput*>(gif->UserData);
  const size_t left = in->bytes->size() - in->position;
  const size_t n = static_cast<size_t>(count) < left ? static_cast<size_t>(count) : left;
  std::memcpy(bytes, in->bytes->data() + in->position, n);
  in->position += n;
  return static_cast<int>(n);
}

// The returned map belongs to the caller and is freed with GifFreeMapObject, as WriteGif does.
ColorMapObject* MapOf(const std::vector<Rgb>& table) {
  std::vector<GifColorType> colours;
  for (const Rgb& c : table) colours.push_back({c.r, c.g, c.b});
  return GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
}

// Writes one image at the screen origin; indexes holds width × height bytes row by row, and local
// may be null to draw with the global table. Each row is copied into a writable buffer because
// EGifPutLine takes a non-const pointer.
bool PutImage(GifFileType* gif, int width, int height, const uint8_t* indexes, bool interlace,
              const ColorMapObject* local) {
  if (EGifPutImageDesc(gif, 0, 0, width, height, interlace, local) != GIF_OK) return false;
  std::vector<GifPixelType> line(static_cast<size_t>(width));
  for (int y = 0; y < height; ++y) {
    std::memcpy(line.data(), indexes + static_cast<size_t>(y) * width, static_cast<size_t>(width));
    if (EGifPutLine(gif, line.data(), width) != GIF_OK) return false;
  }
  return true;
}

// Packs codes least significant bit first, as GIF LZW data is stored: each code goes above the
// count_ pending bits and whole bytes leave from the bottom. Put(4, 3) then Put(1, 3) leaves bits_
// = 4 | 1 << 3 = 12 with count_ 6, and Finish emits 0x0C.
class BitWriter {
 public:
  void Put(int code, int width) {
    bits_ |= static_cast<uint32_t>(code) << count_;
    count_ += width;
    while (count_ >= 8) {
      data_.push_back(static_cast<uint8_t>(bits_));
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  // Flushes the partial last byte with zero high bits.
  std::vector<uint8_t> Finish() {
    if (count_ > 0) data_.push_back(static_cast<uint8_t>(bits_));
    count_ = 0;
    return data_;
  }

 private:
  std::vector<uint8_t> data_;
  uint32_t bits_ = 0;
  int count_ = 0;
};

void PutWord(std::vector<uint8_t>& out, int value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

// GIF89a with a global table, one image descriptor and the given LZW data in sub-blocks.
std::vector<uint8_t> AssembleGif(int width, int height, const std::vector<Rgb>& table, int minimumCodeSize,
                                 const std::vector<uint8_t>& lzw) {
  // Smallest s with 2 << s ≥ entries: 4 entries give s = 1, 5 give s = 2 with the table padded in
  // black to 8, and an empty table gives s = 0 with two black entries.
  int sizeField = 0;
  while ((2 << sizeField) < static_cast<int>(table.size())) ++sizeField;
  std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
  PutWord(out, width);
  PutWord(out, height);
  // Global-table flag plus the size field; colour resolution and sort bits stay 0, followed by
  // background index 0 and aspect byte 0.
  out.push_back(static_cast<uint8_t>(0x80 | sizeField));
  out.push_back(0);
  out.push_back(0);
  for (int i = 0; i < (2 << sizeField); ++i) {
    const Rgb c = i < static_cast<int>(table.size()) ? table[i] : Rgb{0, 0, 0};
    out.insert(out.end(), {c.r, c.g, c.b});
  }
  out.push_back(0x2C);
  PutWord(out, 0);
  PutWord(out, 0);
  PutWord(out, width);
  PutWord(out, height);
  // Packed field 0: no local table, not interlaced.
  out.push_back(0);
  out.push_back(static_cast<uint8_t>(minimumCodeSize));
  // Sub-blocks of at most 255 bytes, each led by its length, so 600 bytes become 255, 255 and 90;
  // empty data gives only the zero terminator below.
  for (size_t i = 0; i < lzw.size(); i += 255) {
    const size_t n = lzw.size() - i < 255 ? lzw.size() - i : 255;
    out.push_back(static_cast<uint8_t>(n));
    out.insert(out.end(), lzw.begin() + static_cast<long>(i), lzw.begin() + static_cast<long>(i + n));
  }
  out.push_back(0);
  out.push_back(0x3B);
  return out;
}

}  // namespace

std::vector<uint8_t> WriteGif(const GifPicture& picture) {
  std::vector<uint8_t> out;
  int error = 0;
  // out receives the file through AppendBytes; an empty result means failure on every path.
  GifFileType* gif = EGifOpen(&out, AppendBytes, &error);
  if (!gif) return {};
  // Any extension forces the 89a version; otherwise gif89 chooses it.
  const bool extensions = picture.transparentIndex >= 0 || picture.comment || picture.application;
  EGifSetGifVersion(gif, picture.gif89 || extensions);

  // giflib insists on a colour table; a file without any gets a stand-in that is cut out below.
  const bool noTable = picture.globalTable.empty() && picture.localTable.empty();
  ColorMapObject* global = nullptr;
  if (!picture.globalTable.empty()) global = MapOf(picture.globalTable);
  if (noTable) global = MapOf(std::vector<Rgb>(static_cast<size_t>(1) << picture.codeBits, Rgb{0, 0, 0}));
  ColorMapObject* local = picture.localTable.empty() ? nullptr : MapOf(picture.localTable);

  // Screen descriptor with colour resolution 8 and background 0; any global table follows it at
  // byte 13.
  bool ok = EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, global) == GIF_OK;
  if (ok && picture.comment) ok = EGifPutComment(gif, "made for a test") == GIF_OK;
  if (ok && picture.application) {
    // NETSCAPE2.0 identifier in an 11-byte block, then sub-block 1 with a zero 16-bit loop count.
    const uint8_t loop[3] = {1, 0, 0};
    ok = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
  }
  if (ok && picture.transparentIndex >= 0) {
    // Flags 0x01 set only the transparency bit, delay 0, then the transparent index.
    const uint8_t control[4] = {0x01, 0, 0, static_cast<uint8_t>(picture.transparentIndex)};
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK;
  }
  if (ok) ok = PutImage(gif, picture.width, picture.height, picture.indexes.data(), picture.interlace, local);
  // A 3 × 2 image of index 1 at the origin, drawn with the same local table as the first image.
  if (ok && picture.secondImage) {
    const std::vector<uint8_t> other(6, 1);
    ok = PutImage(gif, 3, 2, other.data(), false, local);
  }
  // Closing flushes the rest of the stream into out before the maps are freed; after a failure
  // those partial bytes are dropped.
  EGifCloseFile(gif, &error);
  if (global) GifFreeMapObject(global);
  if (local) GifFreeMapObject(local);
  if (!ok) return {};

  if (noTable) {
    // out[10] is the screen's packed byte: its low three bits s give 2 << s entries of 3 bytes
    // right after the 13-byte header and screen descriptor, so codeBits 8 gives 256 entries, 768
    // bytes. Clearing bit 7 then declares no global table.
    const size_t tableBytes = 3 * (static_cast<size_t>(2) << (out[10] & 7));
    out.erase(out.begin() + 13, out.begin() + 13 + static_cast<long>(tableBytes));
    out[10] &= 0x7F;
  }
  return out;
}

std::vector<uint8_t> WriteGifWithOwnLzw(int width, int height, const std::vector<uint8_t>& indexes,
                                        const std::vector<Rgb>& table, bool deferredClear) {
  // At least 2, else the smallest size with 2^size ≥ entries: 16 entries give 4, 17 give 5;
  // indexes must hold at least one value, as indexes[0] is read unconditionally.
  int codeSize = 2;
  while ((1 << codeSize) < static_cast<int>(table.size())) ++codeSize;
  const int clear = 1 << codeSize;
  const int end = clear + 1;
  int next = clear + 2;
  int width_ = codeSize + 1;
  std::unordered_map<int, int> strings;  // prefix code * 256 + character -> code
  BitWriter writer;

  writer.Put(clear, width_);
  int prefix = indexes[0];
  for (size_t i = 1; i < indexes.size(); ++i) {
    // Prefixes stay below 4096 and characters below 256, so each string gets a distinct key.
    const int key = prefix * 256 + indexes[i];
    auto found = strings.find(key);
    if (found != strings.end()) {
      prefix = found->second;
      continue;
    }
    // Unknown string: emit its longest known prefix, record prefix plus character, then restart
    // from the character alone.
    writer.Put(prefix, width_);
    // Width trace for code size 2: width 3, entries 6 and 7 leave next at 8, entry 8 makes next 9
    // > 8, so later codes take 4 bits.
    if (next < 4096) {
      strings[key] = next++;
      // The decoder adds each entry one code later, so it widens when this count passes 2^width.
      if (next > (1 << width_) && width_ < 12) ++width_;
    } else if (!deferredClear) {
      writer.Put(clear, width_);
      strings.clear();
      next = clear + 2;
      width_ = codeSize + 1;
    }
    prefix = indexes[i];
  }
  // Flushes the string still pending.
  writer.Put(prefix, width_);
  if (next >= (1 << width_) && width_ < 12) ++width_;  // the decoder's entry for the last code
  writer.Put(end, width_);
  return AssembleGif(width, height, table, codeSize, writer.Finish());
}

// Codes go out exactly as given, with no clear or end code added, so a test sets every bit; the
// 4-entry table below is used whatever minimumCodeSize says.
std::vector<uint8_t> WriteGifWithCodes(int width, int height, const std::vector<LzwCode>& codes,
                                       int minimumCodeSize) {
  BitWriter writer;
  for (const LzwCode& code : codes) writer.Put(code.value, code.width);
  const std::vector<Rgb> table = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  return AssembleGif(width, height, table, minimumCodeSize, writer.Finish());
}

bool ReadWithGiflib(const std::vector<uint8_t>& file, GiflibImage& image) {
  MemoryInput input{&file, 0};
  int error = 0;
  GifFileType* gif = DGifOpen(&input, ReadBytes, &error);
  if (!gif) return false;
  // DGifSlurp decodes the whole file, and success also needs at least one image; image is filled
  // only then, and left as it was on failure.
  bool ok = DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0;
  if (ok) {
    const SavedImage& saved = gif->SavedImages[0];
    image.width = saved.ImageDesc.Width;
    image.height = saved.ImageDesc.Height;
    image.indexes.assign(saved.RasterBits, saved.RasterBits + static_cast<size_t>(image.width) * image.height);
    // Local table first, else the screen's global table, else none, which leaves the table empty.
    const ColorMapObject* map = saved.ImageDesc.ColorMap ? saved.ImageDesc.ColorMap : gif->SColorMap;
    image.table.clear();
    for (int i = 0; map && i < map->ColorCount; ++i)
      image.table.push_back({map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue});
  }
  // Closed on both paths once opened.
  DGifCloseFile(gif, &error);
  return ok;
}

// Empty both on failure and for a decoded image with no pixels.
std::vector<uint8_t> ReadIndexesWithGiflib(const std::vector<uint8_t>& file) {
  GiflibImage image;
  return ReadWithGiflib(file, image) ? image.indexes : std::vector<uint8_t>{};
}

// Deterministic colours wrapping modulo 256: seed 0 gives (13, 5, 200) for entry 0 and, with v =
// 37, (16, 156, 55) for entry 1.
std::vector<Rgb> TestPalette(int entries, int seed) {
  std::vector<Rgb> table;
  for (int i = 0; i < entries; ++i) {
    const int v = i * 37 + seed * 101;
    table.push_back({static_cast<uint8_t>(v * 7 + 13), static_cast<uint8_t>(v * 11 + 5), static_cast<uint8_t>(v * 3 + 200)});
  }
  return table;
}
