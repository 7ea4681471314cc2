// Our GIF decoder against pictures written by giflib, pixel for pixel.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "gif_writer.h"
#include "image_test_support.h"

namespace {

// Neighbouring pixels get different indexes; with 16 colours, pixel (2,1) is (10 + 3 + 2) % 16 =
// 15.
std::vector<uint8_t> Pattern(int width, int height, int colours) {
  std::vector<uint8_t> indexes;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) indexes.push_back(static_cast<uint8_t>((x * 5 + y * 3 + x * y) % colours));
  return indexes;
}

// The fixed seed gives the same indexes on every run, and the modulo keeps each index inside the
// table.
std::vector<uint8_t> Noise(int width, int height, int colours, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<uint8_t> indexes(static_cast<size_t>(width) * height);
  for (uint8_t& index : indexes) index = static_cast<uint8_t>(random() % colours);
  return indexes;
}

// Every pixel is the table colour of its index, in stored row order.
void ExpectPicture(const Surface* surface, int width, int height, const std::vector<uint8_t>& indexes,
                   const std::vector<Rgb>& table) {
  // A null or wrongly sized surface stops this helper before the loop reads past its pixels; the
  // ASSERT returns only from the helper.
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(surface->width, width);
  ASSERT_EQ(surface->height, height);
  // A file naming a transparent index still decodes without a colour key, as
  // TransparentColourStaysOpaque expects.
  EXPECT_FALSE(surface->hasColorKey);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb c = table[indexes[static_cast<size_t>(y) * width + x]];
      // Comparing against ColourFrom888 of the table colour makes the check exact despite the 565
      // rounding.
      ASSERT_EQ(PixelAt(surface, x, y), ColourFrom888(c.r, c.g, c.b)) << "at " << x << "," << y;
    }
  }
}

// Zero entries leave that table out and a transparentIndex of -1 names none; the flags add a GIF89
// header, comment and application extensions, or a second image whose pixels must be ignored.
struct RoundTripCase {
  const char* name;
  int width, height, globalEntries, localEntries;
  bool interlace, gif89;
  int transparentIndex;
  bool comment, application, secondImage;
};

const RoundTripCase kRoundTrips[] = {
    {"Global16", 13, 7, 16, 0, false, false, -1, false, false, false},
    {"LocalOnly", 9, 5, 0, 8, false, false, -1, false, false, false},
    {"LocalOverGlobal", 11, 6, 16, 4, false, true, -1, false, false, false},
    {"TwoColours", 10, 3, 2, 0, false, false, -1, false, false, false},
    {"Colours256", 31, 17, 256, 0, false, true, -1, false, false, false},
    {"SinglePixel", 1, 1, 4, 0, false, false, -1, false, false, false},
    {"InterlacedKeepsStoredRows", 6, 11, 16, 0, true, false, -1, false, false, false},
    {"TransparentColourStaysOpaque", 8, 8, 16, 0, false, true, 3, false, false, false},
    {"CommentAndApplicationSkipped", 7, 9, 16, 0, false, true, 5, true, true, false},
    {"OnlyFirstImage", 12, 4, 8, 0, false, true, -1, false, false, true},
};

class GifRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(GifRoundTrip, DecodesEveryPixelThroughTheTableInUse) {
  const RoundTripCase& c = GetParam();
  GifPicture picture;
  picture.width = c.width;
  picture.height = c.height;
  if (c.globalEntries) picture.globalTable = TestPalette(c.globalEntries, 1);
  if (c.localEntries) picture.localTable = TestPalette(c.localEntries, 2);
  // The pixels go through the local table when there is one, so LocalOverGlobal draws only indexes
  // 0 to 3 although its global table has 16 entries.
  const std::vector<Rgb>& table = c.localEntries ? picture.localTable : picture.globalTable;
  picture.indexes = Pattern(c.width, c.height, static_cast<int>(table.size()));
  picture.interlace = c.interlace;
  picture.gif89 = c.gif89;
  picture.transparentIndex = c.transparentIndex;
  picture.comment = c.comment;
  picture.application = c.application;
  picture.secondImage = c.secondImage;
  const std::vector<uint8_t> file = WriteGif(picture);
  ASSERT_FALSE(file.empty());

  SurfacePtr surface = DecodeGifBytes(file);
  ExpectPicture(surface.get(), c.width, c.height, picture.indexes, table);
}

INSTANTIATE_TEST_SUITE_P(Cases, GifRoundTrip, testing::ValuesIn(kRoundTrips),
                         [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

// The decoder keeps its palette between calls, so the order of these four decodes matters: a file
// with no tables uses the colours left by the file before it.
TEST(GifPalette, FilesWithoutTablesReuseWhatEarlierFilesLeft) {
  const std::vector<Rgb> first = TestPalette(16, 3);
  const std::vector<Rgb> second = TestPalette(4, 4);
  const std::vector<uint8_t> indexes = Pattern(8, 6, 16);

  GifPicture withGlobal = MakePicture(8, 6, indexes, first);
  ExpectPicture(DecodeGifBytes(WriteGif(withGlobal)).get(), 8, 6, indexes, first);

  GifPicture bare = MakePicture(8, 6, indexes);
  bare.codeBits = 4;
  const std::vector<uint8_t> bareFile = WriteGif(bare);
  // Byte 10 is the screen descriptor's packed field, whose top bit marks a global table.
  ASSERT_EQ(bareFile[10] & 0x80, 0) << "the test file must have no global table";
  ExpectPicture(DecodeGifBytes(bareFile).get(), 8, 6, indexes, first);

  // A 4-entry local table replaces only the first four colours.
  GifPicture withLocal = MakePicture(8, 6, Pattern(8, 6, 4));
  withLocal.localTable = second;
  ExpectPicture(DecodeGifBytes(WriteGif(withLocal)).get(), 8, 6, withLocal.indexes, second);

  std::vector<Rgb> mixed = first;
  for (int i = 0; i < 4; ++i) mixed[static_cast<size_t>(i)] = second[static_cast<size_t>(i)];
  // The local table decoded just before replaced indexes 0 to 3; indexes 4 to 15 still come from
  // first.
  ExpectPicture(DecodeGifBytes(bareFile).get(), 8, 6, indexes, mixed);
}

// Each channel keeps only its top 5, 6 and 5 bits, so {7, 3, 7} falls to 0x0000 and pure 255
// channels reach their field maximum.
TEST(GifPalette, ColoursDropTheirLowBits) {
  const std::vector<Rgb> table = {{255, 0, 0}, {255, 255, 255}, {7, 3, 7}, {0, 255, 0}};
  GifPicture picture = MakePicture(4, 1, {0, 1, 2, 3}, table);
  SurfacePtr surface = DecodeGifBytes(WriteGif(picture));
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(PixelAt(surface.get(), 0, 0), 0xF800);
  EXPECT_EQ(PixelAt(surface.get(), 1, 0), 0xFFFF);
  EXPECT_EQ(PixelAt(surface.get(), 2, 0), 0x0000);
  EXPECT_EQ(PixelAt(surface.get(), 3, 0), 0x07E0);
}

// Noise fills the 4096-entry table many times over, so 12-bit codes and table resets occur.
TEST(GifLongStreams, NoiseFromGiflibWithClearCodesAtTheFullTable) {
  const std::vector<Rgb> table = TestPalette(256, 5);
  GifPicture picture = MakePicture(200, 200, Noise(200, 200, 256, 1234), table);
  ExpectPicture(DecodeGifBytes(WriteGif(picture)).get(), 200, 200, picture.indexes, table);
}

TEST(GifLongStreams, FewColourNoiseGrowsLongStrings) {
  const std::vector<Rgb> table = TestPalette(4, 6);
  GifPicture picture = MakePicture(320, 240, Noise(320, 240, 2, 99), table);
  ExpectPicture(DecodeGifBytes(WriteGif(picture)).get(), 320, 240, picture.indexes, table);
}

TEST(GifLongStreams, OneColourMakesEveryStringExtendThePrevious) {
  const std::vector<Rgb> table = TestPalette(2, 7);
  // With every index 1, each new string is the previous one plus a pixel, so strings run to
  // hundreds of pixels.
  GifPicture picture = MakePicture(300, 300, std::vector<uint8_t>(300 * 300, 1), table);
  ExpectPicture(DecodeGifBytes(WriteGif(picture)).get(), 300, 300, picture.indexes, table);
}

// Our own encoder writes both ways of meeting the full table; giflib's decoder checks the
// encoder, ours must agree with it.
TEST(GifLongStreams, FullTableWithAndWithoutFollowingClear) {
  const std::vector<Rgb> table = TestPalette(16, 8);  // 16-colour noise reuses the last entry, 4095
  // False writes a clear code as soon as the table fills. True carries on with 12-bit codes and no
  // new entries.
  for (bool deferredClear : {false, true}) {
    SCOPED_TRACE(deferredClear ? "no clear code after the full table" : "clear code at the full table");
    const std::vector<uint8_t> indexes = Noise(200, 200, 16, 77);
    const std::vector<uint8_t> file = WriteGifWithOwnLzw(200, 200, indexes, table, deferredClear);
    // Reading the same file with giflib first proves the stream itself is valid, so any mismatch
    // after it lies in our decoder.
    ASSERT_EQ(ReadIndexesWithGiflib(file), indexes);
    ExpectPicture(DecodeGifBytes(file).get(), 200, 200, indexes, table);
  }
}

TEST(GifLongStreams, CodeWidthsAroundEveryBoundary) {
  // Picture sizes that end the stream right around a width change.
  const std::vector<Rgb> table = TestPalette(4, 9);
  // Codes start at 3 bits for four colours and widen as the table passes each power of two, so
  // lengths from 1 to 200 end the stream on both sides of several widenings.
  for (int length = 1; length <= 200; ++length) {
    SCOPED_TRACE(length);
    // Seeding with the length gives each picture different noise that is still the same from run
    // to run.
    const std::vector<uint8_t> indexes = Noise(length, 1, 4, static_cast<unsigned>(length));
    const std::vector<uint8_t> file = WriteGifWithOwnLzw(length, 1, indexes, table, false);
    ASSERT_EQ(ReadIndexesWithGiflib(file), indexes);
    ExpectPicture(DecodeGifBytes(file).get(), length, 1, indexes, table);
  }
}

}  // namespace
