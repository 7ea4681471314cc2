// The title menu and the new-game screens: the fresh game, the hero selection with its marks,
// sounds and idle animations, the name entry and the registry, the introduction picture.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "screens/game_world.h"
#include "data/level_table.h"
#include "menu_fixture.h"
#include "screens/dialogs.h"
#include "screens/input.h"
#include "screens/map_positions.h"
#include "screens/new_game.h"
#include "screens/screen.h"
#include "screens/settings_screens.h"
#include "screens/world_map.h"
#include "screens/world_map_hooks.h"
#include "store/player_name.h"

namespace {

constexpr int kTitleNewGame[2] = {120, 37};
constexpr int kOk[2] = {70, 195};
constexpr int kCancel[2] = {150, 195};
constexpr int kHeroBox[2][2] = {{90, 115}, {140, 115}};  // inside anchors 0 and 1, 24 x 24
constexpr int kTobinStanding = 240, kJuniperStanding = 412;
constexpr int kSelectionMark = 572;

// The centre of the keyboard key holding ch.
void KeyCentre(char ch, int& x, int& y) {
  const int index = static_cast<int>(std::strchr(kKeyboardKeys, ch) - kKeyboardKeys);
  x = 60 + 12 * (index % 10) + 6;
  y = 105 + 18 * (index / 10) + 9;
}

class NewGameScreens : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    StartTestCave("***\n*\"*\n***", 33, 2);  // a level table for the new game's cave
    std::memset(Game.playerName, 0, sizeof Game.playerName);
  }
  void SetName(const char* name) {
    std::memset(Game.playerName, 0, sizeof Game.playerName);
    std::strcpy(Game.playerName, name);
  }
  // The screen runs its first frame on the next Frame().
  void EnterScreen(int32_t screen, int32_t from) {
    ShowScreen(screen);
    PreviousScreen = from;
  }
  // A frame on a clean screen: the fixture's pictures do not cover all of it.
  void FreshFrame() {
    SelectTarget(nullptr);
    FillSurface(0xFFFF);
    Frame();
  }
  void Type(char ch) {
    int x, y;
    KeyCentre(ch, x, y);
    Tap(x, y);
  }
  std::string Name() const { return std::string(Game.playerName, strnlen(Game.playerName, 16)); }
};

TEST_F(NewGameScreens, TheNameFollowsTheHeroUnlessThePlayerGaveOne) {
  const struct {
    const char* before;
    int hero;
    const char* after;
  } kCases[] = {
      {"", 0, "TOBIN"},      {"", 1, "JUNIPER"},    {"TOBIN", 1, "JUNIPER"}, {"JUNIPER", 0, "TOBIN"},
      {"ANNA", 1, "ANNA"},   {"TOBINA", 1, "TOBINA"}, {"JUNIPE", 0, "JUNIPE"},
  };
  for (const auto& c : kCases) {
    SetName(c.before);
    NewGame(c.hero);
    EXPECT_EQ(Name(), c.after) << "'" << c.before << "' hero " << c.hero;
    EXPECT_EQ(Game.hero, c.hero);
  }
}

TEST_F(NewGameScreens, AFreshGameStandsOnLevel20WithTheWorldEntriesOpen) {
  Game.level = 55;
  Game.score = 777;
  Game.lives = 1;
  std::memset(Game.unlocked, 0xFF, sizeof Game.unlocked);
  std::memset(Game.allDiamonds, 0xFF, sizeof Game.allDiamonds);
  std::memset(Game.completed, 0xFF, sizeof Game.completed);
  std::memset(Game.hintShown, 0xFF, sizeof Game.hintShown);

  NewGame(1);

  EXPECT_EQ(Game.level, 20);
  EXPECT_EQ(Game.levelToStart, 20);
  EXPECT_EQ(Game.lives, 5);
  EXPECT_EQ(Game.score, 0);
  EXPECT_NE(Game.gameId, 0);
  EXPECT_EQ(MapWalkTarget, 20);
  // Juniper's order and map points: her own world is table rows 40 to 59.
  EXPECT_EQ(LevelOrder[20], 40);
  EXPECT_EQ(MapPositions[0].x, MapPositionTable[60].x);
  EXPECT_EQ(MapPositions[0].y, MapPositionTable[60].y);
  for (int cave = 0; cave < kProgressBits; ++cave) {
    const bool open = cave < 20 || cave == 20 || cave == 40 || cave == 60 || cave == 80 || cave == 100;
    EXPECT_EQ(TestMark(Game.unlocked, cave), open) << cave;
    EXPECT_FALSE(TestMark(Game.allDiamonds, cave)) << cave;
    EXPECT_FALSE(TestMark(Game.completed, cave)) << cave;
    EXPECT_FALSE(TestMark(Game.hintShown, cave)) << cave;
  }
}

TEST_F(NewGameScreens, TitleTouchesOutsideTheAreasDoNothing) {
  for (const auto& at : {std::pair{10, 10}, std::pair{74, 37}, std::pair{165, 37}, std::pair{120, 216}}) {
    Tap(at.first, at.second);
    EXPECT_EQ(RequestedScreen, TitleMenu) << at.first << "," << at.second;
  }
  EXPECT_EQ(Game.lives, 2);  // no new game was set up
  EXPECT_TRUE(SoundsStarted().empty());
}

TEST_F(NewGameScreens, TheTitleStopsTheEffectsAndPlaysTheMenuMusic) {
  currentMusic = 1;
  PlaySound(5);
  EnterScreen(TitleMenu, GameOverScreen);
  Frame();
  EXPECT_EQ(currentMusic, 0);
  EXPECT_TRUE(SoundsStarted().empty());
  EXPECT_EQ(PictureAt(0, 0), 619);
}

TEST_F(NewGameScreens, FirstRunSelectsTobinAndTouchingJuniperRenamesTheGame) {
  Tap(kTitleNewGame[0], kTitleNewGame[1]);
  Settle();
  ASSERT_EQ(CurrentScreen, HeroSelect);
  EXPECT_EQ(Game.hero, 0);
  EXPECT_EQ(Name(), "TOBIN");
  EXPECT_EQ(PictureAt(70, 98), kSelectionMark);  // at anchor 0 moved (-18, -16)
  EXPECT_EQ(PictureAt(90, 115), kTobinStanding);
  EXPECT_EQ(PictureAt(140, 115), kJuniperStanding);
  SoundsStarted();

  Game.gameId = 0;
  Tap(kHeroBox[1][0], kHeroBox[1][1]);
  EXPECT_EQ(Game.hero, 1);
  EXPECT_EQ(Name(), "JUNIPER");
  EXPECT_NE(Game.gameId, 0);  // a complete new game
  EXPECT_EQ(SoundsStarted(), std::set<int>{15});  // her sound, no click
  FreshFrame();
  EXPECT_EQ(PictureAt(120, 98), kSelectionMark);
  EXPECT_NE(PictureAt(70, 98), kSelectionMark);

  Tap(kHeroBox[0][0], kHeroBox[0][1]);
  EXPECT_EQ(Name(), "TOBIN");
  EXPECT_EQ(SoundsStarted(), std::set<int>{26});
}

TEST_F(NewGameScreens, AStoredNameStaysWhateverTheHero) {
  SetName("ANNA");
  Tap(kTitleNewGame[0], kTitleNewGame[1]);
  Settle();
  Tap(kHeroBox[1][0], kHeroBox[1][1]);
  EXPECT_EQ(Name(), "ANNA");
  Tap(kHeroBox[0][0], kHeroBox[0][1]);
  EXPECT_EQ(Name(), "ANNA");
}

TEST_F(NewGameScreens, HeroSelectionOkAndCancel) {
  EnterScreen(HeroSelect, TitleMenu);
  Frame();
  Tap(kOk[0], kOk[1]);
  EXPECT_EQ(RequestedScreen, NameEntry);
  EXPECT_EQ(ReturnScreen, HeroSelect);
  RequestedScreen = CurrentScreen;  // the Ok left undone: the screen takes touches again
  Tap(kCancel[0], kCancel[1]);
  EXPECT_EQ(RequestedScreen, TitleMenu);
}

// Every 4 seconds the selected hero plays one of four 8-frame animations with its sound.
TEST_F(NewGameScreens, TheSelectedHeroAnimatesEveryFourSeconds) {
  NewGame(0);
  EnterScreen(HeroSelect, TitleMenu);
  for (int frame = 1; frame < 40; ++frame) {
    Frame(100);
    ASSERT_EQ(PictureAt(90, 115), kTobinStanding) << "at " << frame * 100 << " ms";
  }
  SoundsStarted();
  Frame(100);  // 4 whole seconds
  const int picture = PictureAt(90, 115);
  const int kind = (picture - 216) / 8;
  ASSERT_GE(picture, 216 + 1);
  ASSERT_LT(picture, 216 + 32);
  EXPECT_EQ((picture - 216) % 8, 1) << "the first frame of the animation";
  const int kSounds[4] = {32, 16, 20, 31};
  EXPECT_EQ(SoundsStarted(), std::set<int>{kSounds[kind]});
  EXPECT_EQ(PictureAt(140, 115), kJuniperStanding);  // only the selected hero moves

  // Eight frames of 80 ms, then still again.
  Frame(80);
  EXPECT_EQ(PictureAt(90, 115), 216 + 8 * kind + 2);
  for (int i = 0; i < 6; ++i) Frame(80);
  EXPECT_EQ(PictureAt(90, 115), kTobinStanding);

  // Touching the other hero restarts the count of whole seconds: her turn comes 4 later.
  Frame(440);  // 5 s on the tick clock
  Tap(kHeroBox[1][0], kHeroBox[1][1]);
  for (int frame = 1; frame < 40; ++frame) {
    Frame(100);
    ASSERT_EQ(PictureAt(140, 115), kJuniperStanding) << "at " << frame * 100 << " ms";
  }
  Frame(100);
  EXPECT_GE(PictureAt(140, 115), 388 + 1);
  EXPECT_LT(PictureAt(140, 115), 388 + 32);
  EXPECT_EQ(PictureAt(90, 115), kTobinStanding);
}

TEST_F(NewGameScreens, TheKeyboardTypesANameFromTheFirstKey) {
  SetName("TOBIN");
  NameCursor = KeyboardCursor{7, 3};
  EnterScreen(NameEntry, HeroSelect);
  Frame();
  EXPECT_EQ(NameCursor.column, 0);
  EXPECT_EQ(NameCursor.row, 0);
  for (int i = 0; i < 5; ++i) Type('|');
  EXPECT_EQ(Name(), "");
  for (char ch : std::string("ANNA")) Type(ch);
  EXPECT_EQ(Name(), "ANNA");
  Tap(kCancel[0], kCancel[1]);
  EXPECT_EQ(RequestedScreen, TitleMenu);
  EXPECT_EQ(Name(), "ANNA");  // the prepared game stays as it is
}

// A hero's own name is never written to the registry; any other name is.
TEST_F(NewGameScreens, OkSavesTheNameUnlessItIsAHerosName) {
  LoadPlayerName(Game);  // makes the key with an empty name
  const struct {
    const char* typed;
    const char* stored;
  } kCases[] = {{"JUNIPER", ""}, {"TOBIN", ""}, {"JUNIPE", "JUNIPE"}, {"ANNA", "ANNA"}};
  for (const auto& c : kCases) {
    EnterScreen(NameEntry, HeroSelect);
    Frame();
    SetName(c.typed);
    Tap(kOk[0], kOk[1]);
    EXPECT_EQ(RequestedScreen, IntroPicture) << c.typed;
    EXPECT_EQ(ReturnScreen, NameEntry);
    LoadPlayerName(Game);
    EXPECT_EQ(Name(), c.stored) << c.typed;
  }
}

TEST_F(NewGameScreens, TheIntroductionsControlsAreaOpensTheControls) {
  const struct {
    int x, y;
    int32_t screen;
  } kCases[] = {
      {80, 162, DefineControls}, {159, 189, DefineControls}, {79, 162, WorldMap},
      {160, 170, WorldMap},      {120, 190, WorldMap},       {10, 10, WorldMap},
  };
  for (const auto& c : kCases) {
    ShowScreen(IntroPicture);
    Tap(c.x, c.y);
    EXPECT_EQ(RequestedScreen, c.screen) << c.x << "," << c.y;
    EXPECT_EQ(ReturnScreen, IntroPicture);
  }
  EXPECT_TRUE(SoundsStarted().empty());  // the picture does not click
}

// The controls opened from the introduction put back, on Cancel, the keys they started with.
TEST_F(NewGameScreens, TheIntroductionTakesTheSettingsCopyForTheControls) {
  GameSettings.actionKeys[ActionLeft] = 11;
  SettingsCopy.actionKeys[ActionLeft] = 99;
  ShowScreen(IntroPicture);
  Tap(120, 175);
  EXPECT_EQ(SettingsCopy.actionKeys[ActionLeft], 11);
}

TEST_F(NewGameScreens, CloseProgramAsksFirst) {
  ShowScreen(CloseProgramScreen);
  Tap(kCancel[0], kCancel[1]);
  EXPECT_EQ(RequestedScreen, TitleMenu);
  RequestedScreen = CurrentScreen;  // the Cancel left undone: the screen takes touches again
  Tap(kOk[0], kOk[1]);
  EXPECT_EQ(RequestedScreen, ClosingPicture1);
  EXPECT_EQ(ReturnScreen, CloseProgramScreen);
}

}  // namespace
