// The data pack the build writes next to the program, and the pack builder itself.
#include <gtest/gtest.h>

#include <gif_lib.h>
#include <jpeglib.h>
#include <xmp.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/pack.h"
#include "data/pack_test_files.h"

namespace {

using Entries = std::vector<std::vector<uint8_t>>;

// The two string literals are joined directly, so DELVERS_BUILD_DIR must end with a path separator
// for this to name the builder in the build tree.
const char* const kPackgen = DELVERS_BUILD_DIR "tools/packgen/packgen";

// Every entry of the pack in directory `dir`, read the way the game reads it.
Entries ReadWholePack(const std::string& dir) {
  // The reader finds its pack through the program directory, so that is switched to `dir` and
  // restored afterwards; the pack is closed first because opening again while a pack is open keeps
  // the old pack and would never look in `dir`.
  std::string saved = ProgramDir();
  PackClose();
  SetProgramDir(dir.c_str());
  Entries entries;
  if (PackOpen()) {
    std::unique_ptr<uint8_t[]> data;
    uint32_t size = 0;
    // Reads entries 0, 1, 2 and so on until PackReadEntry refuses an index, so the count comes
    // from the reader rather than from kPackEntryCount; a pack that fails to open yields an empty
    // list, which the callers' size checks turn into failures.
    for (int entry = 0; PackReadEntry(entry, data, size); ++entry) entries.emplace_back(data.get(), data.get() + size);
  }
  PackClose();
  SetProgramDir(saved.c_str());
  return entries;
}

// Runs the builder through the shell, so `arguments` may carry redirections such as "2>/dev/null";
// the raw std::system status is returned, nonzero when the builder fails.
int RunPackgen(const std::string& arguments) {
  std::string command = std::string(kPackgen) + " " + arguments;
  return std::system(command.c_str());
}

// The size check comes first, so a short entry gives false instead of letting memcmp read past its
// end; the prefix is compared without its terminating NUL.
bool StartsWith(const std::vector<uint8_t>& bytes, const char* prefix, size_t at = 0) {
  size_t length = std::strlen(prefix);
  return bytes.size() >= at + length && std::memcmp(bytes.data() + at, prefix, length) == 0;
}

// Little-endian 32-bit value at `at`, e.g. bytes 10 00 00 00 give 16; there is no bounds check, so
// callers check the size first.
uint32_t Le32(const std::vector<uint8_t>& bytes, size_t at) {
  return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
         uint32_t(bytes[at + 3]) << 24;
}

struct Picture {
  int width = 0;
  int height = 0;
  bool gif = false;
  bool magentaCorner = false;  // GIF only: the top-left pixel is (255, 0, 255)
  bool ok = false;
};

struct MemoryReader {
  const std::vector<uint8_t>* bytes;
  size_t at;
};

// giflib's input callback: it copies at most the bytes left and returns that count, so near the
// end of the vector giflib sees a short read instead of reading past it.
int ReadFromMemory(GifFileType* gif, GifByteType* out, int length) {
  auto* reader = static_cast<MemoryReader*>(gif->UserData);
  size_t left = reader->bytes->size() - reader->at;
  size_t n = size_t(length) < left ? size_t(length) : left;
  std::memcpy(out, reader->bytes->data() + reader->at, n);
  reader->at += n;
  return int(n);
}

// Decodes with giflib or libjpeg, independently of the game's own decoders.
Picture InspectPicture(const std::vector<uint8_t>& bytes) {
  // The format is chosen by signature: GIF by its header text, otherwise JPEG by FF D8 FF;
  // anything else comes back with ok false.
  Picture picture;
  if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a")) {
    picture.gif = true;
    MemoryReader reader{&bytes, 0};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, ReadFromMemory, &error);
    if (gif == nullptr) return picture;
    // Only the first frame's size and top-left pixel are used, and that pixel is looked up in the
    // global colour map, so a GIF without one counts as not ok.
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount >= 1 && gif->SColorMap != nullptr) {
      picture.width = gif->SavedImages[0].ImageDesc.Width;
      picture.height = gif->SavedImages[0].ImageDesc.Height;
      GifColorType corner = gif->SColorMap->Colors[gif->SavedImages[0].RasterBits[0]];
      picture.magentaCorner = corner.Red == 255 && corner.Green == 0 && corner.Blue == 255;
      picture.ok = true;
    }
    DGifCloseFile(gif, &error);
    return picture;
  }
  if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF) return picture;
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  // libjpeg's standard error handler exits the process on a fatal error, so a badly broken JPEG
  // ends the whole test run rather than just returning not ok here.
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  // Only the header is read, no pixels; three components are required, so a greyscale JPEG counts
  // as not ok.
  if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK && info.num_components == 3) {
    picture.width = int(info.image_width);
    picture.height = int(info.image_height);
    picture.ok = true;
  }
  jpeg_destroy_decompress(&info);
  return picture;
}

// Images 10 to 149 come in groups of 28 whose first three are not keyed: 10, 11 and 12 are not, 13
// is, and 38 gives (38 - 10) % 28 = 0, so it is not; from 150 on only 150 to 615, 635 and 636 are
// keyed.
bool IsKeyed(int image) {
  if (image >= 10 && image < 150) return (image - 10) % 28 >= 3;
  return (image >= 150 && image <= 615) || image == 635 || image == 636;
}

class BuiltPackTest : public ::testing::Test {
 protected:
  // The built pack is read once for the whole suite and shared read-only by every test through
  // pack_.
  static void SetUpTestSuite() { pack_ = new Entries(ReadWholePack(DELVERS_BUILD_DIR)); }
  static void TearDownTestSuite() {
    delete pack_;
    pack_ = nullptr;
  }
  // Each test stops first if the entry count is wrong, so Entry's unchecked indexing stays inside
  // the vector.
  void SetUp() override { ASSERT_EQ(pack_->size(), size_t(kPackEntryCount)); }
  static const std::vector<uint8_t>& Entry(int k) { return (*pack_)[size_t(k)]; }
  static const std::vector<uint8_t>& Image(int image, int orientation) {
    return Entry(PackEntryOfImage(image, orientation));
  }
  static Entries* pack_;
};

Entries* BuiltPackTest::pack_ = nullptr;

// Keyed pictures must be GIF (JPEG would smear the key colour); a keyed picture may still be
// opaque everywhere (walls, the in-game menu), so only plain GIFs are checked for the key.
TEST_F(BuiltPackTest, EveryPictureDecodesAndKeyedOnesAreGif) {
  for (int entry = 0; entry < kPackSounds.first; ++entry) {
    // Entries 2k and 2k + 1 both hold twin image k; past the pairs each image has a single entry,
    // so the image is the entry number less kPackTwinImages.
    int image = entry < 2 * kPackTwinImages ? entry / 2 : entry - kPackTwinImages;
    SCOPED_TRACE("entry " + std::to_string(entry));
    Picture picture = InspectPicture(Entry(entry));
    ASSERT_TRUE(picture.ok);
    EXPECT_GT(picture.width, 0);
    EXPECT_GT(picture.height, 0);
    if (IsKeyed(image)) {
      EXPECT_TRUE(picture.gif);
    } else if (picture.gif) {
      EXPECT_FALSE(picture.magentaCorner);
    }
  }
}

// Twin images differ by orientation: 0 and 3 swap width and height, e.g. image 3 is 240 by 80 in
// one and 80 by 240 in the other.
TEST_F(BuiltPackTest, PicturesHaveTheSizesTheScreensDrawThemAt) {
  struct Case {
    int image, orientation, width, height;
  };
  const Case cases[] = {
      {1, 0, 240, 320},  {1, 3, 320, 240},   {2, 0, 240, 320},  {2, 3, 320, 240},
      {3, 0, 240, 80},   {3, 3, 80, 240},    {9, 0, 240, 320},  {8, 3, 320, 240},
      {10, 0, 120, 120}, {11, 0, 120, 120},  {12, 0, 120, 120}, {13, 0, 24, 24},
      {122, 0, 120, 120}, {149, 0, 24, 24},  {344, 0, 24, 24},  {216, 0, 24, 24},
      {563, 0, 77, 7},   {564, 0, 132, 12},  {565, 0, 192, 72}, {566, 0, 192, 72},
      {567, 0, 384, 144}, {568, 0, 96, 48},  {616, 0, 240, 240}, {617, 0, 480, 1294},
      {619, 0, 240, 240}, {620, 0, 40, 240}, {634, 0, 160, 240}, {635, 0, 11, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("image " + std::to_string(c.image) + " orientation " + std::to_string(c.orientation));
    Picture picture = InspectPicture(Image(c.image, c.orientation));
    ASSERT_TRUE(picture.ok);
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
  }
  // Image 618 is checked only for a minimum size of 760 by 240, not an exact one.
  EXPECT_GE(InspectPicture(Image(618, 0)).width, 760);
  EXPECT_GE(InspectPicture(Image(618, 0)).height, 240);
}

// Each sound must have the plain 44-byte header: a 16-byte fmt chunk followed at once by the data
// chunk, and both the RIFF size and the data size must match the entry's length exactly.
TEST_F(BuiltPackTest, SoundsArePcmWaveFiles) {
  for (int sound = 0; sound < kPackSounds.count; ++sound) {
    SCOPED_TRACE("sound " + std::to_string(sound));
    const std::vector<uint8_t>& wave = Entry(kPackSounds.first + sound);
    ASSERT_GE(wave.size(), 44u);
    EXPECT_TRUE(StartsWith(wave, "RIFF"));
    EXPECT_TRUE(StartsWith(wave, "WAVE", 8));
    EXPECT_EQ(Le32(wave, 4), wave.size() - 8);
    EXPECT_TRUE(StartsWith(wave, "fmt ", 12));
    EXPECT_EQ(wave[20] | wave[21] << 8, 1);  // PCM
    EXPECT_EQ(wave[22] | wave[23] << 8, 1);  // mono
    EXPECT_EQ(Le32(wave, 24), 22050u);
    int bits = wave[34] | wave[35] << 8;
    EXPECT_TRUE(bits == 8 || bits == 16) << bits << " bits";
    EXPECT_TRUE(StartsWith(wave, "data", 36));
    EXPECT_EQ(Le32(wave, 40), wave.size() - 44);
  }
}

TEST_F(BuiltPackTest, MusicModulesLoadAndPlayInLibxmp) {
  for (int track = 0; track < kPackMusic.count; ++track) {
    SCOPED_TRACE("track " + std::to_string(track));
    const std::vector<uint8_t>& module = Entry(kPackMusic.first + track);
    // "M.K." at offset 1080 is the four-channel ProTracker mark; loading, then playing one frame
    // at 22050 Hz, checks that the module really renders and not just that it parses.
    EXPECT_TRUE(StartsWith(module, "M.K.", 1080));
    xmp_context context = xmp_create_context();
    ASSERT_EQ(xmp_load_module_from_memory(context, module.data(), long(module.size())), 0);
    xmp_module_info info;
    xmp_get_module_info(context, &info);
    EXPECT_GE(info.mod->pat, 1);
    EXPECT_GE(info.mod->len, 1);
    EXPECT_EQ(info.mod->chn, 4);
    ASSERT_EQ(xmp_start_player(context, 22050, 0), 0);
    EXPECT_EQ(xmp_play_frame(context), 0);
    xmp_end_player(context);
    xmp_release_module(context);
    xmp_free_context(context);
  }
}

// Splits the level text into its CR LF lines; a line without CR LF at the end is reported.
std::vector<std::string> CrLfLines(const std::vector<uint8_t>& text, bool& wellEnded) {
  // A CR LF pair ends a line, while a lone CR or LF is dropped and clears wellEnded; trailing text
  // without CR LF is not returned, e.g. "a\r\nb" gives ["a"] with wellEnded false, and empty input
  // gives no lines with wellEnded true.
  std::vector<std::string> lines;
  std::string line;
  wellEnded = true;
  for (size_t i = 0; i < text.size(); ++i) {
    // The i + 1 bound keeps a CR as the last byte from being read past the end.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      lines.push_back(line);
      line.clear();
      ++i;
    } else if (text[i] == '\r' || text[i] == '\n') {
      wellEnded = false;
    } else {
      line += char(text[i]);
    }
  }
  if (!line.empty()) wellEnded = false;
  return lines;
}

TEST_F(BuiltPackTest, LevelTableHoldsOneHundredTwentyPlayableCaves) {
  bool wellEnded = false;
  std::vector<std::string> lines = CrLfLines(Entry(kPackLevelTable.first), wellEnded);
  EXPECT_TRUE(wellEnded);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "120");
  // After the "120" count line, each row is a line of eleven numbers, a name line, a hint line and
  // then `height` map lines of `width` characters each.
  size_t at = 1;
  for (int row = 0; row < 120; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    // This guarantees the numbers, name, hint and at least one map line exist before they are
    // indexed.
    ASSERT_LT(at + 3, lines.size());
    int v[11] = {};
    char tail = 0;
    // The trailing %c catches anything after the eleventh number, since sscanf would then return
    // 12, so the row must hold exactly eleven numbers.
    ASSERT_EQ(std::sscanf(lines[at].c_str(), "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d%c", &v[0], &v[1], &v[2],
                          &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &tail),
              11);
    const int width = v[0], height = v[1], needed = v[4], timeLimit = v[7], total = v[9], tileSet = v[10];
    EXPECT_FALSE(lines[at + 1].empty());  // name
    EXPECT_FALSE(lines[at + 2].empty());  // hint
    at += 3;
    ASSERT_GT(width, 2);
    ASSERT_GT(height, 2);
    // E.g. 64 wide by 63 tall gives 64 * 64 = 4096, the largest allowed.
    EXPECT_LE(width * (height + 1), 4096);
    ASSERT_LE(at + size_t(height), lines.size());
    int heroStarts = 0, exits = 0, diamonds = 0;
    for (int y = 0; y < height; ++y) {
      const std::string& map = lines[at + size_t(y)];
      ASSERT_EQ(map.size(), size_t(width));
      for (int x = 0; x < width; ++x) {
        // A cell's code is its character minus 32, so space through 'U' are allowed; '"' is the
        // hero's start (2), '#' the exit (3), '$' a diamond (4), and border cells must be '*'
        // through '/' (10 to 15).
        int code = map[size_t(x)] - 32;
        EXPECT_TRUE(code >= 0 && code <= 53);
        bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
        if (border) {
          EXPECT_TRUE(code >= 10 && code <= 15) << "open border at " << x << "," << y;
        }
        heroStarts += code == 2;
        exits += code == 3;
        diamonds += code == 4;
      }
    }
    at += size_t(height);
    EXPECT_EQ(heroStarts, 1);
    EXPECT_EQ(exits, 1);
    // Creatures, change walls and growth can yield more diamonds than the map shows.
    EXPECT_GE(total, diamonds);
    EXPECT_GE(needed, 1);
    EXPECT_LE(needed, total);
    EXPECT_GT(timeLimit, 0);
    // Rows 20 to 59 must use tile set 5; every other row uses 0 to 4.
    if (row >= 20 && row < 60) {
      EXPECT_EQ(tileSet, 5);
    } else {
      EXPECT_TRUE(tileSet >= 0 && tileSet <= 4);
    }
  }
  // Nothing may follow the last map.
  EXPECT_EQ(at, lines.size());
}

TEST(PackgenTest, WritesTheSameBytesEveryRunAndTakesALevelFile) {
  TempDir first;
  TempDir second;
  ASSERT_EQ(RunPackgen("--out " + first.path() + "PACK0.DAT --assets " DELVERS_SOURCE_DIR "assets"), 0);
  // The first run names the source assets and the second relies on the builder's default, so
  // identical bytes show that the output depends on neither the run nor how the assets were named.
  ASSERT_EQ(RunPackgen("--out " + second.path() + "PACK0.DAT"), 0);
  std::vector<uint8_t> a = ReadFileBytes(first.path() + "PACK0.DAT");
  std::vector<uint8_t> b = ReadFileBytes(second.path() + "PACK0.DAT");
  ASSERT_FALSE(a.empty());
  EXPECT_TRUE(a == b);

  // A one-row, 3 by 2 table whose name contains a comma, so the name line must be taken whole.
  const std::string levels = "1\r\n3,2,0,0,0,0,0,10,0,0,0\r\nTiny, with a comma\r\nNo hint\r\n*\"*\r\n*#*\r\n";
  WriteFileBytes(second.path() + "levels.txt", std::vector<uint8_t>(levels.begin(), levels.end()));
  ASSERT_EQ(RunPackgen("--out " + second.path() + "PACK0.DAT --levels " + second.path() + "levels.txt"), 0);
  Entries entries = ReadWholePack(second.path());
  ASSERT_EQ(entries.size(), size_t(kPackEntryCount));
  EXPECT_EQ(std::string(entries.back().begin(), entries.back().end()), levels);
  Entries built = ReadWholePack(first.path());
  ASSERT_EQ(built.size(), size_t(kPackEntryCount));
  // The level table is the last entry; every entry before it must match the pack built without a
  // level file.
  EXPECT_TRUE(std::equal(built.begin(), built.end() - 1, entries.begin()));
}

TEST(PackgenTest, RefusesBadOptionsAndAMissingLevelFile) {
  TempDir dir;
  // Each refused command must exit nonzero; the shell sends stderr to /dev/null, and the final
  // check relies on ReadFileBytes giving nothing for a missing file.
  EXPECT_NE(RunPackgen("2>/dev/null"), 0);
  EXPECT_NE(RunPackgen("--out 2>/dev/null"), 0);
  EXPECT_NE(RunPackgen("--out " + dir.path() + "PACK0.DAT --bogus 1 2>/dev/null"), 0);
  EXPECT_NE(RunPackgen("--out " + dir.path() + "PACK0.DAT --levels " + dir.path() + "none 2>/dev/null"), 0);
  EXPECT_TRUE(ReadFileBytes(dir.path() + "PACK0.DAT").empty());
}

}  // namespace
