// High scores, game over and the game-completed screens: the levels counted, the verdict and
// where each screen leads.
#include <gtest/gtest.h>

#include <cstring>

#include "screens/game_world.h"
#include "data/level_table.h"
#include "menu_fixture.h"
#include "screens/end_of_game.h"
#include "screens/screen.h"
#include "store/high_scores.h"

namespace {

// Ok is tapped at this point on the game over, high scores and all-diamonds screens alike; the
// same point leads on from each of them.
constexpr int kOk[2] = {110, 200};  // anchor 19

class EndOfGame : public MenuTest {
 protected:
  // The high scores are reset so every test starts from the same table, whose first entry holds
  // 100 and last (entry 7) holds 30.
  void SetUp() override {
    MenuTest::SetUp();
    ResetHighScores();
    BuildLevelOrder(1);
    std::strcpy(Game.playerName, "ANNA");
    Game.gameId = 1234;
  }
  // PreviousScreen is set after ShowScreen so the first frame sees the screen as entered from the
  // map; that first frame is where game over offers the score.
  void Enter(int32_t screen) {
    ShowScreen(screen);
    PreviousScreen = WorldMap;
    Frame();
  }
};

// Level order entries 0 to 19 form the practice world and add nothing; entries 20 to 99 each add
// one, so four marks give 4.
TEST_F(EndOfGame, OnlyLevelsOfWorldsOneToFourCount) {
  EXPECT_EQ(CountCompletedLevels(), 0);
  for (int level : {0, 5, 19}) SetMark(Game.completed, LevelOrder[level]);
  EXPECT_EQ(CountCompletedLevels(), 0) << "the practice world";
  for (int level : {20, 39, 80, 99}) SetMark(Game.completed, LevelOrder[level]);
  EXPECT_EQ(CountCompletedLevels(), 4);
  // Marks are by cave: for Juniper level 20 is cave 40, so cave 20 alone counts nothing.
  std::memset(Game.completed, 0, sizeof Game.completed);
  SetMark(Game.completed, 20);
  EXPECT_EQ(CountCompletedLevels(), 0);
}

// 95 lies below the top 100, so it takes entry 1. The second frame must not insert it again, which
// entry 2 still holding 90 confirms.
TEST_F(EndOfGame, AScoreThatEntersLeadsThroughTheHighScoresToTheTitle) {
  Game.score = 95;
  Enter(GameOverScreen);
  EXPECT_EQ(std::strcmp(HighScores.entries[1].name, "ANNA"), 0);
  EXPECT_EQ(HighScores.entries[1].score, 95);
  Frame();
  EXPECT_EQ(HighScores.entries[2].score, 90) << "offered once, on the first frame";
  SoundsStarted();
  Tap(kOk[0], kOk[1]);
  EXPECT_EQ(SoundsStarted(), std::set<int>{25});
  EXPECT_EQ(RequestedScreen, HighScoresScreen);
  EXPECT_EQ(ReturnScreen, TitleMenu);
  Settle();
  ASSERT_EQ(CurrentScreen, HighScoresScreen);
  // Each backdrop is picture 620 plus twice an index; the high scores use index 5.
  EXPECT_EQ(PictureAt(0, 0), 620 + 2 * 5);  // the high scores' own backdrop
  Tap(kOk[0], kOk[1]);
  EXPECT_EQ(RequestedScreen, TitleMenu);
}

// 29 misses the last entry's 30, so the table is unchanged and Ok skips the high scores. A tap at
// (60, 60), off the button, leaves the request on game over.
TEST_F(EndOfGame, AScoreBelowTheTableLeadsToTheTitle) {
  Game.score = 29;  // the last entry has 30
  Enter(GameOverScreen);
  EXPECT_EQ(HighScores.entries[7].score, 30);
  EXPECT_NE(std::strcmp(HighScores.entries[7].name, "ANNA"), 0);
  Tap(60, 60);
  EXPECT_EQ(RequestedScreen, GameOverScreen);
  Tap(kOk[0], kOk[1]);
  EXPECT_EQ(RequestedScreen, TitleMenu);
  EXPECT_EQ(ReturnScreen, GameOverScreen);
}

// Any touch returns to the map, and none of them plays a sound.
TEST_F(EndOfGame, AnyTouchOnTheGameCompletedScreenReturnsToTheMap) {
  Enter(GameCompletedScreen);
  EXPECT_EQ(TextPager.pageCount, 1);
  Tap(5, 5);
  EXPECT_EQ(RequestedScreen, WorldMap);
  EXPECT_EQ(ReturnScreen, GameCompletedScreen);
  EXPECT_TRUE(SoundsStarted().empty());
}

// Unlike game over, this screen offers the score only on the touch. 5000 tops the table and leads
// through the high scores to the title; 10 does not enter, so Return stays this screen.
TEST_F(EndOfGame, AllDiamondsEndTheGameWithTheScoreOffered) {
  const struct {
    int32_t score;
    int32_t screen;
  } kCases[] = {{5000, HighScoresScreen}, {10, TitleMenu}};
  for (const auto& c : kCases) {
    ResetHighScores();
    Game.score = c.score;
    Enter(AllDiamondsScreen);
    EXPECT_EQ(HighScores.entries[0].score, 100) << "nothing offered before the touch";
    Tap(200, 30);
    EXPECT_EQ(RequestedScreen, c.screen) << c.score;
    EXPECT_EQ(ReturnScreen, c.screen == HighScoresScreen ? TitleMenu : AllDiamondsScreen) << c.score;
    EXPECT_EQ(HighScores.entries[0].score == 5000, c.score == 5000);
  }
}

}  // namespace
