// The in-game menu, its world arrows and the confirmations that cost a life.
#include <gtest/gtest.h>

#include "cave/cave_sound.h"
#include "screens/game_world.h"
#include "screen_fixture.h"
#include "screens/screen.h"
#include "screens/world_map_hooks.h"
#include "view/text.h"

namespace {

// Touch points for the confirmation's OK and Cancel buttons, and for the previous-world and
// next-world areas in the menu's top corners.
constexpr int kOk[2] = {70, 195};
constexpr int kCancel[2] = {150, 195};
constexpr int kPreviousWorld[2] = {10, 10};
constexpr int kNextWorld[2] = {220, 10};

// Menu rows start at y 38 and are 28 pixels apart, and adding 14 touches a row's middle: row 1,
// the map row, is touched at y 38 + 28 + 14 = 80.
int MenuRowY(int row) { return 38 + 28 * row + 14; }

class GameMenuTest : public ScreenTest {
 protected:
  // The menu opened from a running cave (CaveOver clear) or from the map (set).
  void OpenMenu(int level, int lives, bool fromMap) {
    Game.level = level;
    Game.lives = lives;
    ShowScreen(GameMenu);
    // ReturnScreen and CaveOver are set together because the menu reads both to tell a running
    // cave from the map. The sound trail is cleared so that SoundPlayed sees only what the
    // following taps start.
    ReturnScreen = fromMap ? WorldMap : CavePlay;
    CaveOver = fromMap ? 1 : 0;
    ClearSoundTrail(World);
  }
  void Confirm() {
    // Settle runs before the OK tap so the confirmation screen asked for by the previous tap is in
    // place to take it. The trail is cleared again so a later sound check covers only the OK.
    Settle();
    ClearSoundTrail(World);
    Tap(kOk[0], kOk[1]);
  }
};

// Leaving a running cave for the map first asks on ToMapScreen, with the click (sound 25), and OK
// takes a life. With 1 life left, OK gives GameOverScreen and 0 lives instead of the map.
TEST_F(GameMenuTest, ToMapFromACaveCostsALife) {
  const struct {
    int lives;
    int32_t screen;
    int livesAfter;
  } kCases[] = {{3, WorldMap, 2}, {2, WorldMap, 1}, {1, GameOverScreen, 0}};
  for (const auto& c : kCases) {
    OpenMenu(25, c.lives, false);
    Tap(100, MenuRowY(1));
    EXPECT_EQ(RequestedScreen, ToMapScreen);
    EXPECT_TRUE(SoundPlayed(World, 25));
    Confirm();
    EXPECT_EQ(RequestedScreen, c.screen) << c.lives;
    EXPECT_EQ(Game.lives, c.livesAfter) << c.lives;
    EXPECT_EQ(Game.level, 25);  // the hero stays on its level
  }
}

// No question, no click and no life lost when the menu came from the map, or from a cave on level
// 5, whether or not that menu came from the map.
TEST_F(GameMenuTest, MapRowFromTheMapOrTheFirstWorldAsksNothingAndIsSilent) {
  const struct {
    int level;
    bool fromMap;
  } kCases[] = {{25, true}, {5, false}, {5, true}};
  for (const auto& c : kCases) {
    OpenMenu(c.level, 3, c.fromMap);
    Tap(100, MenuRowY(1));
    EXPECT_EQ(RequestedScreen, WorldMap) << c.level;
    EXPECT_FALSE(SoundPlayed(World, 25)) << c.level;
    EXPECT_EQ(Game.lives, 3);
  }
}

TEST_F(GameMenuTest, ToMapCancelGoesBackToTheMenu) {
  OpenMenu(25, 3, false);
  Tap(100, MenuRowY(1));
  Settle();
  Tap(kCancel[0], kCancel[1]);
  EXPECT_EQ(RequestedScreen, GameMenu);
  EXPECT_EQ(Game.lives, 3);
}

// TextPager.currentPage is set to 3 before each tap, so reading 0 afterwards shows that leaving
// the menu resets it. Row 0 resumes whichever screen opened the menu. Row 4 from the map leaves
// GameMenu requested, and no sound is checked for it.
TEST_F(GameMenuTest, RowsLeadToTheirScreens) {
  const struct {
    int row;
    bool fromMap;
    int32_t screen;
  } kCases[] = {
      {0, false, CavePlay},         {0, true, WorldMap},  {2, false, SaveGameScreen}, {3, false, HelpScreen},
      {4, false, ExploreScreen},    {5, true, SettingsScreen}, {6, false, ExitGameScreen},
      {4, true, GameMenu},  // no cave to explore: the row is ignored
  };
  for (const auto& c : kCases) {
    OpenMenu(25, 3, c.fromMap);
    TextPager.currentPage = 3;
    Tap(100, MenuRowY(c.row));
    EXPECT_EQ(RequestedScreen, c.screen) << c.row;
    if (c.screen != GameMenu) {
      EXPECT_EQ(ReturnScreen, GameMenu) << c.row;
      EXPECT_TRUE(SoundPlayed(World, 25)) << c.row;
      EXPECT_EQ(TextPager.currentPage, 0) << c.row;  // help and hints open on their first page
    }
  }
}

TEST_F(GameMenuTest, ExitGameConfirmsOrReturnsToTheMenu) {
  OpenMenu(25, 3, false);
  Tap(100, MenuRowY(6));
  Settle();
  Tap(kCancel[0], kCancel[1]);
  EXPECT_EQ(RequestedScreen, GameMenu);
  // The OK tap after Cancel shows that the exit confirmation is still live and leads to TitleMenu.
  RequestedScreen = CurrentScreen;  // the Cancel left undone: the screen takes touches again
  Tap(kOk[0], kOk[1]);
  EXPECT_EQ(RequestedScreen, TitleMenu);
}

TEST_F(GameMenuTest, WorldArrowsFromACaveAskBeforeTheJump) {
  // From level 45 the back arrow targets 20. The jump waits on AnotherWorldScreen with
  // PendingWorldLevel 20 while the level stays 45. OK then moves both the level and MapWalkTarget
  // to 20 and takes a life, 3 to 2.
  OpenMenu(45, 3, false);
  Tap(kPreviousWorld[0], kPreviousWorld[1]);
  EXPECT_EQ(RequestedScreen, AnotherWorldScreen);
  EXPECT_EQ(PendingWorldLevel, 20);
  EXPECT_EQ(Game.level, 45);
  Confirm();
  EXPECT_EQ(RequestedScreen, WorldMap);
  EXPECT_EQ(Game.level, 20);
  EXPECT_EQ(MapWalkTarget, 20);
  EXPECT_EQ(Game.lives, 2);
}

TEST_F(GameMenuTest, AnotherWorldOnTheLastLifeEndsTheGame) {
  // On the last life the confirmed jump to 60 ends the game and leaves the level at 45.
  OpenMenu(45, 1, false);
  Tap(kNextWorld[0], kNextWorld[1]);
  EXPECT_EQ(PendingWorldLevel, 60);
  Confirm();
  EXPECT_EQ(RequestedScreen, GameOverScreen);
  EXPECT_EQ(Game.lives, 0);
  EXPECT_EQ(Game.level, 45);
}

TEST_F(GameMenuTest, AnotherWorldCancelGoesBack) {
  OpenMenu(45, 3, false);
  Tap(kNextWorld[0], kNextWorld[1]);
  Settle();
  Tap(kCancel[0], kCancel[1]);
  EXPECT_EQ(RequestedScreen, GameMenu);
  EXPECT_EQ(Game.level, 45);
  EXPECT_EQ(Game.lives, 3);
}

// These jumps change the level at once and never cost a life. An area marked -1 leaves the menu
// showing and the level unchanged. Level 1000 acts as 85: no next world, and back goes to 60.
TEST_F(GameMenuTest, WorldArrowsJumpAtOnceFromTheMapOrTheFirstWorld) {
  const struct {
    int level;
    bool fromMap;
    const int* area;
    int levelAfter;  // -1: the area does nothing
  } kCases[] = {
      {45, true, kPreviousWorld, 20}, {45, true, kNextWorld, 60},  {5, false, kNextWorld, 40},
      {25, true, kNextWorld, 40},     {25, true, kPreviousWorld, -1},  // world 0 is never a target
      {5, false, kPreviousWorld, -1}, {85, true, kNextWorld, -1},      // no world after the last
      {85, true, kPreviousWorld, 60},
      {1000, true, kNextWorld, -1},     // a damaged saved level counts as the last world
      {1000, true, kPreviousWorld, 60},
  };
  for (const auto& c : kCases) {
    OpenMenu(c.level, 3, c.fromMap);
    Tap(c.area[0], c.area[1]);
    if (c.levelAfter < 0) {
      EXPECT_EQ(RequestedScreen, GameMenu) << c.level;
      EXPECT_EQ(Game.level, c.level);
    } else {
      EXPECT_EQ(RequestedScreen, WorldMap) << c.level;
      EXPECT_EQ(Game.level, c.levelAfter) << c.level;
      EXPECT_EQ(MapWalkTarget, c.levelAfter);
    }
    EXPECT_EQ(Game.lives, 3);
  }
}

TEST_F(GameMenuTest, ShowsTheWorldPicturesOfTheLevel) {
  constexpr int kBackground = 0xFFFF;
  const struct {
    int level, hero;
    bool fromMap;
    int world, previous, next, cover;  // pictures at anchor 57, (0, 0), anchor 58, anchor 56
  } kCases[] = {
      {5, 0, false, 646, 612, 654, kBackground},    // the first two worlds show the hero's own
      {25, 1, true, 645, 612, 654, 644},           // second world; the map covers explore
      {45, 0, false, 647, 651, 655, kBackground},  // from world 2 on: the previous one too
      {45, 1, false, 647, 650, 655, kBackground},
      {65, 0, false, 648, 652, 656, kBackground},
      {85, 1, false, 649, 653, kBackground, kBackground},  // nothing after the last world
  };
  for (const auto& c : kCases) {
    OpenMenu(c.level, 3, c.fromMap);
    Game.hero = c.hero;
    // The default target is selected and filled with kBackground, so any spot still holding that
    // value had no picture drawn on it.
    SelectTarget(nullptr);
    FillSurface(kBackground);
    Frame();
    EXPECT_EQ(PictureAt(62, 5), c.world) << c.level;
    EXPECT_EQ(PictureAt(0, 0), c.previous) << c.level;
    EXPECT_EQ(PictureAt(200, 0), c.next) << c.level;
    EXPECT_EQ(PictureAt(95, 155), c.cover) << c.level;
  }
}

}  // namespace
