// Journey: save, restart, load. The player starts a game as Juniper named ANNA, gives up a life by
// the skull, wins level 20, saves the game into slot 2 from the map and plays on there; the program
// is started again on the same directory and the game is loaded from slot 2: the same hero, name,
// score, lives, level and progress marks, on the map, and the cave can be played on.
#include <gtest/gtest.h>

#include <string>

#include "game_run.h"
#include "journey_support.h"
#include "journey_test_pack.h"

namespace {

constexpr const char* kFirstRun =
    "# the title menu; New Game; Juniper; Ok\n"
    "wait 3000\nexpect screen 1\n"
    "tap 120 37\nwait 700\nexpect screen 3\n"
    "tap 146 122\nwait 100\nexpect hero 1\n"
    "tap 70 195\nwait 700\nexpect screen 2\n"
    "# seven presses of delete take JUNIPER away; then A N N A and Ok\n"
    "tap 174 168\ntap 174 168\ntap 174 168\ntap 174 168\ntap 174 168\ntap 174 168\ntap 174 168\n"
    "tap 66 114\ntap 102 132\ntap 102 132\ntap 66 114\n"
    "tap 70 195\nwait 700\nexpect screen 10\n"
    "# the introduction; the map; Juniper's level 20, in the middle of the view, and its hint\n"
    "tap 50 50\nwait 700\nexpect screen 11\n"
    "wait 2500\ntap 120 173\nwait 700\nexpect screen 12\n"
    "tap 110 200\nwait 600\nexpect screen 13\nexpect level 20\n"
    "# the skull on the status bar asks first; Ok: a life is lost and the cave starts again\n"
    "tap 228 252\nwait 700\nexpect screen 25\n"
    "tap 70 195\nwait 4200\nexpect screen 13\nexpect lives 4\n"
    "wait 600\n";

constexpr const char* kSaveIntoSlot2 =
    "# the in-game menu from the map; Save Game; slot 2\n"
    "tap 228 310\nwait 700\nexpect screen 19\n"
    "tap 100 108\nwait 700\nexpect screen 21\n"
    "shot SHOTS/save_game_portrait.png\n"
    "tap 100 90\nwait 700\n"
    "# saved: the word on screen, and back on the map where the menu was opened\n"
    "expect screen 11\nexpect confirmation Game saved\nexpect unsaved 0\n";

constexpr const char* kLoadSlot2 =
    "# a new start: the title menu, Load Game, slot 2\n"
    "wait 3000\nexpect screen 1\n"
    "tap 120 77\nwait 700\nexpect screen 5\n"
    "shot SHOTS/load_game_portrait.png\n"
    "tap 100 90\nwait 700\nexpect screen 11\n";

TEST(Journey, SaveRestartAndLoadSlot2) {
  ScratchDir dir;
  ASSERT_TRUE(CopyTestCavePack(dir));

  GameRun first = RunScript(dir, ShotsIntoBuildDir(std::string(kFirstRun) + kTestCaveRoute + "dump " +
                                           dir.File("won.txt") + "\n" + kSaveIntoSlot2 + "dump " +
                                           dir.File("saved.txt") + "\n"));
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  const std::string saved = dir.Read("saved.txt");
  EXPECT_EQ(DumpField(saved, "hero"), "1");
  EXPECT_EQ(DumpField(saved, "playerName"), "ANNA");
  EXPECT_EQ(DumpField(saved, "lives"), "4");
  EXPECT_EQ(DumpField(saved, "level"), "20");
  EXPECT_GT(std::stoi(DumpField(saved, "score")), 10) << "the diamond and the time bonus";
  // Juniper's level 20 is cave 40: completed with all its diamonds; level 21, cave 41, is open.
  EXPECT_EQ(DumpField(saved, "completed"), "00000000000100000000000000000000");
  EXPECT_EQ(DumpField(saved, "unlocked").substr(10, 2), "03");
  EXPECT_EQ(DumpField(saved, "score"), DumpField(dir.Read("won.txt"), "score")) << "saving leaves the game as it was";

  GameRun second = RunScript(dir, ShotsIntoBuildDir(std::string(kLoadSlot2) + "dump " + dir.File("loaded.txt") + "\n" +
                                            "# the map stands on level 20; its cave can be played again\n"
                                            "wait 2500\ntap 120 173\nwait 700\nexpect screen 12\n"
                                            "tap 110 200\nwait 600\nexpect screen 13\nexpect level 20\n"
                                            "expect lives 4\n"));
  ASSERT_EQ(second.exitCode, 0) << second.errors;
  const std::string loaded = dir.Read("loaded.txt");
  for (const char* name : kSavedGameFields) EXPECT_EQ(DumpField(loaded, name), DumpField(saved, name)) << name;
}

}  // namespace
