// The data pack the build writes, read the way the game reads it at start-up: every picture
// through our decoders, then the level table through the parser.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "data/image.h"
#include "data/level_table.h"
#include "data/pack.h"
#include "gif_writer.h"
#include "image_test_support.h"

namespace {

class BuiltPack : public testing::Test {
 protected:
  void SetUp() override {
    savedDir_ = ProgramDir();
    PackClose();
    SetProgramDir(DELVERS_BUILD_DIR);
    ASSERT_TRUE(PackOpen());
  }
  void TearDown() override {
    PackClose();
    SetProgramDir(savedDir_.c_str());
  }
  std::string savedDir_;
};

TEST_F(BuiltPack, EveryPictureDecodesLikeGiflibReadsIt) {
  // Entries 0 to 19 hold the portrait and the landscape version of images 0 to 9.
  for (int entry = 0; entry < kPackPictures.count; ++entry) {
    SCOPED_TRACE("entry " + std::to_string(entry));
    std::unique_ptr<uint8_t[]> data;
    uint32_t size = 0;
    ASSERT_TRUE(PackRead(kPackPictures, entry, data, size));
    const std::vector<uint8_t> bytes(data.get(), data.get() + size);
    SurfacePtr surface = DecodeImageBytes(bytes);
    ASSERT_NE(surface, nullptr);

    GiflibImage reference;
    if (!ReadWithGiflib(bytes, reference)) continue;  // a JPEG
    ASSERT_EQ(surface->width, reference.width);
    ASSERT_EQ(surface->height, reference.height);
    ASSERT_FALSE(reference.table.empty()) << "every picture of the pack brings its own colours";
    for (int y = 0; y < reference.height; ++y) {
      for (int x = 0; x < reference.width; ++x) {
        const Rgb c = reference.table[reference.indexes[static_cast<size_t>(y) * reference.width + x]];
        ASSERT_EQ(PixelAt(surface.get(), x, y), ColourFrom888(c.r, c.g, c.b)) << x << "," << y;
      }
    }
  }
}

TEST_F(BuiltPack, LoadingPicturesThenTheLevelTable) {
  for (int entry = 0; entry < kPackPictures.count; ++entry) {
    SurfacePtr surface(LoadPackImage(entry));
    ASSERT_NE(surface, nullptr) << "entry " << entry;
  }

  std::unique_ptr<uint8_t[]> text;
  uint32_t size = 0;
  ASSERT_TRUE(PackRead(kPackLevelTable, 0, text, size));
  ASSERT_TRUE(ParseLevelTable(reinterpret_cast<char*>(text.get()), size));
  ASSERT_EQ(LevelRowCount, kMaxLevelRows);
  for (int i = 0; i < LevelRowCount; ++i) {
    const LevelInfo& row = LevelTable[i];
    SCOPED_TRACE("row " + std::to_string(i));
    ASSERT_NE(row.name, nullptr);
    ASSERT_NE(row.hint, nullptr);
    EXPECT_GT(std::strlen(row.name), 0u);
    // Every map line ends in CR LF (the first line's CR became its terminator).
    for (int line = 0; line < row.height; ++line) {
      const char* end = row.map + (row.width + 2) * line + row.width;
      EXPECT_TRUE(end[0] == '\r' || (line == 0 && end[0] == 0)) << "line " << line;
      EXPECT_EQ(end[1], '\n') << "line " << line;
    }
  }
  ParseLevelTable(nullptr, 0);  // the text goes away with this test
}

}  // namespace
