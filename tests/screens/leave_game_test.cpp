// Leaving a game: what counts as progress not saved, the question "Save before you go?" with each
// of its answers, and the skull's question before the hero is given up.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cave/cave.h"
#include "screens/game_world.h"
#include "cave/level_rules.h"
#include "glyph_reader.h"
#include "menu_fixture.h"
#include "screens/game_progress.h"
#include "screens/screen.h"
#include "screens/store_notice.h"
#include "store/save_slots.h"

namespace {

constexpr int kExitRow[2] = {120, 38 + 28 * 6 + 14};
constexpr int kSave[2] = {120, 140};
constexpr int kDontSave[2] = {120, 168};
constexpr int kCancelLeaving[2] = {120, 196};
constexpr int kOk[2] = {70, 195};      // anchor 2
constexpr int kCancel[2] = {150, 195};  // anchor 3
constexpr int kSkull[2] = {228, 250};
int SlotY(int slot) { return 50 + 16 * slot + 8; }

class LeaveGame : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    ClearSaveSlots();
    StartTestCave("*****\n*\" #*\n*****", 25, 3);
    MarkGameKept(-1);
    Enter(WorldMap);  // the game is in play from the map on
  }
  void Enter(int32_t screen) {
    GoToScreen(screen, true);
    Settle();
    ASSERT_EQ(CurrentScreen, screen);
  }
  // The in-game menu opened from the playing screen, as Escape does.
  void MenuFromTheCave() {
    Enter(CavePlay);
    Enter(GameMenu);
    ASSERT_EQ(ReturnScreen, CavePlay);
  }
  void LoseALife() { --Game.lives; }
};

// What a save keeps that play earns or loses asks; where the hero stands, the hints seen and the
// name do not, and nothing asks once the game was left for the title menu.
TEST_F(LeaveGame, ProgressNotSavedIsWhatASaveWouldKeep) {
  const struct {
    const char* name;
    void (*change)();
    bool asks;
  } kCases[] = {
      {"LifeLost", [] { --Game.lives; }, true},
      {"Scored", [] { Game.score += 5; }, true},
      {"CaveWon", [] { SetMark(Game.completed, 3); }, true},
      {"CaveOpened", [] { SetMark(Game.unlocked, 90); }, true},
      {"AllDiamonds", [] { SetMark(Game.allDiamonds, 3); }, true},
      {"AnotherCaveChosen", [] { Game.levelToStart = Game.level = 30; }, false},
      {"HintSeen", [] { SetMark(Game.hintShown, 3); }, false},
      {"Renamed", [] { std::strcpy(Game.playerName, "ROSA 9X"); }, false},
  };
  for (const auto& c : kCases) {
    MarkGameKept(4);
    ASSERT_FALSE(GameHasUnkeptProgress()) << c.name;
    c.change();
    EXPECT_EQ(GameHasUnkeptProgress(), c.asks) << c.name;
  }
  Enter(TitleMenu);
  EXPECT_FALSE(GameHasUnkeptProgress()) << "no game is in play on the title menu";
}

TEST_F(LeaveGame, ExitGameAsksOnlyWithProgressNotSaved) {
  MenuFromTheCave();
  Tap(kExitRow[0], kExitRow[1]);
  EXPECT_EQ(RequestedScreen, ExitGameScreen) << "nothing happened since the new game";
  Enter(GameMenu);
  LoseALife();
  Tap(kExitRow[0], kExitRow[1]);
  EXPECT_EQ(RequestedScreen, LeaveGameScreen);
}

// Save writes to the slot last used and leaves; Don't save leaves; Cancel goes back to the menu,
// which still goes back to the cave.
TEST_F(LeaveGame, EachAnswerOfTheQuestion) {
  const struct {
    const char* name;
    const int* button;
    int32_t then;
    bool slotWritten;
  } kCases[] = {
      {"Save", kSave, TitleMenu, true},
      {"DontSave", kDontSave, TitleMenu, false},
      {"Cancel", kCancelLeaving, GameMenu, false},
  };
  for (const auto& c : kCases) {
    ClearSaveSlots();
    ASSERT_TRUE(StoreGameInSlot(3, BlockOf(Game, World), Game));
    MarkGameKept(3);
    Enter(WorldMap);
    MenuFromTheCave();
    LoseALife();
    Tap(kExitRow[0], kExitRow[1]);
    Settle();
    ASSERT_EQ(CurrentScreen, LeaveGameScreen) << c.name;
    Tap(c.button[0], c.button[1]);
    EXPECT_EQ(RequestedScreen, c.then) << c.name;
    GameBlock stored;
    ASSERT_TRUE(PeekSlotGame(3, stored));
    EXPECT_EQ(stored.lives == Game.lives, c.slotWritten) << c.name;
    EXPECT_EQ(GameHasUnkeptProgress(), !c.slotWritten) << c.name;
    if (c.then == GameMenu) {
      Settle();
      EXPECT_EQ(ReturnScreen, CavePlay) << "the menu's own way back is kept";
    }
  }
}

// Without a slot used yet, Save opens the save screen; its Cancel comes back to the question, and
// a save there carries on with the leaving.
TEST_F(LeaveGame, SaveWithoutASlotUsedOpensTheSaveScreen) {
  MenuFromTheCave();
  LoseALife();
  Tap(kExitRow[0], kExitRow[1]);
  Settle();
  Tap(kSave[0], kSave[1]);
  EXPECT_EQ(RequestedScreen, SaveGameScreen);
  Settle();
  Tap(110, 195);  // the slot list's Cancel
  EXPECT_EQ(RequestedScreen, LeaveGameScreen);
  Settle();
  Tap(kSave[0], kSave[1]);
  Settle();
  Tap(100, SlotY(6));
  EXPECT_EQ(RequestedScreen, TitleMenu);
  EXPECT_TRUE(SlotUsed(6));
  EXPECT_EQ(LastUsedSlot, 6);
}

// A close of the window goes ahead when nothing is unsaved, else the question shows; its Cancel
// leads back to the screen the player was on.
TEST_F(LeaveGame, ClosingTheWindowAsksWithProgressNotSaved) {
  MenuFromTheCave();
  EXPECT_TRUE(app_.OnCloseAsked());
  LoseALife();
  EXPECT_FALSE(app_.OnCloseAsked());
  EXPECT_EQ(RequestedScreen, LeaveGameScreen);
  Settle();
  EXPECT_FALSE(app_.OnCloseAsked()) << "a second close waits for the answer";
  Tap(kCancelLeaving[0], kCancelLeaving[1]);
  EXPECT_EQ(RequestedScreen, GameMenu);
  Settle();
  EXPECT_EQ(ReturnScreen, CavePlay);
}

class GiveUp : public LeaveGame {
 protected:
  void Play(int level) {
    StartTestCave("*****\n*\" #*\n*****", level, 3);
    GoToScreen(CavePlay, true);
    Settle();
    CaveOver = 0;
  }
  // The skull, then the question's answer; frames until the question and the fade are gone.
  void AnswerTheSkull(const int* button) {
    Tap(kSkull[0], kSkull[1]);
    ASSERT_EQ(RequestedScreen, GiveUpScreen);
    Settle();
    Tap(button[0], button[1]);
    for (int i = 0; i < 200 && (Fading || CurrentScreen == GiveUpScreen); ++i) Frame();
  }
};

TEST_F(GiveUp, TheSkullAsksFirstAndOkGivesTheHeroUp) {
  Play(25);
  AnswerTheSkull(kCancel);
  EXPECT_FALSE(World.heroLost);
  Frame();
  EXPECT_EQ(RequestedScreen, CavePlay);
  AnswerTheSkull(kOk);
  EXPECT_TRUE(World.heroLost);
  EXPECT_EQ(World.heroLostTo, LostByGivingUp);
  EXPECT_EQ(CurrentScreen, HeroLost);
  for (int i = 0; i < 300 && CurrentScreen != CavePlay; ++i) Frame();
  EXPECT_EQ(Game.lives, 2);
}

TEST_F(GiveUp, BackspaceAsksAsTheSkullDoes) {
  Play(25);
  app_.OnKeyDown(kKeyBackspace);
  app_.OnKeyUp(kKeyBackspace);
  EXPECT_EQ(RequestedScreen, GiveUpScreen);
  Settle();
  app_.OnKeyDown(kKeyEscape);  // Escape is Cancel
  EXPECT_EQ(RequestedScreen, CavePlay);
}

// A question answered No and a cave left some other way give nothing up later.
TEST_F(GiveUp, AGiveUpNotConfirmedNeverHappensLater) {
  Play(25);
  Tap(kSkull[0], kSkull[1]);
  Settle();
  Tap(kOk[0], kOk[1]);
  GoToScreen(GameMenu, true);  // something else was asked for in the same frame
  Settle();
  Enter(CavePlay);
  Frame();
  EXPECT_FALSE(World.heroLost);
}

// The question's words: a life in the main worlds, nothing in the practice world.
TEST_F(GiveUp, ThePracticeWorldSaysItCostsNoLife) {
  UseCodedGlyphSheets();
  for (int level : {25, 5}) {
    Play(level);
    Tap(kSkull[0], kSkull[1]);
    Settle();
    const std::string second = ReadScreenText(45, 100, 18);
    if (level < 20) {
      EXPECT_EQ(second, " The cave starts  ") << level;
    } else {
      EXPECT_EQ(second, " If you give up no") << level;
    }
    Tap(kCancel[0], kCancel[1]);
    Settle();
  }
}

}  // namespace
