// Damaged and unusual GIF data: never a read or write out of bounds (the sanitizers watch),
// and a result that is either no surface or a fully defined one.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gif_writer.h"
#include "image_test_support.h"

namespace {

// Minimum code size 2: literals 0-3, clear 4, end 5, first new entry 6; codes start 3 bits wide.
constexpr int kClear = 4;
constexpr int kEnd = 5;
// The colours of WriteGifWithCodes' table; none of them is black.
const Pixel kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F, kWhite = 0xFFFF;

bool SizeInRange(const Surface* surface) {
  return surface->width > 0 && surface->height > 0 && surface->width <= 4096 && surface->height <= 4096;
}

std::vector<Pixel> Pixels(const Surface* surface) {
  std::vector<Pixel> pixels;
  for (int y = 0; y < surface->height; ++y)
    for (int x = 0; x < surface->width; ++x) pixels.push_back(PixelAt(surface, x, y));
  return pixels;
}

// A 16 x 16 picture with a global table and a graphic control extension: header 13, table 48,
// extension 8, so the image descriptor is at 69 and the image data starts at 79.
constexpr size_t kDescriptorAt = 69;
constexpr size_t kImageDataAt = 79;

GifPicture SmallPicture() {
  GifPicture picture;
  picture.width = 16;
  picture.height = 16;
  picture.globalTable = {{255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  for (int i = 0; i < 12; ++i) picture.globalTable.push_back({static_cast<uint8_t>(40 + i * 16), 200, 100});
  for (int i = 0; i < 256; ++i) picture.indexes.push_back(static_cast<uint8_t>((i * 7 + i / 16) % 16));
  picture.transparentIndex = 0;
  return picture;
}

TEST(GifDamaged, TruncationAtEveryLength) {
  const std::vector<uint8_t> file = WriteGif(SmallPicture());
  ASSERT_EQ(file[kDescriptorAt], 0x2C);
  SurfacePtr whole = DecodeGifBytes(file);
  ASSERT_NE(whole, nullptr);
  const std::vector<Pixel> expected = Pixels(whole.get());

  size_t lastProduced = 0;
  for (size_t length = 0; length < file.size(); ++length) {
    SCOPED_TRACE(length);
    std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<long>(length));
    SurfacePtr surface = DecodeGifBytes(cut);
    if (length < kImageDataAt) {
      EXPECT_EQ(surface, nullptr);
      continue;
    }
    // From the image data on, the picture comes out as far as the data reached, then black.
    ASSERT_NE(surface, nullptr);
    const std::vector<Pixel> pixels = Pixels(surface.get());
    ASSERT_EQ(pixels.size(), expected.size());
    size_t produced = 0;
    while (produced < pixels.size() && pixels[produced] == expected[produced]) ++produced;
    for (size_t i = produced; i < pixels.size(); ++i) ASSERT_EQ(pixels[i], 0) << "pixel " << i;
    EXPECT_GE(produced, lastProduced) << "more data never gives fewer pixels";
    lastProduced = produced;
  }
  EXPECT_GT(lastProduced, 200u);
}

TEST(GifDamaged, EveryByteFlipped) {
  const std::vector<uint8_t> file = WriteGif(SmallPicture());
  for (uint8_t mask : {0x01, 0x10, 0x80, 0xFF}) {
    for (size_t i = 0; i < file.size(); ++i) {
      std::vector<uint8_t> damaged = file;
      damaged[i] ^= mask;
      SurfacePtr surface = DecodeGifBytes(damaged);
      if (surface) {
        EXPECT_TRUE(SizeInRange(surface.get())) << "byte " << i << " mask " << int(mask);
      }
    }
  }
}

void SetImageSize(std::vector<uint8_t>& file, int width, int height) {
  file[kDescriptorAt + 5] = static_cast<uint8_t>(width);
  file[kDescriptorAt + 6] = static_cast<uint8_t>(width >> 8);
  file[kDescriptorAt + 7] = static_cast<uint8_t>(height);
  file[kDescriptorAt + 8] = static_cast<uint8_t>(height >> 8);
}

TEST(GifDamaged, ImageSizes) {
  struct Case {
    int width, height;
    bool decodes;
  };
  const Case cases[] = {
      {0, 16, false}, {16, 0, false}, {0, 0, false},      {0xFFFF, 0xFFFF, false},
      {4097, 1, false}, {1, 4097, false}, {4096, 1, true}, {1, 4096, true},
      {300, 200, true},  // far more pixels than the data holds: the rest stays black
  };
  const std::vector<uint8_t> file = WriteGif(SmallPicture());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    std::vector<uint8_t> damaged = file;
    SetImageSize(damaged, c.width, c.height);
    SurfacePtr surface = DecodeGifBytes(damaged);
    ASSERT_EQ(surface != nullptr, c.decodes);
    if (!surface) continue;
    EXPECT_EQ(surface->width, c.width);
    EXPECT_EQ(surface->height, c.height);
    const std::vector<Pixel> pixels = Pixels(surface.get());
    EXPECT_NE(pixels[0], 0);
    EXPECT_EQ(pixels.back(), 0);
  }
}

TEST(GifDamaged, BlocksOutsideTheSubset) {
  const std::vector<uint8_t> file = WriteGif(SmallPicture());
  std::vector<uint8_t> wrongVersion = file;
  wrongVersion[4] = '8';  // "GIF88a"
  EXPECT_EQ(DecodeGifBytes(wrongVersion), nullptr);

  std::vector<uint8_t> trailerFirst(file.begin(), file.begin() + 61);
  trailerFirst.push_back(0x3B);
  EXPECT_EQ(DecodeGifBytes(trailerFirst), nullptr);

  std::vector<uint8_t> unknownBlock = file;
  unknownBlock[kDescriptorAt] = 0x2D;
  EXPECT_EQ(DecodeGifBytes(unknownBlock), nullptr);

  // An extension whose sub-blocks run past the end.
  std::vector<uint8_t> endlessExtension(file.begin(), file.begin() + 61);
  endlessExtension.insert(endlessExtension.end(), {0x21, 0xFE, 0xFF, 'a', 'b'});
  EXPECT_EQ(DecodeGifBytes(endlessExtension), nullptr);

  EXPECT_EQ(DecodeGif(nullptr, 0), nullptr);
}

struct CodeCase {
  const char* name;
  int width, height;
  std::vector<LzwCode> codes;
  std::vector<Pixel> expected;
  int minimumCodeSize = 2;
};

// Hand-written code streams, 3 bits per code unless the table has grown.
const CodeCase kCodeCases[] = {
    {"RepeatOfTheEntryBeingAdded", 3, 1, {{kClear, 3}, {1, 3}, {6, 3}, {kEnd, 3}}, {kGreen, kGreen, kGreen}},
    {"FirstCodeTakenAsClear", 2, 1, {{2, 3}, {3, 3}, {0, 3}, {kEnd, 3}}, {kWhite, kRed}},
    {"ClearTwiceInARow", 2, 1, {{kClear, 3}, {kClear, 3}, {2, 3}, {3, 3}, {kEnd, 3}}, {kBlue, kWhite}},
    {"ClearInTheMiddle", 3, 1, {{kClear, 3}, {1, 3}, {kClear, 3}, {2, 3}, {6, 3}, {kEnd, 3}}, {kGreen, kBlue, kBlue}},
    {"CodeBeyondTheTable", 3, 1, {{kClear, 3}, {1, 3}, {7, 3}, {2, 3}, {kEnd, 3}}, {kGreen, 0, 0}},
    {"NoLiteralAfterClear", 2, 1, {{kClear, 3}, {6, 3}, {1, 3}, {kEnd, 3}}, {0, 0}},
    {"EndAtOnce", 2, 1, {{kClear, 3}, {kEnd, 3}, {1, 3}}, {0, 0}},
    {"MoreDataThanPixels", 2, 1, {{kClear, 3}, {1, 3}, {2, 3}, {3, 3}, {0, 3}, {kEnd, 3}}, {kGreen, kBlue}},
    {"StringLongerThanThePicture", 2, 1, {{kClear, 3}, {1, 3}, {6, 3}, {kEnd, 3}}, {kGreen, kGreen}},
    {"NoCodesAtAll", 2, 2, {}, {0, 0, 0, 0}},
    {"CodeSizeZero", 2, 1, {{kClear, 3}, {1, 3}, {kEnd, 3}}, {0, 0}, 0},
    {"CodeSizeTwelve", 2, 1, {{4096, 13}, {1, 13}}, {0, 0}, 12},
};

class GifCodeStream : public testing::TestWithParam<CodeCase> {};

TEST_P(GifCodeStream, DecodesWhatIsValidAndLeavesTheRestBlack) {
  const CodeCase& c = GetParam();
  SurfacePtr surface = DecodeGifBytes(WriteGifWithCodes(c.width, c.height, c.codes, c.minimumCodeSize));
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(Pixels(surface.get()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GifCodeStream, testing::ValuesIn(kCodeCases),
                         [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

TEST(GifCodeStream, EmptySubBlockEndsTheData) {
  std::vector<uint8_t> file = WriteGifWithCodes(2, 1, {{kClear, 3}, {1, 3}, {2, 3}, {kEnd, 3}});
  // The image data: code size at 36 (header 13, table 12, descriptor 10, after 0x2C at 25),
  // then the first sub-block's length.
  ASSERT_EQ(file[25], 0x2C);
  ASSERT_EQ(file[35], 2);
  file[36] = 0;
  SurfacePtr surface = DecodeGifBytes(file);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(Pixels(surface.get()), (std::vector<Pixel>{0, 0}));
}

}  // namespace
