// The cave screens end to end: the built program plays a cave of a level table of our own,
// headless, through the title, the new-game screens, the map and the hints; the dump is
// checked and the screenshots are kept in the build directory for a look.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/pack.h"
#include "game_run.h"
#include "journey_test_pack.h"
#include "store/settings.h"

namespace fs = std::filesystem;

namespace {

// The value of a "name: value" line of a dump, or -1.
int Field(const std::string& dump, const std::string& name) {
  size_t at = dump.find(name + ": ");
  return at == std::string::npos ? -1 : std::atoi(dump.c_str() + at + name.size() + 2);
}

std::string ShotDir() { return std::string(DELVERS_BUILD_DIR) + "cave_screens_shots/"; }

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

bool ReadPng(const std::string& path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  return true;
}

// The shot against its reference in tests/reference/, pixel for pixel: the pack is built
// deterministically and the run is a replay, so any difference is a change in drawing or art.
// After a deliberate change of the art, copy the shot named in the failure to tests/reference/
// in a commit of its own.
void ExpectLikeReference(const char* name) {
  const std::string shot = ShotDir() + name;
  const std::string reference = std::string(DELVERS_SOURCE_DIR) + "tests/reference/" + name;
  Picture got, want;
  ASSERT_TRUE(ReadPng(shot, got)) << shot;
  ASSERT_TRUE(ReadPng(reference, want)) << reference;
  ASSERT_EQ(got.width, want.width) << name;
  ASSERT_EQ(got.height, want.height) << name;
  int differing = 0;
  for (size_t i = 0; i + 2 < got.rgb.size(); i += 3) {
    if (got.rgb[i] != want.rgb[i] || got.rgb[i + 1] != want.rgb[i + 1] || got.rgb[i + 2] != want.rgb[i + 2]) {
      ++differing;
    }
  }
  EXPECT_EQ(differing, 0) << name << ": " << differing << " pixels differ from " << reference
                          << "; if the art changed on purpose, copy " << shot << " there";
}

class CaveScreensRun : public testing::Test {
 protected:
  // The test pack's level 20 (journey_test_pack.h): hero, bomb, hammer, diamond over the exit,
  // a boulder over an empty shaft and a lever.
  void SetUp() override {
    ASSERT_TRUE(CopyTestCavePack(dir_));
    fs::create_directories(ShotDir());
  }
  // Runs the script after the way into the test cave; "SHOTS/" in it names the shot folder.
  GameRun Play(const std::string& script) {
    std::string text = kIntoTheCave + script;
    for (size_t at = text.find("SHOTS/"); at != std::string::npos; at = text.find("SHOTS/")) {
      text.replace(at, 6, ShotDir());
    }
    return RunScript(dir_, text + "dump " + dir_.File("end.txt") + "\n");
  }
  std::string Dump() const { return dir_.Read("end.txt"); }

  // Title, new game, hero and name (Ok, Ok), the introduction, the map (the hero's own level),
  // the hints (Ok), the cave.
  static constexpr const char* kIntoTheCave =
      "wait 3000\n"
      "tap 120 37\nwait 700\nexpect screen 3\n"
      "tap 70 195\nwait 700\nexpect screen 2\n"
      "tap 70 195\nwait 700\nexpect screen 10\n"
      "tap 50 50\nwait 700\nexpect screen 11\n"
      "wait 2500\ntap 120 205\nwait 700\nexpect screen 12\n"  // level 20's point, the hero in the middle of the view
      "tap 110 200\nwait 600\nexpect screen 13\n"
      "expect level 20\n";

  ScratchDir dir_;
};

TEST_F(CaveScreensRun, CollectSelectOpenTheExitAndWin) {
  GameRun run = Play(
      "wait 600\n"
      "press right\nwait 250\npress right\nwait 250\npress right\nwait 450\n"
      "expect bombs 1\nexpect hammers 1\nexpect diamondsCollected 1\nexpect diamondsNeeded 0\n"
      "expect exitOpen 1\nexpect score 10\nexpect heroX 4\n"
      "expect selectedItem 1\n"  // the first item picked up is selected
      "press select\nwait 100\nexpect selectedItem 2\n"
      "shot SHOTS/exit_opened_portrait.png\n"
      "dump " + dir_.File("before_exit.txt") + "\n"
      "press down\nwait 400\nexpect screen 15\n"
      "wait 3500\nexpect screen 11\nexpect level 20\nexpect lives 5\nexpect timeLeft 0\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors << Dump();
  ExpectLikeReference("exit_opened_portrait.png");
  // The time left when the exit was reached (the clock may tick once on the way in) becomes up to
  // 10 points a second; the count stops once less than a second is left to convert.
  int timeLeft = Field(dir_.Read("before_exit.txt"), "timeLeft");
  int score = Field(Dump(), "score");
  EXPECT_GE(score, 10 + 9 * (timeLeft - 1)) << timeLeft;
  EXPECT_LE(score, 10 + 10 * timeLeft) << timeLeft;
}

TEST_F(CaveScreensRun, BoulderFallsBetweenCells) {
  GameRun run = Play("wait 200\nshot SHOTS/boulder_mid_fall.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
}

TEST_F(CaveScreensRun, HurryClockBelowElevenSeconds) {
  GameRun run = Play("wait 4500\nexpect timeLeft 10\nwait 150\nshot SHOTS/hurry_clock.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors << Dump();
}

TEST_F(CaveScreensRun, LeverTurnsTheCave) {
  GameRun run = Play(
      "wait 600\n"
      "press down\nwait 250\npress down\nwait 250\npress down\nwait 250\npress down\nwait 250\n"
      "press down\nwait 250\nexpect heroY 6\n"
      "key down action\npress right\nwait 300\nkey up action\n"
      "shot SHOTS/rotation_mid_spin.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors << Dump();
  EXPECT_EQ(Dump().find("turnAngle: 0\n"), std::string::npos) << Dump();
}

TEST_F(CaveScreensRun, MenuExploreAndBackToTheMapForALife) {
  GameRun run = Play(
      "wait 300\n"
      "tap 228 310\nwait 700\nexpect screen 19\nshot SHOTS/menu_from_cave.png\n"
      "tap 100 164\nwait 700\nexpect screen 17\n"
      // The explore pad stands over the playfield's bottom-right corner, at (164, 162).
      "stylus down 214 192\nwait 400\nexpect screen 17\nshot SHOTS/explore_pressed_right.png\nstylus up 214 192\n"
      "tap 200 198\nwait 700\nexpect screen 13\n"
      "tap 228 310\nwait 700\n"
      "tap 100 80\nwait 700\nexpect screen 20\n"
      "tap 70 195\nwait 700\nexpect screen 11\nexpect lives 4\nexpect level 20\n"
      "tap 228 310\nwait 700\nexpect screen 19\nshot SHOTS/menu_from_map.png\n"
      "tap 100 80\nwait 700\nexpect screen 11\nexpect lives 4\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors << Dump();
  ExpectLikeReference("menu_from_cave.png");
  ExpectLikeReference("menu_from_map.png");
}

TEST_F(CaveScreensRun, StatusBarAndExploreInLandscape) {
  // The orientation is read at start-up from the stored settings.
  SetProgramDir(dir_.path().c_str());
  ResetSettings();
  GameSettings.orientation = 1;
  SaveAllStores();
  GameRun run = Play(
      "wait 600\n"
      "press right\nwait 250\npress right\nwait 250\npress right\nwait 250\n"
      "press select\nwait 100\nexpect selectedItem 2\n"
      "shot SHOTS/status_bar_landscape.png\n"
      "tap 308 228\nwait 700\nexpect screen 19\n"
      // The explore pad stands over the playfield's bottom-right corner, clear of the bar.
      "tap 100 164\nwait 700\nexpect screen 17\n"
      "stylus down 214 192\nwait 400\nexpect screen 17\nshot SHOTS/explore_landscape.png\nstylus up 214 192\n"
      "tap 200 198\nwait 700\nexpect screen 13\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors << Dump();
}

TEST_F(CaveScreensRun, ClosingPicturesEndTheProgram) {
  GameRun run = RunScript(dir_,
                          "wait 3000\n"
                          "tap 120 200\nwait 700\nexpect screen 9\n"
                          "tap 70 195\nwait 700\nexpect screen 30\n"
                          "wait 6000\n"
                          "expect screen 99\n");  // never reached: the program has ended
  EXPECT_EQ(run.exitCode, 0) << run.errors;
}

// A key or a click on the closing picture ends the program at once (the second picture, which
// a tap used to lead to, is skipped too).
TEST_F(CaveScreensRun, AKeyOrAClickSkipsTheClosingPictures) {
  const char* kToClosing = "wait 3000\ntap 120 200\nwait 700\nexpect screen 9\ntap 70 195\nwait 700\nexpect screen 30\n";
  const std::string kEndings[] = {
      "key down 65\nkey up 65\n",
      "tap 100 100\n",
      "wait 2000\nexpect screen 30\nkey down 27\nkey up 27\n",
  };
  for (const std::string& ending : kEndings) {
    GameRun run = RunScript(dir_, kToClosing + ending + "wait 300\nexpect screen 99\n");  // never reached
    EXPECT_EQ(run.exitCode, 0) << ending << run.errors;
  }
}

// Escape and P open the in-game menu from a running cave, F1 and H the hint, Backspace asks, as the
// skull does, before the hero is given up.
TEST_F(CaveScreensRun, CaveKeysOpenTheMenuAndTheHintAndRestart) {
  GameRun run = Play(
      "wait 600\n"
      "press 27\nwait 700\nexpect screen 19\ntap 100 58\nwait 700\nexpect screen 13\n"
      "press 80\nwait 700\nexpect screen 19\ntap 100 58\nwait 700\nexpect screen 13\n"
      "press 112\nwait 700\nexpect screen 12\ntap 110 200\nwait 700\nexpect screen 13\n"
      "press 72\nwait 700\nexpect screen 12\ntap 110 200\nwait 700\nexpect screen 13\n"
      "expect lives 5\npress 8\nwait 700\nexpect screen 25\npress 13\nwait 700\nexpect screen 14\n"
      "expect lossMessage You gave up.\nwait 4000\nexpect lives 4\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors << Dump();
}

// A player who started in landscape before the arrows stopped turning has the arrows stored in
// the old turned order: the Right arrow still moves the hero right, and scrolls the explore view
// right.
TEST_F(CaveScreensRun, LandscapeArrowsStoredByAnEarlierVersionPointWhereTheyShow) {
  SetProgramDir(dir_.path().c_str());
  ResetSettings();
  GameSettings.orientation = 1;
  const int32_t earlierLandscapeDefaults[8] = {40, 38, 37, 39, 32, 17, 16, 13};
  for (int i = 0; i < 8; ++i) GameSettings.actionKeys[i] = earlierLandscapeDefaults[i];
  SaveAllStores();
  GameRun run = Play(
      "wait 600\nexpect heroX 1\nexpect heroY 1\n"
      "press 39\nwait 300\nexpect heroX 2\nexpect heroY 1\n"
      "press 37\nwait 300\nexpect heroX 1\nexpect heroY 1\n"
      "press 40\nwait 300\nexpect heroX 1\nexpect heroY 2\n"
      "press 38\nwait 300\nexpect heroX 1\nexpect heroY 1\n"
      "tap 308 228\nwait 700\nexpect screen 19\n"
      "tap 100 164\nwait 700\nexpect screen 17\nexpect viewX 0\n"
      "key down 39\nwait 150\nkey up 39\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors << Dump();
  EXPECT_GT(Field(Dump(), "viewX"), 0) << Dump();
  EXPECT_EQ(Field(Dump(), "viewY"), 0) << Dump();
}

}  // namespace
