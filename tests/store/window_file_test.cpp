// The window's place between runs: what window.cfg may hold, and its atomic replacement.
#include "store/window_file.h"

#include "store_fixture.h"

namespace {

class WindowFileTest : public StoreTest {};

// Each line is taken or dropped on its own. Scale must be 1 to 16, so 17, 0 and -1 leave the
// default 0. A position counts only when both x and y are valid, and 100001 is out of range. The
// key must match exactly, with one space and nothing after the number, and an overflowing number
// is dropped. Unknown keys and blank lines are skipped.
TEST(WindowPlaceText, KnownLinesInRangeAreTakenAndTheRestLeftOut) {
  struct Case {
    const char* text;
    int scale;
    bool fullscreen, placed;
    int x, y;
  };
  const Case cases[] = {
      {"scale 3\nfullscreen 1\nx 120\ny -40\n", 3, true, true, 120, -40},
      {"scale 3\r\nfullscreen 0\r\nx 5\r\ny 6\r\n", 3, false, true, 5, 6},  // CR LF
      {"y 6\nx 5\nscale 16", 16, false, true, 5, 6},                         // any order, no last end
      {"scale 17\nscale 0\nscale -1\nfullscreen 2\n", 0, false, false, 0, 0},
      {"x 5\n", 0, false, false, 0, 0},                    // half a position is none
      {"x 100001\ny 0\n", 0, false, false, 0, 0},
      {"scale 2x\nscale  2\nscale\nScale 2\nscale 2 3\n", 0, false, false, 0, 0},
      {"scale 99999999999999999999\n", 0, false, false, 0, 0},
      {"colour blue\nscale 4\n\n\n", 4, false, false, 0, 0},
      {"", 0, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    const KitWindowPlace place = ParseWindowPlace(c.text, std::strlen(c.text));
    EXPECT_EQ(place.scale, c.scale) << c.text;
    EXPECT_EQ(place.fullscreen, c.fullscreen) << c.text;
    EXPECT_EQ(place.placed, c.placed) << c.text;
    EXPECT_EQ(place.x, c.x) << c.text;
    EXPECT_EQ(place.y, c.y) << c.text;
  }
}

// The over-long x line is dropped whole, and the lines before and after it still parse, so y alone
// leaves the place unset.
TEST(WindowPlaceText, ALineLongerThanAnyFieldIsLeftOut) {
  std::string text = "scale 2\nx " + std::string(200, '1') + "\ny 3\n";
  const KitWindowPlace place = ParseWindowPlace(text.data(), text.size());
  EXPECT_EQ(place.scale, 2);
  EXPECT_FALSE(place.placed);
}

// Each save must leave no temporary file and load back field for field. A save made to fail at the
// write step then keeps the last good file, the one with scale 16.
TEST_F(WindowFileTest, SavedPlacesLoadAsTheyWereAndTheFileIsReplacedWhole) {
  KitWindowPlace loaded;
  EXPECT_FALSE(LoadWindowPlace(loaded)) << "no file yet";
  KitWindowPlace places[3];
  places[0] = KitWindowPlace{3, false, true, -20, 45};
  places[1] = KitWindowPlace{1, true, false, 0, 0};
  places[2] = KitWindowPlace{16, true, true, 100000, -100000};
  for (const KitWindowPlace& place : places) {
    ASSERT_TRUE(SaveWindowPlace(place));
    EXPECT_FALSE(Exists("window.cfg.tmp"));
    loaded = KitWindowPlace{};
    ASSERT_TRUE(LoadWindowPlace(loaded));
    EXPECT_EQ(loaded.scale, place.scale);
    EXPECT_EQ(loaded.fullscreen, place.fullscreen);
    EXPECT_EQ(loaded.placed, place.placed);
    EXPECT_EQ(loaded.x, place.x);
    EXPECT_EQ(loaded.y, place.y);
  }
  ReplaceFaultStep = ReplaceWrite;
  EXPECT_FALSE(SaveWindowPlace(places[0]));
  ReplaceFaultStep = -1;
  ASSERT_TRUE(LoadWindowPlace(loaded));
  EXPECT_EQ(loaded.scale, 16) << "a failed write leaves the old file";
}

// A 2000-byte file is refused without changing the caller's place, and a directory named
// window.cfg is refused as well.
TEST_F(WindowFileTest, AFileTooLargeOrNotAFileIsNotRead) {
  WriteBytes("window.cfg", Bytes(2000, ' '));
  KitWindowPlace place{5, true, true, 1, 2};
  EXPECT_FALSE(LoadWindowPlace(place));
  EXPECT_EQ(place.scale, 5);
  std::filesystem::remove(PathOf("window.cfg"));
  std::filesystem::create_directory(PathOf("window.cfg"));
  EXPECT_FALSE(LoadWindowPlace(place));
}

}  // namespace
