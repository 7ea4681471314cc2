// Journey by the keyboard alone, in both orientations: a new game with a name of two words, the
// test cave lost by the clock with the words that say so, the game saved and played on (the cave
// won), the window closed and the question before leaving answered with Save; a second start on
// the same folder loads the slot and stands where the game was saved.
#include <gtest/gtest.h>

#include <string>

#include "journey_support.h"
#include "journey_test_pack.h"

namespace {

// Keys whose meaning does not hang on whether the first arrow only shows the focus: Up where
// nothing lies above stays on the top choice either way, then Down steps.
constexpr const char* kNewGameNamedByKeys =
    "wait 3000\nexpect screen 1\n"
    "press return\nwait 700\nexpect screen 3\n"
    "press return\nwait 700\nexpect screen 2\n"
    "# TOBIN deleted; a name of two words: the space is part of it, Return confirms\n"
    "press backspace\npress backspace\npress backspace\npress backspace\npress backspace\n"
    "type rosa 9x\nwait 100\nexpect playerName ROSA 9X\nexpect screen 2\n"
    "shot SHOTS/play_on_name.png\n"
    "press return\nwait 700\nexpect screen 10\nexpect playerName ROSA 9X\n"
    "press return\nwait 700\nexpect screen 11\nexpect unsaved 0\n"
    "wait 2500\npress return\nwait 700\nexpect screen 12\n"
    "press return\nwait 600\nexpect screen 13\nexpect level 20\n";

constexpr const char* kLostByTheClock =
    "# the test cave's 14 seconds run out: the hero is lost, and the words say why\n"
    "wait 15000\nexpect screen 14\nexpect lossMessage Out of time!\n"
    "shot SHOTS/play_on_out_of_time.png\n"
    "wait 3000\nexpect screen 13\nexpect lives 4\nexpect unsaved 1\n";

constexpr const char* kSaveAndPlayOn =
    "# Escape: the in-game menu; down to Save Game; the first free slot, 0\n"
    "press escape\nwait 700\nexpect screen 19\n"
    "press arrowup\npress arrowup\npress arrowdown\npress arrowdown\npress return\nwait 700\nexpect screen 21\n"
    "press return\nwait 700\n"
    "# saved, and back in the cave\n"
    "expect screen 13\nexpect confirmation Game saved\nexpect unsaved 0\nexpect lastSlot 0\n"
    "shot SHOTS/play_on_saved.png\n";

constexpr const char* kCloseAnsweredWithSave =
    "# the cave won since the save: closing the window asks; Escape is Cancel\n"
    "expect unsaved 1\n"
    "close\nwait 700\nexpect screen 24\n"
    "press tab\nwait 50\nshot SHOTS/play_on_leave.png\n"
    "press escape\nwait 700\nexpect screen 11\n"
    "close\nwait 700\nexpect screen 24\n"
    "# Return takes Save, the default: slot 0 again, and the program ends\n"
    "press return\nwait 700\nexpect screen 99\n";

constexpr const char* kLoadSlot0 =
    "wait 3000\nexpect screen 1\n"
    "press arrowup\npress arrowup\npress arrowdown\npress return\nwait 700\nexpect screen 5\n"
    "shot SHOTS/play_on_load.png\n"
    "press return\nwait 700\nexpect screen 11\nexpect unsaved 0\nexpect lastSlot 0\n";

class PlayOnJourney : public testing::TestWithParam<Orientation> {};

TEST_P(PlayOnJourney, LostByTheClockSavedPlayedOnClosedWithSaveAndLoaded) {
  ScratchDir dir;
  ASSERT_TRUE(CopyTestCavePack(dir));
  ChooseOrientation(dir, GetParam());
  const std::string first = std::string(kNewGameNamedByKeys) + kLostByTheClock + kSaveAndPlayOn + kTestCaveRoute +
                            "dump " + dir.File("before_close.txt") + "\n" + kCloseAnsweredWithSave;
  GameRun run = RunScript(dir, ForOrientation(first, GetParam()));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string beforeClose = dir.Read("before_close.txt");
  EXPECT_EQ(DumpField(beforeClose, "completed"), "00001000000000000000000000000000") << "Tobin's level 20 is cave 20";

  GameRun second = RunScript(dir, ForOrientation(std::string(kLoadSlot0) + "dump " + dir.File("loaded.txt") + "\n",
                                                 GetParam()));
  ASSERT_EQ(second.exitCode, 0) << second.errors;
  const std::string loaded = dir.Read("loaded.txt");
  EXPECT_EQ(DumpField(loaded, "playerName"), "ROSA 9X");
  EXPECT_EQ(DumpField(loaded, "lives"), "4");
  for (const char* name : kSavedGameFields) EXPECT_EQ(DumpField(loaded, name), DumpField(beforeClose, name)) << name;
}

INSTANTIATE_TEST_SUITE_P(Journey, PlayOnJourney, testing::Values(Orientation::Portrait, Orientation::Landscape),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
