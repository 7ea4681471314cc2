// Journey: the end of the game. A saved game stands on level 99 with every other level of worlds
// 1 to 4 finished; the last cave (a diamond next to the exit) is won. With diamonds missing
// elsewhere the game-completed screen sends the player back to the map; with every diamond of
// every cave collected the final screen offers the score, shows the high scores, then the title.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "screens/game_world.h"
#include "data/level_table.h"
#include "data/pack.h"
#include "journey_support.h"
#include "store/high_scores.h"
#include "store/save_slots.h"
#include "store/settings.h"

namespace {

// Tobin's level 99 is table row 119: the hero, the diamond, the exit.
constexpr const char* kLastCave =
    "5,3,0,10,1,10,10,30,5,1,1\r\n"
    "The Last Step\r\n"
    "Two steps to the right.\r\n"
    "*****\r\n"
    "*\"$#*\r\n"
    "*****\r\n";

class GameCompletedJourney : public testing::TestWithParam<bool> {
 protected:
  static void SetUpTestSuite() {
    pack_ = new ScratchDir;
    packBuilt_ = BuildPackWithLevels(LevelTableWithRow(119, kLastCave), pack_->File("PACK0.DAT"));
  }
  static void TearDownTestSuite() {
    delete pack_;
    pack_ = nullptr;
  }

  // Slot 0 holds Tobin on level 99 with every other level finished; allDiamonds: every diamond
  // of those levels collected too.
  void SaveGameBeforeTheLastCave(bool allDiamonds) {
    SetProgramDir(dir_.path().c_str());
    ResetSettings();
    ResetHighScores();
    ClearSaveSlots();
    Game = Campaign{};
    Game.gameId = 77;
    std::strcpy(Game.playerName, "ANNA");
    Game.level = Game.levelToStart = 99;
    Game.lives = 3;
    Game.score = 4000;
    BuildLevelOrder(0);
    for (int cave = 0; cave < 120; ++cave) SetMark(Game.unlocked, cave);
    for (int level = 20; level < 99; ++level) {
      SetMark(Game.completed, LevelOrder[level]);
      if (allDiamonds) SetMark(Game.allDiamonds, LevelOrder[level]);
    }
    ASSERT_TRUE(StoreGameInSlot(0, BlockOf(Game, World), Game));
  }

  void SetUp() override {
    ASSERT_TRUE(packBuilt_);
    std::filesystem::copy_file(pack_->File("PACK0.DAT"), dir_.File("PACK0.DAT"));
    SaveGameBeforeTheLastCave(GetParam());
  }

  ScratchDir dir_;
  static ScratchDir* pack_;
  static bool packBuilt_;
};

ScratchDir* GameCompletedJourney::pack_ = nullptr;
bool GameCompletedJourney::packBuilt_ = false;

constexpr const char* kLoadAndWinTheLastCave =
    "wait 3000\nexpect screen 1\n"
    "# Load Game, slot 1: the map on level 99\n"
    "tap 120 77\nwait 700\nexpect screen 5\n"
    "tap 120 58\nwait 700\nexpect screen 11\nexpect level 99\n"
    "# the hero's own point, the hint, the cave\n"
    "wait 2500\ntap 120 120\nwait 700\nexpect screen 12\n"
    "tap 110 200\nwait 600\nexpect screen 13\n"
    "# two steps: the diamond, then the open exit\n"
    "wait 600\npress right\nwait 300\npress right\nwait 400\nexpect screen 15\n"
    "wait 3600\n";

TEST_P(GameCompletedJourney, TheLastCaveWon) {
  const bool allDiamonds = GetParam();
  const std::string ending =
      allDiamonds ? "expect screen 28\nshot SHOTS/all_diamonds.png\n"
                    "tap 20 20\nwait 700\nexpect screen 4\n"
                    "shot SHOTS/high_scores_after_the_end.png\n"
                    "tap 110 200\nwait 700\nexpect screen 1\n"
                  : "expect screen 27\nshot SHOTS/game_completed.png\n"
                    "tap 20 20\nwait 700\nexpect screen 11\n";
  GameRun run = RunScript(dir_, ForOrientation(std::string(kLoadAndWinTheLastCave) + ending,
                                               allDiamonds ? Orientation::Portrait : Orientation::Landscape));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  if (allDiamonds) {
    ASSERT_TRUE(LoadHighScores());
    EXPECT_STREQ(HighScores.entries[0].name, "ANNA");
  }
}

// The same by keys alone: Load Game, the slot where the focus rests, Return on the hero's level
// and the hint; the closing screens go on at any key.
TEST_P(GameCompletedJourney, TheLastCaveWonByKeys) {
  const bool allDiamonds = GetParam();
  const std::string ending = allDiamonds ? "expect screen 28\npress x\nwait 700\nexpect screen 4\n"
                                           "press return\nwait 700\nexpect screen 1\n"
                                         : "expect screen 27\npress x\nwait 700\nexpect screen 11\n";
  GameRun run = RunScript(dir_, ForOrientation(
      "wait 3000\nexpect screen 1\n"
      "press arrowdown\npress return\nwait 700\nexpect screen 5\n"
      "press return\nwait 700\nexpect screen 11\nexpect level 99\n"
      "wait 2500\npress return\nwait 700\nexpect screen 12\n"
      "press return\nwait 600\nexpect screen 13\n"
      "wait 600\npress right\nwait 300\npress right\nwait 400\nexpect screen 15\n"
      "wait 3600\n" + ending,
      Orientation::Portrait));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(Journey, GameCompletedJourney, testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "AllDiamonds" : "DiamondsMissing"); });

}  // namespace
