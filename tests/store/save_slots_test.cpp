#include "store/save_slots.h"

#include "store_fixture.h"

namespace {

void SetWord(SaveSlot& slot, size_t offset, int32_t value) {
  std::memcpy(slot.game + offset, &value, sizeof(value));
}

class SaveSlotsTest : public StoreTest {
 protected:
  void PlayAGame() {
    Game.gameId = 0x51C0FFEE;
    Game.hero = 1;
    Game.level = 33;
    std::strcpy(Game.playerName, "MIRA");
    Game.score = 1250;
    Game.lives = 3;
    Game.levelToStart = 34;
    Game.keys[2] = 1;
    Game.bombs = 4;
    Game.selectedItem = 1;
    for (int cave : {0, 7, 20, 21, 100, 127}) SetMark(Game.unlocked, cave);
    SetMark(Game.allDiamonds, 20);
    SetMark(Game.completed, 21);
    SetMark(Game.hintShown, 100);
  }

  // Restarts the stores as the program does at start-up.
  void Restart() { LoadAllStores(false); }
};

TEST_F(SaveSlotsTest, WithoutAFileEverySlotIsEmpty) {
  Restart();
  for (int slot = 0; slot < kSaveSlotCount; ++slot) EXPECT_FALSE(SlotUsed(slot));
  EXPECT_EQ(BytesOf(SaveSlots), Bytes(1280, 0));
}

TEST_F(SaveSlotsTest, AStoredGameSurvivesARestart) {
  PlayAGame();
  ASSERT_TRUE(StoreGameInSlot(3));
  EXPECT_TRUE(Exists("saveslots.pdb"));
  EXPECT_TRUE(Exists("highscores.pdb"));
  EXPECT_TRUE(Exists("settings.pdb"));
  Restart();
  for (int slot = 0; slot < kSaveSlotCount; ++slot) EXPECT_EQ(SlotUsed(slot), slot == 3) << slot;
  GameState stored;
  ASSERT_TRUE(PeekSlotGame(3, stored));
  EXPECT_STREQ(stored.playerName, "MIRA");
  char line[16];
  std::snprintf(line, sizeof(line), "%2i/%06i", stored.lives, stored.score);
  EXPECT_STREQ(line, " 3/001250");
  EXPECT_FALSE(PeekSlotGame(2, stored));
}

TEST_F(SaveSlotsTest, RestoringBringsBackTheBlockAndTheProgressSets) {
  PlayAGame();
  ASSERT_TRUE(StoreGameInSlot(6));
  const GameState saved = Game;

  // Play on: everything changes, including the fields after the block.
  Game.score = 99999;
  Game.lives = 1;
  Game.level = 50;
  std::strcpy(Game.playerName, "OTHER");
  std::memset(Game.unlocked, 0xFF, sizeof(Game.unlocked));
  std::memset(Game.hintShown, 0, sizeof(Game.hintShown));
  Game.exitOpenedAt = 1234;
  Game.firstWorldScore = 17;

  ASSERT_TRUE(RestoreGameFromSlot(6));
  EXPECT_EQ(std::memcmp(&Game, &saved, kGameBlockSize), 0);
  EXPECT_EQ(std::memcmp(Game.unlocked, saved.unlocked, sizeof(Game.unlocked)), 0);
  EXPECT_EQ(std::memcmp(Game.allDiamonds, saved.allDiamonds, sizeof(Game.allDiamonds)), 0);
  EXPECT_EQ(std::memcmp(Game.completed, saved.completed, sizeof(Game.completed)), 0);
  EXPECT_EQ(std::memcmp(Game.hintShown, saved.hintShown, sizeof(Game.hintShown)), 0);
  EXPECT_EQ(Game.exitOpenedAt, 1234u);  // not part of a save
  EXPECT_EQ(Game.firstWorldScore, 17);
}

TEST_F(SaveSlotsTest, TwoSlotsHoldIndependentCopies) {
  PlayAGame();
  ASSERT_TRUE(StoreGameInSlot(0));
  Game.score = 2000;
  ASSERT_TRUE(StoreGameInSlot(1));
  Game.score = 0;
  ASSERT_TRUE(RestoreGameFromSlot(0));
  EXPECT_EQ(Game.score, 1250);
  ASSERT_TRUE(RestoreGameFromSlot(1));
  EXPECT_EQ(Game.score, 2000);
}

TEST_F(SaveSlotsTest, StoringKeepsTheSlotsPaddingBytes) {
  SaveSlots.slots[2].padding[1] = 0x77;
  PlayAGame();
  ASSERT_TRUE(StoreGameInSlot(2));
  EXPECT_EQ(SaveSlots.slots[2].padding[1], 0x77);
}

TEST_F(SaveSlotsTest, EmptyOrMissingSlotsRestoreNothing) {
  PlayAGame();
  const GameState before = Game;
  EXPECT_FALSE(RestoreGameFromSlot(4));
  EXPECT_FALSE(RestoreGameFromSlot(-1));
  EXPECT_FALSE(RestoreGameFromSlot(8));
  EXPECT_EQ(std::memcmp(&Game, &before, sizeof(Game)), 0);
  EXPECT_FALSE(StoreGameInSlot(8));
  EXPECT_FALSE(StoreGameInSlot(-1));
  EXPECT_FALSE(Exists("saveslots.pdb"));
}

// A stored game whose numbers would index the game's tables out of range is loaded as an empty
// slot; the other slots load as stored.
TEST_F(SaveSlotsTest, AnUnplayableStoredGameLoadsAsAnEmptySlot) {
  struct Corruption {
    const char* what;
    void (*apply)(SaveSlot&);
  };
  const Corruption corruptions[] = {
      {"hero 2", [](SaveSlot& s) { SetWord(s, offsetof(GameState, hero), 2); }},
      {"hero -1", [](SaveSlot& s) { SetWord(s, offsetof(GameState, hero), -1); }},
      {"level -1", [](SaveSlot& s) { SetWord(s, offsetof(GameState, level), -1); }},
      {"level 100", [](SaveSlot& s) { SetWord(s, offsetof(GameState, level), 100); }},
      {"start 100", [](SaveSlot& s) { SetWord(s, offsetof(GameState, levelToStart), 100); }},
      {"start huge", [](SaveSlot& s) { SetWord(s, offsetof(GameState, levelToStart), 1 << 30); }},
      {"name without terminator",
       [](SaveSlot& s) { std::memset(s.game + offsetof(GameState, playerName), 'N', 16); }},
      {"used flag 2", [](SaveSlot& s) { s.used = 2; }},
  };
  PlayAGame();
  for (const Corruption& c : corruptions) {
    ClearSaveSlots();
    ASSERT_TRUE(StoreGameInSlot(1));
    ASSERT_TRUE(StoreGameInSlot(4));
    c.apply(SaveSlots.slots[4]);
    ASSERT_TRUE(SaveSaveSlots());
    Restart();
    EXPECT_TRUE(SlotUsed(1)) << c.what;
    EXPECT_FALSE(SlotUsed(4)) << c.what;
    EXPECT_EQ(BytesOf(SaveSlots.slots[4]), Bytes(160, 0)) << c.what;
    EXPECT_FALSE(RestoreGameFromSlot(4)) << c.what;
  }
  // The edges of the ranges are playable.
  Game.hero = 0;
  Game.level = 99;
  Game.levelToStart = 0;
  std::memset(Game.playerName, 'N', 15);
  Game.playerName[15] = 0;
  ASSERT_TRUE(StoreGameInSlot(4));
  Restart();
  EXPECT_TRUE(SlotUsed(4));
}

TEST_F(SaveSlotsTest, AnEmptySlotsLeftoverBytesAreKept) {
  SaveSlots.slots[7].game[5] = 0x42;  // not used, so never read: written back as it was
  ASSERT_TRUE(SaveSaveSlots());
  Restart();
  EXPECT_EQ(SaveSlots.slots[7].game[5], 0x42);
}

}  // namespace
