/*
 * Tests the eight 160-byte save slots kept in the global SaveSlots and in saveslots.pdb, 1280
 * bytes in all. StoreGame copies the game's block and progress into a slot and writes the save
 * files. RestoreGame and PeekSlotGame read a used slot back. Loading checks each used slot and
 * clears one that cannot be played to zeros. Padding and the bytes of unused slots are written
 * back as they were.
 */
#include "store/save_slots.h"

#include "store_fixture.h"

namespace {

// Writes a 32-bit value in host byte order into a slot's game bytes, at a GameBlock field's
// offset.
void SetWord(SaveSlot& slot, size_t offset, int32_t value) {
  std::memcpy(slot.game + offset, &value, sizeof(value));
}

class SaveSlotsTest : public StoreTest {
 protected:
  // Sets fields in both game_ and World, so that a store and a restore can be checked across both.
  void PlayAGame() {
    game_.gameId = 0x51C0FFEE;
    game_.hero = 1;
    game_.level = 33;
    std::strcpy(game_.playerName, "MIRA");
    game_.score = 1250;
    game_.lives = 3;
    game_.levelToStart = 34;
    World.keys[2] = 1;
    World.bombs = 4;
    World.selectedItem = 1;
    for (int cave : {0, 7, 20, 21, 100, 127}) SetMark(game_.unlocked, cave);
    SetMark(game_.allDiamonds, 20);
    SetMark(game_.completed, 21);
    SetMark(game_.hintShown, 100);
  }

  // Restarts the stores as the program does at start-up.
  void Restart() { LoadAllStores(); }
};

TEST_F(SaveSlotsTest, WithoutAFileEverySlotIsEmpty) {
  Restart();
  for (int slot = 0; slot < kSaveSlotCount; ++slot) EXPECT_FALSE(SlotUsed(slot));
  // All eight slots are zero: 8 × 160 = 1280 bytes.
  EXPECT_EQ(BytesOf(SaveSlots), Bytes(1280, 0));
}

TEST_F(SaveSlotsTest, AStoredGameSurvivesARestart) {
  PlayAGame();
  // Storing writes the high-score and settings files as well as the slots.
  ASSERT_TRUE(StoreGame(3));
  EXPECT_TRUE(Exists("saveslots.pdb"));
  EXPECT_TRUE(Exists("highscores.pdb"));
  EXPECT_TRUE(Exists("settings.pdb"));
  Restart();
  for (int slot = 0; slot < kSaveSlotCount; ++slot) EXPECT_EQ(SlotUsed(slot), slot == 3) << slot;
  GameBlock stored;
  ASSERT_TRUE(PeekSlotGame(3, stored));
  EXPECT_STREQ(stored.playerName, "MIRA");
  char line[16];
  // The lives are padded to two places and the score to six zero-filled digits, giving "
  // 3/001250".
  std::snprintf(line, sizeof(line), "%2i/%06i", stored.lives, stored.score);
  EXPECT_STREQ(line, " 3/001250");
  // Slot 2 was never stored, so peeking at it fails.
  EXPECT_FALSE(PeekSlotGame(2, stored));
}

TEST_F(SaveSlotsTest, RestoringBringsBackTheBlockAndTheProgressSets) {
  PlayAGame();
  ASSERT_TRUE(StoreGame(6));
  const Campaign saved = game_;
  const GameBlock savedBlock = BlockOf(game_, World);

  // Play on: everything changes, including the fields after the block.
  game_.score = 99999;
  game_.lives = 1;
  game_.level = 50;
  std::strcpy(game_.playerName, "OTHER");
  std::memset(game_.unlocked, 0xFF, sizeof(game_.unlocked));
  std::memset(game_.hintShown, 0, sizeof(game_.hintShown));
  World.exitOpenedAt = 1234;
  World.score = 17;

  ASSERT_TRUE(RestoreGame(6));
  const GameBlock restored = BlockOf(game_, World);
  EXPECT_EQ(std::memcmp(&restored, &savedBlock, kGameBlockSize), 0);
  EXPECT_EQ(std::memcmp(game_.unlocked, saved.unlocked, sizeof(game_.unlocked)), 0);
  EXPECT_EQ(std::memcmp(game_.allDiamonds, saved.allDiamonds, sizeof(game_.allDiamonds)), 0);
  EXPECT_EQ(std::memcmp(game_.completed, saved.completed, sizeof(game_.completed)), 0);
  EXPECT_EQ(std::memcmp(game_.hintShown, saved.hintShown, sizeof(game_.hintShown)), 0);
  // exitOpenedAt and World.score keep the values set after the store.
  EXPECT_EQ(World.exitOpenedAt, 1234u);  // not part of a save
  EXPECT_EQ(World.score, 17);
}

TEST_F(SaveSlotsTest, TwoSlotsHoldIndependentCopies) {
  PlayAGame();
  ASSERT_TRUE(StoreGame(0));
  // The slot holds its own copy, so later changes to game_ do not reach slot 0.
  game_.score = 2000;
  ASSERT_TRUE(StoreGame(1));
  game_.score = 0;
  ASSERT_TRUE(RestoreGame(0));
  EXPECT_EQ(game_.score, 1250);
  ASSERT_TRUE(RestoreGame(1));
  EXPECT_EQ(game_.score, 2000);
}

TEST_F(SaveSlotsTest, StoringKeepsTheSlotsPaddingBytes) {
  SaveSlots.slots[2].padding[1] = 0x77;
  PlayAGame();
  ASSERT_TRUE(StoreGame(2));
  EXPECT_EQ(SaveSlots.slots[2].padding[1], 0x77);
}

// Slot 4 is empty, and -1 and 8 fall outside the slots. Neither call may change any byte of game_,
// and a refused store writes no file.
TEST_F(SaveSlotsTest, EmptyOrMissingSlotsRestoreNothing) {
  PlayAGame();
  const Campaign before = game_;
  EXPECT_FALSE(RestoreGame(4));
  EXPECT_FALSE(RestoreGame(-1));
  EXPECT_FALSE(RestoreGame(8));
  EXPECT_EQ(std::memcmp(&game_, &before, sizeof(game_)), 0);
  EXPECT_FALSE(StoreGame(8));
  EXPECT_FALSE(StoreGame(-1));
  EXPECT_FALSE(Exists("saveslots.pdb"));
}

// A stored game whose numbers would index the game's tables out of range is loaded as an empty
// slot; the other slots load as stored.
TEST_F(SaveSlotsTest, AnUnplayableStoredGameLoadsAsAnEmptySlot) {
  // Each corruption breaks one check: hero must be 0 or 1, level and levelToStart must stay below
  // 100, the 16-byte name needs a terminator, and used 2 is refused.
  struct Corruption {
    const char* what;
    void (*apply)(SaveSlot&);
  };
  const Corruption corruptions[] = {
      {"hero 2", [](SaveSlot& s) { SetWord(s, offsetof(GameBlock, hero), 2); }},
      {"hero -1", [](SaveSlot& s) { SetWord(s, offsetof(GameBlock, hero), -1); }},
      {"level -1", [](SaveSlot& s) { SetWord(s, offsetof(GameBlock, level), -1); }},
      {"level 100", [](SaveSlot& s) { SetWord(s, offsetof(GameBlock, level), 100); }},
      {"start 100", [](SaveSlot& s) { SetWord(s, offsetof(GameBlock, levelToStart), 100); }},
      {"start huge", [](SaveSlot& s) { SetWord(s, offsetof(GameBlock, levelToStart), 1 << 30); }},
      {"name without terminator",
       [](SaveSlot& s) { std::memset(s.game + offsetof(GameBlock, playerName), 'N', 16); }},
      {"used flag 2", [](SaveSlot& s) { s.used = 2; }},
  };
  PlayAGame();
  for (const Corruption& c : corruptions) {
    // Each round clears the slots and stores slots 1 and 4; slot 1 is left intact to show that
    // only the bad slot is dropped.
    ClearSaveSlots();
    ASSERT_TRUE(StoreGame(1));
    ASSERT_TRUE(StoreGame(4));
    c.apply(SaveSlots.slots[4]);
    ASSERT_TRUE(SaveSaveSlots());
    Restart();
    EXPECT_TRUE(SlotUsed(1)) << c.what;
    EXPECT_FALSE(SlotUsed(4)) << c.what;
    // The rejected slot is cleared to 160 zero bytes, not just marked unused.
    EXPECT_EQ(BytesOf(SaveSlots.slots[4]), Bytes(160, 0)) << c.what;
    EXPECT_FALSE(RestoreGame(4)) << c.what;
  }
  // The edges of the ranges are playable.
  game_.hero = 0;
  game_.level = 99;
  game_.levelToStart = 0;
  std::memset(game_.playerName, 'N', 15);
  game_.playerName[15] = 0;
  ASSERT_TRUE(StoreGame(4));
  Restart();
  EXPECT_TRUE(SlotUsed(4));
}

TEST_F(SaveSlotsTest, AnEmptySlotsLeftoverBytesAreKept) {
  // Slot 7 is unused, so its bytes are never checked on load and come back as they were.
  SaveSlots.slots[7].game[5] = 0x42;  // not used, so never read: written back as it was
  ASSERT_TRUE(SaveSaveSlots());
  Restart();
  EXPECT_EQ(SaveSlots.slots[7].game[5], 0x42);
}

}  // namespace
