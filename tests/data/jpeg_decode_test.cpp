// JPEG pictures written by libjpeg at quality 100 and read back through our memory source.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include <jpeglib.h>

#include "image_test_support.h"

namespace {

// int channels so the ramp values are computed before being cast to bytes.
struct Rgb8 {
  int r, g, b;
};

// Writes width x height pixels (RGB triples, or one grey byte each) as a baseline JPEG.
std::vector<uint8_t> EncodeJpeg(int width, int height, const std::vector<uint8_t>& samples, bool grey) {
  // libjpeg's standard error manager exits the process on an error instead of returning, so
  // encoding here has no failure path.
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // jpeg_mem_dest allocates buffer and sets size when compression finishes; the bytes are copied
  // out and the buffer released with std::free.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = grey ? 1 : 3;
  // The colour space must be set before jpeg_set_defaults, which chooses its defaults from it.
  info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  // Quality 100 with baseline forced, so the frame header is SOF0.
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  // samples is row-major with no padding; each pass hands libjpeg the row at next_scanline.
  const int stride = width * info.input_components;
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(samples.data() + static_cast<size_t>(info.next_scanline) * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> file(buffer, buffer + size);
  std::free(buffer);
  return file;
}

// Colour blocks of 16 x 16 (aligned with the chroma blocks) and a smooth ramp below them.
std::vector<uint8_t> TestColours(int width, int height) {
  // (x / 16) % 7 cycles the seven colours every 112 columns: x = 8 is red, 56 white, 72 black.
  // From row 16 on a ramp takes over: at width 112, x = 56 has red 127.
  const Rgb8 blocks[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {0, 0, 0}, {128, 128, 128}, {7, 3, 7}};
  std::vector<uint8_t> rgb;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Rgb8 c = blocks[(x / 16) % 7];
      if (y >= 16) c = {x * 255 / width, y * 255 / height, 128};
      rgb.insert(rgb.end(), {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b)});
    }
  }
  return rgb;
}

// Within a few steps of 8-bit colour, measured on the 565 channels.
void ExpectNear(Pixel actual, int r, int g, int b, int x, int y) {
  // Compares 565 fields: red (bits 11–15) and blue (bits 0–4) within one step, green (bits 5–10)
  // within two.
  const Pixel want = ColourFrom888(r, g, b);
  EXPECT_NEAR(actual >> 11, want >> 11, 1) << "red at " << x << "," << y;
  EXPECT_NEAR((actual >> 5) & 63, (want >> 5) & 63, 2) << "green at " << x << "," << y;
  EXPECT_NEAR(actual & 31, want & 31, 1) << "blue at " << x << "," << y;
}

TEST(JpegDecode, SizeAndColoursCloseToTheOriginal) {
  // Whole multiples of 16, odd sizes with partial blocks, and a single pixel.
  for (auto [width, height] : {std::pair{112, 32}, std::pair{37, 23}, std::pair{1, 1}}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    const std::vector<uint8_t> rgb = TestColours(width, height);
    SurfacePtr surface = DecodeJpegBytes(EncodeJpeg(width, height, rgb, false));
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->width, width);
    ASSERT_EQ(surface->height, height);
    EXPECT_FALSE(surface->hasColorKey);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Sharp colour edges ring; compare inside the blocks and within the ramp.
        const bool insideBlock = y >= 4 && y < 12 && x % 16 >= 4 && x % 16 < 12;
        // Compared: rows 4–11 in each block's middle and every row from 20 on; the 1 × 1 picture
        // has no edges, so its pixel is always compared.
        if (!insideBlock && y < 20 && width > 1) continue;
        const uint8_t* c = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        ExpectNear(PixelAt(surface.get(), x, y), c[0], c[1], c[2], x, y);
      }
    }
  }
}

TEST(JpegDecode, PureColoursConvertByDroppingLowBits) {
  const std::vector<uint8_t> rgb = TestColours(112, 16);
  SurfacePtr surface = DecodeJpegBytes(EncodeJpeg(112, 16, rgb, false));
  ASSERT_NE(surface, nullptr);
  // Block centres, away from the ringing at colour edges.
  EXPECT_EQ(PixelAt(surface.get(), 8, 8), 0xF800);
  EXPECT_EQ(PixelAt(surface.get(), 56, 8), 0xFFFF);
  EXPECT_EQ(PixelAt(surface.get(), 72, 8), 0x0000);
}

TEST(JpegDecode, GreyPicturesComeOutAsColour) {
  std::vector<uint8_t> grey;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 40; ++x) grey.push_back(static_cast<uint8_t>(x * 6 + y));
  SurfacePtr surface = DecodeJpegBytes(EncodeJpeg(40, 24, grey, true));
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(surface->width, 40);
  ASSERT_EQ(surface->height, 24);
  // Each grey sample g is expected back as the colour (g, g, g).
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 40; ++x) ExpectNear(PixelAt(surface.get(), x, y), x * 6 + y, x * 6 + y, x * 6 + y, x, y);
}

TEST(JpegDecode, ImageSendsNonGifBytesHere) {
  const std::vector<uint8_t> file = EncodeJpeg(37, 23, TestColours(37, 23), false);
  // DecodeImage given JPEG bytes returns a surface of the JPEG's size.
  SurfacePtr surface = DecodeImageBytes(file);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->width, 37);
  EXPECT_EQ(surface->height, 23);
}

std::vector<uint8_t> SmallJpeg() { return EncodeJpeg(24, 24, TestColours(24, 24), false); }

TEST(JpegDamaged, EveryTruncationFails) {
  const std::vector<uint8_t> file = SmallJpeg();
  // The whole file decodes, so every failure below comes from the cut; each length from 0 to size
  // − 1 is tried.
  ASSERT_NE(DecodeJpegBytes(file), nullptr);
  for (size_t length = 0; length < file.size(); ++length) {
    std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<long>(length));
    EXPECT_EQ(DecodeJpegBytes(cut), nullptr) << "cut at " << length << " of " << file.size();
  }
}

TEST(JpegDamaged, GarbageFails) {
  // A fixed seed keeps the noise the same on every run.
  std::mt19937 random(4321);
  std::vector<uint8_t> noise(2000);
  for (uint8_t& byte : noise) byte = static_cast<uint8_t>(random());
  noise[0] = 0x12;  // not a JPEG start marker
  EXPECT_EQ(DecodeJpegBytes(noise), nullptr);
  EXPECT_EQ(DecodeJpegBytes(std::vector<uint8_t>(64, 0)), nullptr);
  // A GIF-like signature with an unknown version must be refused through DecodeImage as well.
  EXPECT_EQ(DecodeImageBytes(std::vector<uint8_t>{'G', 'I', 'F', '8', '8', 'a', 1, 0, 1, 0}), nullptr);
  EXPECT_EQ(DecodeJpeg(nullptr, 0), nullptr);
  // A start marker followed by nothing useful.
  EXPECT_EQ(DecodeJpegBytes({0xFF, 0xD8, 0xFF, 0xD9}), nullptr);
}

TEST(JpegDamaged, FlippedBytesNeverEscape) {
  const std::vector<uint8_t> file = SmallJpeg();
  // Each byte XORed with three masks; a decode may succeed or fail, but any surface must have both
  // sides from 1 to 4096.
  for (uint8_t mask : {0x01, 0x80, 0xFF}) {
    for (size_t i = 0; i < file.size(); ++i) {
      std::vector<uint8_t> damaged = file;
      damaged[i] ^= mask;
      SurfacePtr surface = DecodeJpegBytes(damaged);
      if (surface) {
        EXPECT_GT(surface->width, 0);
        EXPECT_LE(surface->width, 4096);
        EXPECT_GT(surface->height, 0);
        EXPECT_LE(surface->height, 4096);
      }
    }
  }
}

TEST(JpegDamaged, HugeDeclaredSizeRefused) {
  const std::vector<uint8_t> file = SmallJpeg();
  size_t frame = 0;
  // After the FF C0 marker come a 2-byte length and a 1-byte precision, so height starts at frame
  // + 5 and width at frame + 7.
  for (size_t i = 0; i + 1 < file.size(); ++i) {
    if (file[i] == 0xFF && file[i + 1] == 0xC0) {
      frame = i;
      break;
    }
  }
  // frame 0 means not found, since byte 0 holds the start marker.
  ASSERT_NE(frame, 0u) << "no baseline frame header";
  // One past 4096 and the 16-bit maximum must both be refused, for either side.
  for (int side : {4097, 65535}) {
    for (size_t offset : {frame + 5, frame + 7}) {  // height, then width, big-endian
      std::vector<uint8_t> damaged = file;
      damaged[offset] = static_cast<uint8_t>(side >> 8);
      damaged[offset + 1] = static_cast<uint8_t>(side);
      EXPECT_EQ(DecodeJpegBytes(damaged), nullptr) << side;
    }
  }
}

}  // namespace
