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

class CloseProgram : public testing::TestWithParam<Orientation> {};

TEST_P(CloseProgram, ATouchOnTheFirstPictureShowsTheSecondThenTheProgramEnds) {
  ScratchDir dir;
  dir.AddPack();
  ChooseOrientation(dir, GetParam());
  GameRun run = RunScript(dir, ForOrientation(std::string(kTitleToClosing) +
      "wait 1500\nshot SHOTS/closing1.png\n"
      "tap 100 100\nwait 700\nexpect screen 31\n"
      "shot SHOTS/closing2.png\n"
      "wait 3000\n"
      "dump " + dir.File("still_running.txt") + "\n",
      GetParam()));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_FALSE(fs::exists(dir.File("still_running.txt")));
}

TEST_P(CloseProgram, LeftAloneTheFirstPictureEndsTheProgramAfterFiveSeconds) {
  ScratchDir dir;
  dir.AddPack();
  ChooseOrientation(dir, GetParam());
  GameRun run = RunScript(dir, ForOrientation(std::string(kTitleToClosing) +
      "wait 3500\nexpect screen 30\ndump " + dir.File("at_four.txt") + "\n"
      "wait 2000\ndump " + dir.File("at_six.txt") + "\n",
      GetParam()));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(fs::exists(dir.File("at_four.txt")));
  EXPECT_FALSE(fs::exists(dir.File("at_six.txt")));
}

INSTANTIATE_TEST_SUITE_P(Journey, CloseProgram, testing::Values(Orientation::Portrait, Orientation::Landscape),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
