// The state machine through the real frame loop: the first-frame rule, the return register of
// the settings family, competing requests, and the two screens entered without a fade.
#include <gtest/gtest.h>

#include "cave/cave.h"
#include "cave/cave_sound.h"
#include "screens/game_world.h"
#include "cave/level_rules.h"
#include "data/level_table.h"
#include "screen_fixture.h"
#include "screens/cave_frames.h"
#include "screens/input.h"
#include "screens/screen.h"

namespace {

using Machine = ScreenTest;

constexpr int kTitleNewGame[2] = {120, 37};
constexpr int kOk[2] = {70, 195};         // anchor 2
constexpr int kCancel[2] = {150, 195};    // anchor 3
constexpr int kSlotCancel[2] = {110, 195};  // anchor 20

int MenuRowY(int row) { return 38 + 28 * row + 14; }

TEST_F(Machine, NothingHappensBeforeThePicturesAreLoaded) {
  GraphicsLoaded = 0;
  Tap(kTitleNewGame[0], kTitleNewGame[1]);
  EXPECT_EQ(RequestedScreen, TitleMenu);
  EXPECT_EQ(Game.lives, 0);  // no game was set up
  ScreenStep(0, 0, false);
  EXPECT_EQ(PictureAt(0, 0), 0xFFFF);  // nothing drawn
}

TEST_F(Machine, StartScreenIgnoresTouchesAndFadesIntoTheTitle) {
  ShowScreen(StartScreen);
  RequestedScreen = TitleMenu;  // as at program start
  PreviousScreen = StartScreen;
  Tap(kTitleNewGame[0], kTitleNewGame[1]);
  EXPECT_EQ(RequestedScreen, TitleMenu);
  EXPECT_EQ(Game.lives, 0);
  Frame();
  EXPECT_EQ(PictureAt(0, 0), 2);  // the last loading picture, the old screen of the fade
  EXPECT_EQ(Fading, 1);
  Settle();
  EXPECT_EQ(CurrentScreen, TitleMenu);
  EXPECT_EQ(PictureAt(0, 0), 619);
}

TEST_F(Machine, TitleAreasLeadToTheirScreensAndRememberTheTitle) {
  StartTestCave("***\n*\"*\n***", 33, 2);  // a level table to start the new game's cave from
  const struct {
    int x, y;
    int32_t screen;
  } kAreas[] = {{120, 37, HeroSelect},       {120, 77, LoadGameScreen}, {120, 120, HighScoresScreen},
                {120, 160, SettingsScreen}, {120, 200, CloseProgramScreen}};
  for (const auto& area : kAreas) {
    ShowScreen(TitleMenu);
    ReturnScreen = GameMenu;
    Tap(area.x, area.y);
    EXPECT_EQ(RequestedScreen, area.screen) << area.y;
    EXPECT_EQ(ReturnScreen, TitleMenu) << area.y;
  }
  EXPECT_EQ(Game.level, 20);  // the new-game area set a game up on level 20
  EXPECT_EQ(Game.lives, 5);
}

TEST_F(Machine, SettingsOpenedFromTheGameMenuGoBackThere) {
  ShowScreen(GameMenu);
  CaveOver = 0;
  Tap(100, MenuRowY(5));
  Settle();
  ASSERT_EQ(CurrentScreen, SettingsScreen);
  EXPECT_EQ(ReturnScreen, GameMenu);
  Tap(kCancel[0], kCancel[1]);
  Settle();
  EXPECT_EQ(CurrentScreen, GameMenu);

  // Define Controls and back keep the return register: the settings' Ok still returns to the menu.
  Tap(100, MenuRowY(5));
  Settle();
  Tap(50, 165);  // the define-controls picture at anchor 38
  Settle();
  ASSERT_EQ(CurrentScreen, DefineControls);
  EXPECT_EQ(ReturnScreen, GameMenu);
  Tap(kOk[0], kOk[1]);
  Settle();
  ASSERT_EQ(CurrentScreen, SettingsScreen);
  Tap(kOk[0], kOk[1]);
  Settle();
  EXPECT_EQ(CurrentScreen, GameMenu);
}

TEST_F(Machine, DefineControlsFromTheIntroductionReturnsToIt) {
  ShowScreen(IntroPicture);
  Tap(120, 175);  // inside the controls area, anchors 17 to 18
  Settle();
  ASSERT_EQ(CurrentScreen, DefineControls);
  Tap(kOk[0], kOk[1]);
  Settle();
  ASSERT_EQ(CurrentScreen, SettingsScreen);
  Tap(kOk[0], kOk[1]);
  Settle();
  EXPECT_EQ(CurrentScreen, IntroPicture);
  Tap(50, 50);  // anywhere else: on to the map
  EXPECT_EQ(RequestedScreen, WorldMap);
}

TEST_F(Machine, CancelSwapsWithTheReturnScreen) {
  ShowScreen(GameMenu);
  CaveOver = 0;
  Tap(100, MenuRowY(2));  // save the game
  Settle();
  ASSERT_EQ(CurrentScreen, SaveGameScreen);
  Tap(kSlotCancel[0], kSlotCancel[1]);
  Settle();
  EXPECT_EQ(CurrentScreen, GameMenu);
  EXPECT_EQ(ReturnScreen, SaveGameScreen);  // a swap, not a stack
}

// Two touches before the next frame: the first one's switch stands, and the return register
// still leads back to where the screen came from.
TEST_F(Machine, TouchesAfterASwitchWasAskedForWaitForIt) {
  const struct {
    const char* name;
    int32_t from;
    int openX, openY;
    const int* first;
    const int* second;
  } kCases[] = {
      {"SettingsCancelThenOk", TitleMenu, 120, 160, kCancel, kOk},
      {"SaveGameCancelTwice", GameMenu, 100, MenuRowY(2), kSlotCancel, kSlotCancel},
  };
  for (const auto& c : kCases) {
    ShowScreen(c.from);
    CaveOver = 0;
    Tap(c.openX, c.openY);
    Settle();
    int32_t opened = CurrentScreen;
    Tap(c.first[0], c.first[1]);
    Tap(c.second[0], c.second[1]);
    Settle();
    EXPECT_EQ(CurrentScreen, c.from) << c.name;
    EXPECT_EQ(ReturnScreen, opened) << c.name;
  }
}

TEST_F(Machine, AskingForTheCurrentScreenKeepsTheReturnRegister) {
  ShowScreen(SettingsScreen);
  ReturnScreen = GameMenu;
  GoToScreen(SettingsScreen, true);
  EXPECT_EQ(ReturnScreen, GameMenu);
  GoBack();
  EXPECT_EQ(RequestedScreen, GameMenu);
}

TEST_F(Machine, TheLastOfTwoRequestsInOneStepWins) {
  ShowScreen(SaveGameScreen);
  GoToScreen(TitleMenu, true);
  GoToScreen(HighScoresScreen, true);
  Frame();
  EXPECT_EQ(CurrentScreen, HighScoresScreen);
  EXPECT_EQ(PreviousScreen, HighScoresScreen);  // its first frame went into the fade
  EXPECT_EQ(ReturnScreen, SaveGameScreen);
}

constexpr const char* kSmallCave =
    "*******\n"
    "*\" $#*\n"
    "*******";

class CaveEnds : public ScreenTest {
 protected:
  void Play(int level, int lives) {
    StartTestCave(kSmallCave, level, lives);
    ShowScreen(HeroLost);  // anything: the playing screen is entered below
    GoToScreen(CavePlay, true);
    Settle();
    ASSERT_EQ(CurrentScreen, CavePlay);
    ASSERT_EQ(CaveOver, 0);
  }
  // The hero is lost on the playing screen (given up, as the skull's question does once answered).
  void LoseTheHero() {
    GiveUpHero(World);
    ApplyCaveEvents(TakeCaveEvents(World));
  }
};

TEST_F(CaveEnds, HeroLostFollowsWithoutFadeAndStartsOnTheNextFrame) {
  Play(25, 3);
  LoseTheHero();
  EXPECT_EQ(RequestedScreen, HeroLost);
  ClearSoundTrail(World);
  Frame();
  EXPECT_EQ(CurrentScreen, HeroLost);
  EXPECT_EQ(Fading, 0);
  EXPECT_EQ(CaveOver, 0);  // its first-frame actions wait for the next frame
  EXPECT_FALSE(SoundPlayed(World, 1));
  Frame();
  EXPECT_EQ(CaveOver, 1);
  EXPECT_TRUE(SoundPlayed(World, 1));
  for (int i = 0; i < 200 && RequestedScreen == HeroLost; ++i) Frame();
  EXPECT_EQ(RequestedScreen, CavePlay);
  EXPECT_EQ(Game.lives, 2);
  Settle();
  EXPECT_EQ(CurrentScreen, CavePlay);
  EXPECT_EQ(CaveOver, 0);
}

TEST_F(CaveEnds, LosingTheLastLifeEndsTheGame) {
  Play(20, 1);
  LoseTheHero();
  for (int i = 0; i < 250 && RequestedScreen == HeroLost; ++i) Frame();
  EXPECT_EQ(RequestedScreen, GameOverScreen);
  EXPECT_EQ(Game.lives, 0);
}

TEST_F(CaveEnds, CaveWonFollowsWithoutFade) {
  Play(25, 3);
  // Only this level's cave is won: the game is not complete.
  for (int i = 0; i < kLevelsPerGame; ++i) LevelOrder[i] = static_cast<uint8_t>(i);
  LevelOrder[0] = 25;
  LevelOrder[25] = 0;
  for (int i = 0; i < 40 && RequestedScreen == CavePlay; ++i) {
    QueueMove(DirRight);
    Frame(200);
  }
  ASSERT_EQ(RequestedScreen, CaveWon);
  Frame();
  EXPECT_EQ(CurrentScreen, CaveWon);
  EXPECT_EQ(Fading, 0);
  Frame();
  EXPECT_EQ(CaveOver, 1);
  for (int i = 0; i < 200 && RequestedScreen == CaveWon; ++i) Frame();
  EXPECT_EQ(RequestedScreen, WorldMap);
}

}  // namespace
