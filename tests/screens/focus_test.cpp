// The keyboard focus on the menu screens, through the real frame loop and key callbacks: where it
// rests, when it shows, how the keys move it, and that activating it is the touch at its centre.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "screens/game_world.h"
#include "menu_fixture.h"
#include "screens/dialogs.h"
#include "screens/focus.h"
#include "screens/input.h"
#include "screens/new_game.h"
#include "screens/screen.h"
#include "store/settings.h"
#include "view/text.h"

namespace {

constexpr Pixel kFocusColour = RGB565(255, 224, 0);
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

class FocusTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    StartTestCave("***\n*\"*\n***", 20, 3);
    Enter(TitleMenu);
  }
  // The screen runs its first frame, as when the machine switches to it.
  void Enter(int32_t screen) {
    ShowScreen(screen);
    PreviousScreen = StartScreen;
    Frame();
    SoundsStarted();
  }
  void Press(int key) {
    app_.OnKeyDown(key);
    app_.OnKeyUp(key);
  }
  void Presses(std::initializer_list<int> keys) {
    for (int key : keys) Press(key);
  }
  // The fixture's pictures do not cover the whole screen.
  void CleanFrame() {
    SelectTarget(nullptr);
    FillSurface(0xFFFF);
    Frame();
  }
  // Whether the highlight frames the box: its outer line runs two pixels outside the left edge.
  bool Framed(const Rect& box) {
    CleanFrame();
    const int y = (box.top + box.bottom) / 2;
    return SurfaceRow(back_, y)[box.left - 2] == kFocusColour;
  }
  bool AnyFocusShown() {
    CleanFrame();
    for (int y = 0; y < back_->height; ++y) {
      for (int x = 0; x < back_->width; ++x) {
        if (SurfaceRow(back_, y)[x] == kFocusColour) return true;
      }
    }
    return false;
  }
  std::string Name() const { return std::string(Game.playerName, strnlen(Game.playerName, sizeof Game.playerName)); }
};

bool SameBox(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

const Rect kNewGameArea{75, 25, 165, 50};
const Rect kLoadGameArea{62, 65, 178, 90};
const Rect kExitArea{62, 185, 179, 216};
const Rect kOkButton = ButtonBox(60, 186, kOkLabel);
const Rect kCancelButton = ButtonBox(140, 186, kCancelLabel);

TEST_F(FocusTest, RestsUnshownUntilTheFirstArrowWhichMovesOnFromTheDefault) {
  EXPECT_FALSE(AnyFocusShown()) << "mouse players never see it";
  Press(kDown);
  EXPECT_TRUE(Framed(kLoadGameArea)) << "the first arrow moves on from New Game, where the focus rests";
  EXPECT_FALSE(Framed(kNewGameArea));
  Press(13);
  EXPECT_EQ(RequestedScreen, LoadGameScreen);
  // Another screen starts unshown again, on its own default; an arrow that leads nowhere shows it.
  Enter(TitleMenu);
  EXPECT_FALSE(AnyFocusShown());
  Press(kUp);
  EXPECT_TRUE(Framed(kNewGameArea));
}

TEST_F(FocusTest, ReturnOnTheUnshownDefaultActsAtOnceWithTheTouchsClick) {
  Press(13);
  EXPECT_EQ(RequestedScreen, HeroSelect);
  EXPECT_EQ(SoundsStarted().count(kClickSound), 1u);
}

TEST_F(FocusTest, TabWrapsAndShiftTabStepsBackWithoutActingAsTheActionButton) {
  GameSettings.actionKeys[ActionButton] = kKeyShift;  // the default Action Button
  Press(kKeyTab);  // from New Game on to Load Game
  EXPECT_TRUE(Framed(kLoadGameArea));
  app_.OnKeyDown(kKeyShift);
  Presses({kKeyTab, kKeyTab});
  app_.OnKeyUp(kKeyShift);
  EXPECT_TRUE(Framed(kExitArea)) << "back from the first area wraps to the last";
  EXPECT_EQ(RequestedScreen, TitleMenu) << "Shift that made Shift+Tab does not act";
  Press(kKeyTab);
  EXPECT_TRUE(Framed(kNewGameArea));
  // Shift alone, as the Action Button, acts on the focus when it comes up.
  Press(kKeyShift);
  EXPECT_EQ(RequestedScreen, HeroSelect);
}

TEST_F(FocusTest, TheKeysSetForTheDirectionsAndTheActionButtonMoveAndActivate) {
  GameSettings.actionKeys[ActionLeft] = 'A';
  GameSettings.actionKeys[ActionRight] = 'D';
  GameSettings.actionKeys[ActionUp] = 'W';
  GameSettings.actionKeys[ActionDown] = 'S';
  GameSettings.actionKeys[ActionButton] = 'K';
  Press('S');
  EXPECT_TRUE(Framed(kLoadGameArea));
  Press('K');
  EXPECT_EQ(RequestedScreen, LoadGameScreen);
}

TEST_F(FocusTest, EscapeOnTheTitleAsksToCloseAndIsCancelInTheQuestion) {
  Press(kKeyEscape);
  EXPECT_EQ(RequestedScreen, CloseProgramScreen);
  Enter(CloseProgramScreen);
  Press(kKeyEscape);
  EXPECT_EQ(RequestedScreen, TitleMenu);
  Enter(CloseProgramScreen);
  Press(kRight);
  EXPECT_TRUE(Framed(kCancelButton)) << "a dialog's focus rests on Ok: Right is Cancel";
  Press(kLeft);
  EXPECT_TRUE(Framed(kOkButton));
  Presses({kRight, 13});
  EXPECT_EQ(RequestedScreen, TitleMenu) << "Right then Return is Cancel";
}

// The mark and the name under the heroes show the chosen hero: moving the highlight onto a hero
// chooses it, with its sound; passing over Ok and Cancel changes nothing.
TEST_F(FocusTest, TheHighlightOnAHeroChoosesItAsAClickDoes) {
  Enter(HeroSelect);
  std::memset(Game.playerName, 0, sizeof Game.playerName);
  NewGame(0);
  SoundsStarted();
  Presses({kUp, kRight});  // from Ok up to Tobin, then Juniper
  EXPECT_TRUE(Framed(Rect{134, 110, 158, 134}));
  EXPECT_EQ(Game.hero, 1);
  EXPECT_EQ(Name(), "JUNIPER");
  EXPECT_EQ(SoundsStarted().count(15), 1u) << "Juniper's own sound, as her click plays";
  Presses({kDown, kLeft});  // Cancel, Ok
  EXPECT_EQ(Game.hero, 1);
  Press(kKeyTab);  // Cancel
  Press(kKeyTab);  // round to Tobin
  EXPECT_EQ(Game.hero, 0);
  Presses({kKeyTab, kKeyTab, 13});  // Juniper, Ok
  EXPECT_EQ(Game.hero, 1);
  EXPECT_EQ(RequestedScreen, NameEntry);
}

TEST_F(FocusTest, TypedLettersDigitsAndBackspaceEditTheNameWithTheKeysClick) {
  Enter(NameEntry);
  std::memset(Game.playerName, 0, sizeof Game.playerName);
  Presses({'A', '9', 189, 96 + 3});  // minus and the keypad's 3
  EXPECT_EQ(Name(), "A9-3");
  EXPECT_EQ(SoundsStarted().count(kClickSound), 1u);
  Press(kKeyBackspace);
  EXPECT_EQ(Name(), "A9-");
  Press(13);
  EXPECT_EQ(RequestedScreen, IntroPicture);
}

// A space typed is a character of the name, never a press of Ok: none at the start, and the ones
// at the end, which nobody sees, go when the name is confirmed.
TEST_F(FocusTest, SpaceTypesASpaceInTheNameAndReturnConfirmsIt) {
  Enter(NameEntry);
  std::memset(Game.playerName, 0, sizeof Game.playerName);
  Presses({kKeySpace, 'R', 'O', 'S', 'A', kKeySpace, '9', 'X', kKeySpace});
  EXPECT_EQ(Name(), "ROSA 9X ");
  EXPECT_EQ(RequestedScreen, NameEntry);
  Press(13);
  EXPECT_EQ(RequestedScreen, IntroPicture);
  EXPECT_EQ(Name(), "ROSA 9X");
}

TEST_F(FocusTest, ArrowsWalkTheOnScreenKeysTheActionButtonPressesOneReturnConfirms) {
  Enter(NameEntry);
  std::memset(Game.playerName, 0, sizeof Game.playerName);
  GameSettings.actionKeys[ActionButton] = kKeyShift;  // as by default
  Presses({kUp, kUp});  // from Ok to the key above it ('1'), then the one above that
  EXPECT_TRUE(Framed(NameKeyBox(21)));
  EXPECT_EQ(NameCursor.column, 1) << "the keyboard's cursor follows the focus";
  EXPECT_EQ(NameCursor.row, 2);
  Press(kKeyShift);
  EXPECT_EQ(Name(), "V");
  Presses({kRight, kKeyShift});
  EXPECT_EQ(Name(), "VW");
  EXPECT_EQ(RequestedScreen, NameEntry);
  Press(13);
  EXPECT_EQ(RequestedScreen, IntroPicture) << "Return confirms even with the focus on a key";
}

TEST_F(FocusTest, SettingsRowsChangeWithLeftAndRightAndPassTheFocusOnAtTheirEnds) {
  Enter(SettingsScreen);
  GameSettings.soundVolume = 5;
  GameSettings.orientation = 0;
  GameSettings.showHints = 0;
  Presses({kUp, kUp, kUp, kUp});  // from Ok: the controls picture, hints, music, sound
  Press(kLeft);
  EXPECT_EQ(GameSettings.soundVolume, 4);
  Presses({kRight, kRight});
  EXPECT_EQ(GameSettings.soundVolume, 5);
  Press(13);
  EXPECT_EQ(GameSettings.soundVolume, 5) << "Return on a row does nothing";
  Presses({kDown, kDown, kRight});
  EXPECT_EQ(GameSettings.showHints, 1);
  Presses({kDown, kLeft});
  EXPECT_EQ(GameSettings.orientation, 1) << "the left box is the rotated screen";
  Press(kLeft);  // already there: the focus moves on to the controls picture
  EXPECT_EQ(GameSettings.orientation, 1);
  Press(13);
  EXPECT_EQ(RequestedScreen, DefineControls);
}

// On the settings screen Left and Right between the buttons go to the one beside, and no
// highlight covers Ok or Cancel nor theirs another area: the frame runs three pixels outside.
TEST_F(FocusTest, SettingsButtonsNeighbourOkAndCancelAndNoHighlightCoversThem) {
  Enter(SettingsScreen);
  const Rect ok = ButtonBox(60, 192, kOkLabel), cancel = ButtonBox(140, 192, kCancelLabel);
  const Rect controls{40, 157, 123, 188}, orientation{128, 145, 208, 188};
  Press(kRight);
  EXPECT_TRUE(Framed(cancel));
  Press(kLeft);
  EXPECT_TRUE(Framed(ok)) << "not the controls picture above";
  Press(kRight);
  Press(kUp);
  EXPECT_TRUE(Framed(orientation));
  GameSettings.orientation = 1;  // Left on the pair passes the focus on once the left box is chosen
  Press(kLeft);
  EXPECT_TRUE(Framed(controls));
  const FocusList& list = CurrentFocusList();
  auto overlap = [](const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  };
  for (int i = 0; i < list.count; ++i) {
    const Rect& a = list.areas[i];
    const Rect frame{a.left - 3, a.top - 3, a.right + 3, a.bottom + 3};
    for (const Rect& button : {ok, cancel}) {
      const bool itself = SameBox(a, button);
      EXPECT_FALSE(!itself && overlap(frame, button)) << "area " << i << " frames over a button";
      const Rect buttonFrame{button.left - 3, button.top - 3, button.right + 3, button.bottom + 3};
      EXPECT_FALSE(!itself && overlap(buttonFrame, a)) << "a button frames over area " << i;
    }
  }
}

TEST_F(FocusTest, EscapeWhileAKeyIsAwaitedStopsTheWaitAndThenLeavesTheControls) {
  Enter(DefineControls);
  Presses({kUp, kUp, 13});  // from Ok: the method button, the Action Button's row
  EXPECT_EQ(RedefineSlot, ActionButton + 1);
  Press(kKeyEscape);
  EXPECT_EQ(RedefineSlot, 0);
  EXPECT_EQ(RequestedScreen, DefineControls);
  Press(kKeyEscape);
  EXPECT_EQ(RequestedScreen, SettingsScreen);
}

TEST_F(FocusTest, HelpPagesTurnWithTheArrowsAndPageKeysAndEscapeLeavesFromAnyPage) {
  Enter(HelpScreen);
  Press(kLeft);
  EXPECT_EQ(TextPager.currentPage, 0) << "nothing before the first page";
  EXPECT_EQ(RequestedScreen, HelpScreen);
  Press(kKeyPageDown);
  EXPECT_EQ(TextPager.currentPage, 1);
  Press(kRight);
  EXPECT_EQ(TextPager.currentPage, 2) << "the item page, which has no Cancel";
  Press(kKeyPageUp);
  Press(kKeyPageDown);
  EXPECT_EQ(TextPager.currentPage, 2);
  Press(kKeyEscape);
  EXPECT_EQ(RequestedScreen, GameMenu);
}

TEST_F(FocusTest, EscapeClosesTheHintAsOkDoes) {
  Enter(HintsScreen);
  Press(kKeyEscape);
  EXPECT_EQ(RequestedScreen, CavePlay);
}

TEST_F(FocusTest, TheInGameMenuSkipsTheCoveredExploreRowAndEscapeResumes) {
  CaveOver = 1;
  Game.level = 20;
  Enter(GameMenu);
  Presses({kDown, kDown, kDown, kDown});  // from Resume: To Map, Save, Help, Settings
  Press(13);
  EXPECT_EQ(RequestedScreen, SettingsScreen);
  Enter(GameMenu);
  Press(kKeyEscape);
  EXPECT_EQ(RequestedScreen, WorldMap) << "Resume from the map goes back to it";
}

// Every confirmation: Return presses Ok where the focus rests, Escape is Cancel.
TEST_F(FocusTest, ConfirmationsTakeReturnAsOkAndEscapeAsCancel) {
  const struct {
    int32_t screen;
    int32_t afterReturn;
    int32_t afterEscape;
  } kCases[] = {
      {CloseProgramScreen, ClosingPicture1, TitleMenu},
      {AnotherWorldScreen, WorldMap, GameMenu},
      {ToMapScreen, WorldMap, GameMenu},
      {ExitGameScreen, TitleMenu, GameMenu},
  };
  for (const auto& c : kCases) {
    CaveOver = 0;
    Game.level = Game.levelToStart = 20;
    Game.lives = 3;
    PendingWorldLevel = 40;
    Enter(c.screen);
    ReturnScreen = GameMenu;
    Press(13);
    EXPECT_EQ(RequestedScreen, c.afterReturn) << c.screen;
    Enter(c.screen);
    ReturnScreen = GameMenu;
    Press(kKeyEscape);
    EXPECT_EQ(RequestedScreen, c.afterEscape) << c.screen;
  }
}

// A key presses an area by a touch at its centre: no centre may lie in another area's box, or
// the key would press both.
TEST_F(FocusTest, EveryAreasCentreLiesInItsOwnBoxAlone) {
  CaveOver = 0;
  Game.level = 40;  // the in-game menu shows both world areas
  const int32_t kScreens[] = {TitleMenu,   NameEntry,           HeroSelect,  LoadGameScreen, SettingsScreen,
                              DefineControls, ControlMethodScreen, CloseProgramScreen, IntroPicture, HintsScreen,
                              AnotherWorldScreen, GameMenu,     ToMapScreen, SaveGameScreen, HelpScreen,
                              ExitGameScreen};
  for (int page : {0, 2}) {
    for (int32_t screen : kScreens) {
      Enter(screen);
      TextPager.currentPage = screen == HelpScreen ? page : 0;
      ASSERT_GE(FocusedArea(), 0) << screen;
      const FocusList& list = CurrentFocusList();
      for (int i = 0; i < list.count; ++i) {
        const Rect& box = list.areas[i];
        const int x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
        for (int j = 0; j < list.count; ++j) {
          const Rect& other = list.areas[j];
          const bool inside = other.left <= x && x < other.right && other.top <= y && y < other.bottom;
          EXPECT_EQ(inside, i == j) << "screen " << screen << " area " << i << " in area " << j;
        }
      }
    }
  }
}

TEST_F(FocusTest, TheEndScreensGoOnAtAnyKeyButAModifier) {
  Enter(HighScoresScreen);
  Press(kKeyShift);
  EXPECT_EQ(RequestedScreen, HighScoresScreen);
  Press('Q');
  EXPECT_EQ(RequestedScreen, TitleMenu);
}

}  // namespace
