// Journey: a game lost. On a test pack whose level 20 gives three seconds, the player runs out of
// time five times: game over. With the one diamond collected (40 points) the score enters the
// high score table, the list shows it and Ok leads to the title menu; without it the game-over
// screen says so and Ok leads straight to the title menu.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/pack.h"
#include "journey_support.h"
#include "store/high_scores.h"

namespace {

// width, height, reserved, extra value, needed, value, time bonus, time, effect, total, tiles;
// then the name, the hint and the map: the hero with the diamond to its right, the exit apart.
constexpr const char* kShortCave =
    "7,4,0,40,1,40,10,3,5,1,1\r\n"
    "Three Seconds\r\n"
    "Take the diamond and wait.\r\n"
    "*******\r\n"
    "*\"$!!!*\r\n"
    "*!!!!#*\r\n"
    "*******\r\n";

class GameOverJourney : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    pack_ = new ScratchDir;
    packBuilt_ = BuildPackWithLevels(LevelTableWithRow(20, kShortCave), pack_->File("PACK0.DAT"));
  }
  static void TearDownTestSuite() {
    delete pack_;
    pack_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(packBuilt_);
    std::filesystem::copy_file(pack_->File("PACK0.DAT"), dir_.File("PACK0.DAT"));
  }

  ScratchDir dir_;
  static ScratchDir* pack_;
  static bool packBuilt_;
};

ScratchDir* GameOverJourney::pack_ = nullptr;
bool GameOverJourney::packBuilt_ = false;

TEST_F(GameOverJourney, EveryLifeLostWithANewHighScoreShowsTheListThenTheTitle) {
  GameRun run = RunScript(dir_, ForOrientation(std::string(kStartToMap) + kMapIntoLevel20 +
      "# the diamond to the right: 40 points\n"
      "wait 600\npress right\nwait 300\nexpect score 40\nexpect lives 5\n"
      "# the time runs out: the hero is lost, and a life with him\n"
      "wait 3500\nexpect screen 14\n"
      "wait 2500\nexpect screen 13\nexpect lives 4\n"
      "# four more times\n"
      "wait 30000\nexpect screen 16\nexpect lives 0\nexpect score 40\n"
      "shot SHOTS/game_over_entered.png\n"
      "# Ok: the high score list with the new entry\n"
      "tap 110 200\nwait 700\nexpect screen 4\n"
      "shot SHOTS/high_scores.png\n"
      "# Ok: the title menu\n"
      "tap 110 200\nwait 700\nexpect screen 1\n",
      Orientation::Portrait));
  ASSERT_EQ(run.exitCode, 0) << run.errors;

  // 40 points go above the default entry with 40.
  SetProgramDir(dir_.path().c_str());
  ResetHighScores();
  ASSERT_TRUE(LoadHighScores());
  EXPECT_STREQ(HighScores.entries[6].name, "TOBIN");
  EXPECT_EQ(HighScores.entries[6].score, 40);
  EXPECT_EQ(HighScores.entries[7].score, 40);
}

TEST_F(GameOverJourney, EveryLifeLostWithoutAPointLeadsToTheTitle) {
  ChooseOrientation(dir_, Orientation::Landscape);
  GameRun run = RunScript(dir_, ForOrientation(std::string(kStartToMap) + kMapIntoLevel20 +
      "wait 36000\nexpect screen 16\nexpect lives 0\nexpect score 0\n"
      "shot SHOTS/game_over_missed.png\n"
      "tap 110 200\nwait 700\nexpect screen 1\n"
      "# the table is as it was: the list shows the defaults\n"
      "tap 120 120\nwait 700\nexpect screen 4\n"
      "shot SHOTS/high_scores.png\n",
      Orientation::Landscape));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
}

// The same by keys alone: the game-over screen and the high scores go on at any key.
TEST_F(GameOverJourney, EveryLifeLostByKeysAloneAndAnyKeyGoesOn) {
  GameRun run = RunScript(dir_, ForOrientation(std::string(kStartToMapByKeys) + kMapIntoLevel20ByKeys +
      "wait 600\npress right\nwait 300\nexpect score 40\n"
      "wait 36000\nexpect screen 16\nexpect lives 0\n"
      "press x\nwait 700\nexpect screen 4\n"
      "press escape\nwait 700\nexpect screen 1\n",
      Orientation::Portrait));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
}

}  // namespace
