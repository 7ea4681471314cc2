// The load and save screens: the slot list's texts, loading a used slot onto the map, saving into
// a slot and where the player goes after it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "screens/game_world.h"
#include "data/level_table.h"
#include "glyph_reader.h"
#include "menu_fixture.h"
#include "screens/dialogs.h"
#include "screens/game_progress.h"
#include "screens/screen.h"
#include "screens/store_notice.h"
#include "screens/world_map_hooks.h"
#include "store/high_scores.h"
#include "store/save_slots.h"
#include "store/store_guard.h"

namespace {

constexpr int kSlotCancel[2] = {110, 195};  // anchor 20

// A touch inside slot n's row box (50, 50 + 16n) to (190, 66 + 16n).
int SlotY(int slot) { return 50 + 16 * slot + 8; }

class SlotScreens : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    UseCodedGlyphSheets();
    StartTestCave("*****\n*\" #*\n*****", 20, 5);  // every row of the level table holds this cave
    ClearSaveSlots();
    ResetHighScores();
    ClearStoreNotice();
    ShowConfirmation("");
  }
  // A game as the save screen finds it.
  void SetGame(int hero, const char* name, int score, int lives, int level, int levelToStart) {
    Game.gameId = 0x1234;
    Game.hero = hero;
    std::memset(Game.playerName, 0, sizeof Game.playerName);
    std::strcpy(Game.playerName, name);
    Game.score = score;
    Game.lives = lives;
    Game.level = level;
    Game.levelToStart = levelToStart;
    World.timeLeft = 3;
    std::memset(Game.unlocked, 0, sizeof Game.unlocked);
    std::memset(Game.completed, 0, sizeof Game.completed);
    SetMark(Game.unlocked, 43);
    SetMark(Game.completed, 42);
  }
  // Enters the screen from the title menu or the in-game menu and draws its first frame.
  void Enter(int32_t screen, int32_t from) {
    ShowScreen(from);
    GoToScreen(screen, true);
    Settle();
    ASSERT_EQ(CurrentScreen, screen);
  }
  std::string RowName(int slot) { return ReadScreenText(52, 52 + 16 * slot, 10); }
  std::string RowLivesScore(int slot) { return ReadScreenText(126, 52 + 16 * slot, 9); }
};

TEST_F(SlotScreens, WithNoSaveFileBothListsShowEightUnusedSlots) {
  for (int32_t screen : {LoadGameScreen, SaveGameScreen}) {
    Enter(screen, TitleMenu);
    EXPECT_EQ(ReadScreenText(50, 34, 6), "Player") << screen;
    EXPECT_EQ(ReadScreenText(115, 34, 11), "Lives/Score") << screen;
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
      EXPECT_EQ(RowName(slot), "Unused " + std::to_string(slot) + "  ") << screen << " slot " << slot;
      EXPECT_EQ(PictureAt(50, 50 + 16 * slot + 5), kOutlineColour) << "the row's frame, slot " << slot;
      EXPECT_EQ(PictureAt(190, 50 + 16 * slot + 5), kOutlineColour);
    }
  }
}

TEST_F(SlotScreens, UsedSlotShowsNameThenLivesAndScore) {
  SetGame(0, "ANNA", 1250, 3, 20, 20);
  ASSERT_TRUE(StoreGameInSlot(4, BlockOf(Game, World), Game));
  SetGame(1, "JUNIPER", 7, 12, 20, 20);
  ASSERT_TRUE(StoreGameInSlot(0, BlockOf(Game, World), Game));
  Enter(LoadGameScreen, TitleMenu);
  EXPECT_EQ(RowName(4), "ANNA      ");
  EXPECT_EQ(RowLivesScore(4), " 3/001250");
  EXPECT_EQ(RowName(0), "JUNIPER   ");
  EXPECT_EQ(RowLivesScore(0), "12/000007");
  EXPECT_EQ(RowName(3), "Unused 3  ");
  EXPECT_EQ(RowLivesScore(3), "         ");  // nothing after an empty slot's text
}

// Ten wide letters take 90 pixels: the name is cut at the lives column, which stays readable.
TEST_F(SlotScreens, ALongNameOfWideLettersStopsAtTheLivesColumn) {
  SetGame(0, "MMMMMMMMMM", 1250, 5, 20, 20);
  ASSERT_TRUE(StoreGameInSlot(2, BlockOf(Game, World), Game));
  SetGame(0, "OOOOOOOOOO", 7, 12, 20, 20);
  ASSERT_TRUE(StoreGameInSlot(3, BlockOf(Game, World), Game));
  Enter(LoadGameScreen, TitleMenu);
  EXPECT_EQ(RowLivesScore(2), " 5/001250");
  EXPECT_EQ(RowLivesScore(3), "12/000007");
  for (int slot : {2, 3}) {
    const int top = 50 + 16 * slot;
    for (int y = top + 2; y < top + 14; ++y) {
      for (int x = 126; x < 190; ++x) {
        const int code = PictureAt(x, y) - kGlyphColourBase;
        ASSERT_NE(code, 'M') << x << "," << y;
        ASSERT_NE(code, 'O') << x << "," << y;
      }
    }
  }
}

TEST_F(SlotScreens, LoadingAUsedSlotRestoresTheGameOnTheMap) {
  SetGame(1, "ANNA", 480, 2, 44, 43);
  ASSERT_TRUE(StoreGameInSlot(2, BlockOf(Game, World), Game));
  SetGame(0, "TOBIN", 0, 5, 20, 20);  // a game of the hero selection, left in memory
  Enter(LoadGameScreen, TitleMenu);
  SoundsStarted();

  Tap(100, SlotY(2));
  EXPECT_EQ(SoundsStarted(), std::set<int>{kClickSound});
  EXPECT_EQ(RequestedScreen, WorldMap);
  EXPECT_EQ(ReturnScreen, LoadGameScreen);
  EXPECT_EQ(Game.hero, 1);
  EXPECT_STREQ(Game.playerName, "ANNA");
  EXPECT_EQ(Game.score, 480);
  EXPECT_EQ(Game.lives, 2);
  EXPECT_EQ(Game.level, 43) << "the cave that was being played";
  EXPECT_TRUE(TestMark(Game.unlocked, 43));
  EXPECT_TRUE(TestMark(Game.completed, 42));
  EXPECT_FALSE(TestMark(Game.unlocked, 20)) << "the progress marks are the slot's, not the old game's";
  EXPECT_EQ(LevelOrder[20], 40) << "Juniper's own world";
  EXPECT_EQ(World.timeLeft, 100) << "a fresh cave";
  EXPECT_EQ(MapWalkTarget, 43) << "the label names the level the hero stands on";
}

// A game saved from the map after a jump to the practice world stands on its level to start:
// the walk target, and with it the name label, follows there.
TEST_F(SlotScreens, LoadedGameWalkTargetIsTheLevelItStandsOn) {
  const struct {
    int level, levelToStart;
  } kCases[] = {{0, 20}, {5, 5}};
  for (const auto& c : kCases) {
    SetGame(0, "ANNA", 0, 5, c.level, c.levelToStart);
    ASSERT_TRUE(StoreGameInSlot(1, BlockOf(Game, World), Game));
    Enter(LoadGameScreen, TitleMenu);
    Tap(100, SlotY(1));
    EXPECT_EQ(Game.level, c.levelToStart) << c.level;
    EXPECT_EQ(MapWalkTarget, c.levelToStart) << c.level;
  }
}

TEST_F(SlotScreens, EmptySlotOnlyClicksAndCancelLeadsToTheTitle) {
  SetGame(0, "TOBIN", 10, 5, 20, 20);
  Enter(LoadGameScreen, TitleMenu);
  SoundsStarted();
  Tap(100, SlotY(6));
  EXPECT_EQ(SoundsStarted(), std::set<int>{kClickSound});
  EXPECT_EQ(RequestedScreen, LoadGameScreen);
  EXPECT_EQ(Game.score, 10);
  Tap(kSlotCancel[0], kSlotCancel[1]);
  EXPECT_EQ(RequestedScreen, TitleMenu);
  EXPECT_EQ(ReturnScreen, LoadGameScreen);
}

// The game goes on where the menu was opened: the cave, or the map.
TEST_F(SlotScreens, SavingStoresTheGameWritesTheFileAndTheGameGoesOn) {
  for (uint8_t caveOver : {0, 1}) {
    SetGame(0, "ANNA", 0, 4, 21, 21);
    Enter(SaveGameScreen, GameMenu);
    CaveOver = caveOver;
    Tap(100, SlotY(5));
    EXPECT_EQ(RequestedScreen, caveOver ? WorldMap : CavePlay);
    EXPECT_EQ(ReturnScreen, SaveGameScreen);
    EXPECT_STREQ(ShownConfirmation(), "Game saved");
    EXPECT_EQ(LastUsedSlot, 5);
    EXPECT_EQ(StoreNotice()[0], 0) << StoreNotice();
  }
  ASSERT_TRUE(SlotUsed(5));
  GameBlock stored;
  ASSERT_TRUE(PeekSlotGame(5, stored));
  EXPECT_STREQ(stored.playerName, "ANNA");
  EXPECT_EQ(stored.lives, 4);
  EXPECT_EQ(stored.levelToStart, 21);

  // What the file holds comes back at the next start.
  ClearSaveSlots();
  ASSERT_TRUE(LoadSaveSlots());
  EXPECT_TRUE(SlotUsed(5));
  EXPECT_FALSE(SlotUsed(4));
}

TEST_F(SlotScreens, SavingOverAUsedSlotReplacesItWithoutAQuestion) {
  SetGame(0, "ANNA", 0, 4, 21, 21);
  ASSERT_TRUE(StoreGameInSlot(1, BlockOf(Game, World), Game));
  SetGame(1, "BEN", 20, 1, 30, 30);
  Enter(SaveGameScreen, GameMenu);
  Tap(100, SlotY(1));
  GameBlock stored;
  ASSERT_TRUE(PeekSlotGame(1, stored));
  EXPECT_STREQ(stored.playerName, "BEN");
  EXPECT_EQ(stored.hero, 1);
}

// The game's entry in the high scores follows the saved score; the game goes on all the same.
TEST_F(SlotScreens, ASavedScoreEntersTheTableAndTheGameGoesOn) {
  SetGame(0, "ANNA", 1250, 3, 25, 25);
  Enter(SaveGameScreen, GameMenu);
  CaveOver = 0;
  Tap(100, SlotY(0));
  EXPECT_EQ(RequestedScreen, CavePlay);
  EXPECT_EQ(HighScores.entries[0].score, 1250);
  EXPECT_STREQ(HighScores.entries[0].name, "ANNA");
}

// A slot that cannot be written keeps the player on the list, with the store's notice and no word
// of a save.
TEST_F(SlotScreens, AFailedSaveStaysOnTheListWithTheReason) {
  SetGame(0, "ANNA", 0, 4, 21, 21);
  std::filesystem::create_directory(dir_ + "/saveslots.pdb");  // a folder where the file goes
  Enter(SaveGameScreen, GameMenu);
  Tap(100, SlotY(2));
  EXPECT_EQ(RequestedScreen, SaveGameScreen);
  EXPECT_FALSE(SlotUsed(2));
  EXPECT_NE(StoreNotice()[0], 0);
  EXPECT_STREQ(ShownConfirmation(), "");
}

TEST_F(SlotScreens, CancelOnTheSaveScreenGoesBackToTheGameMenu) {
  SetGame(0, "ANNA", 0, 4, 21, 21);
  Enter(SaveGameScreen, GameMenu);
  Tap(kSlotCancel[0], kSlotCancel[1]);
  EXPECT_EQ(RequestedScreen, GameMenu);
  for (int slot = 0; slot < kSaveSlotCount; ++slot) EXPECT_FALSE(SlotUsed(slot));
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/saveslots.pdb")) << "nothing was saved";
}

}  // namespace
