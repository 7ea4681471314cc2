// Journey: closing the program. The title menu's last area asks "Really close program?"; Ok
// shows the first closing picture. Both pictures count the same seconds: left alone the first
// one ends the program after 5 seconds; a touch shows the second one until the count passes 3.
// Either way the program ends with exit code 0.
#include <gtest/gtest.h>

#include <filesystem>

#include "journey_support.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTitleToClosing =
    "wait 3000\nexpect screen 1\n"
    "tap 120 200\nwait 700\nexpect screen 9\n"
    "shot SHOTS/close_program.png\n"
    "tap 70 195\nwait 600\nexpect screen 30\n";

TEST(Journey, ATouchOnTheFirstClosingPictureShowsTheSecondThenTheProgramEnds) {
  ScratchDir dir;
  dir.AddPack();
  GameRun run = RunScript(dir, WithShotDir(std::string(kTitleToClosing) +
      "wait 1500\nshot SHOTS/closing1.png\n"
      "tap 100 100\nwait 700\nexpect screen 31\n"
      "shot SHOTS/closing2.png\n"
      "wait 3000\n"
      "shot " + dir.File("still_running.png") + "\n"));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_FALSE(fs::exists(dir.File("still_running.png")));
}

TEST(Journey, LeftAloneTheFirstClosingPictureEndsTheProgramAfterFiveSeconds) {
  ScratchDir dir;
  dir.AddPack();
  GameRun run = RunScript(dir, WithShotDir(std::string(kTitleToClosing) +
      "wait 3500\nexpect screen 30\nshot " + dir.File("at_four.png") + "\n"
      "wait 2000\nshot " + dir.File("at_six.png") + "\n"));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(fs::exists(dir.File("at_four.png")));
  EXPECT_FALSE(fs::exists(dir.File("at_six.png")));
}

}  // namespace
