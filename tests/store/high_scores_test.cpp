/*
 * Tests the eight-entry high-score table kept in the global HighScores and in highscores.pdb. The
 * fixture's Submit fills the shared game_ block and hands it to SubmitScore, whose result the
 * tests read as "the table changed and was written"; ExpectTable then checks every position. The
 * cases cover the default table, placing a score among equal ones, raising a game's own entry
 * instead of adding a second, refusing and not writing on no change, checks made when the file is
 * loaded, and how GameIdOf packs a date and time into one word.
 */
#include "store/high_scores.h"

#include <ctime>

#include "store/stored_block.h"
#include "store_fixture.h"

namespace {

// One expected table position: the name is compared as a C string and the score exactly.
struct Row {
  const char* name;
  int32_t score;
};

class HighScoresTest : public StoreTest {
 protected:
  // The name buffer is cleared, and at most its size minus one bytes are copied, so the name
  // always ends in a terminator and its unused tail is zero.
  bool Submit(uint32_t gameId, const char* name, int32_t score) {
    game_.gameId = static_cast<int32_t>(gameId);
    std::memset(game_.playerName, 0, sizeof(game_.playerName));
    std::strncpy(game_.playerName, name, sizeof(game_.playerName) - 1);
    game_.score = score;
    return SubmitScore(game_);
  }

  // The expected list must have exactly kHighScoreCount rows, or the loop below would read past
  // it.
  void ExpectTable(const std::vector<Row>& rows) {
    ASSERT_EQ(rows.size(), size_t{kHighScoreCount});
    for (int i = 0; i < kHighScoreCount; ++i) {
      EXPECT_STREQ(HighScores.entries[i].name, rows[i].name) << "position " << i;
      EXPECT_EQ(HighScores.entries[i].score, rows[i].score) << "position " << i;
    }
  }
};

// The table when no file exists or the stored one is refused: scores fall by 10, from 100 down to
// 30.
const std::vector<Row> kDefaults = {{"Player1", 100}, {"Player2", 90}, {"Player3", 80},
                                    {"Player4", 70},  {"Player5", 60}, {"Player6", 50},
                                    {"Player7", 40},  {"Player8", 30}};

TEST_F(HighScoresTest, WithoutAFileTheTableIsTheDefaults) {
  LoadAllStores();
  ExpectTable(kDefaults);
  for (const HighScoreEntry& entry : HighScores.entries) EXPECT_EQ(entry.gameId, 0u);
}

// 30 equals the last entry's score, so the new entry takes position 7 and Player8 drops out; the
// change is written to the file.
TEST_F(HighScoresTest, ANewScoreEqualToTheLastTakesItsPlace) {
  EXPECT_TRUE(Submit(1, "ANNA", 30));
  ExpectTable({{"Player1", 100}, {"Player2", 90}, {"Player3", 80}, {"Player4", 70},
               {"Player5", 60}, {"Player6", 50}, {"Player7", 40}, {"ANNA", 30}});
  EXPECT_EQ(HighScores.entries[7].gameId, 1u);
  EXPECT_TRUE(Exists("highscores.pdb"));
}

// 29 is below the lowest score, so SubmitScore returns false and no file is created.
TEST_F(HighScoresTest, AScoreBelowTheTableChangesNothing) {
  EXPECT_FALSE(Submit(1, "ANNA", 29));
  ExpectTable(kDefaults);
  EXPECT_FALSE(Exists("highscores.pdb"));
}

// Game 7 first enters at position 3 with 75, which pushes Player8 out. Resubmitting it with 95
// moves that same entry up to position 1; Player7 stays last, which shows that no second entry was
// added.
TEST_F(HighScoresTest, TheSameGameIsRaisedNotAddedTwice) {
  EXPECT_TRUE(Submit(7, "BEA", 75));
  ExpectTable({{"Player1", 100}, {"Player2", 90}, {"Player3", 80}, {"BEA", 75},
               {"Player4", 70}, {"Player5", 60}, {"Player6", 50}, {"Player7", 40}});
  EXPECT_TRUE(Submit(7, "BEA", 95));
  ExpectTable({{"Player1", 100}, {"BEA", 95}, {"Player2", 90}, {"Player3", 80},
               {"Player4", 70}, {"Player5", 60}, {"Player6", 50}, {"Player7", 40}});
}

// The file is removed after the first save so that its absence later shows the refused lower score
// wrote nothing.
TEST_F(HighScoresTest, ALowerScoreOfTheSameGameIsRefused) {
  ASSERT_TRUE(Submit(7, "BEA", 75));
  std::filesystem::remove(PathOf("highscores.pdb"));
  EXPECT_FALSE(Submit(7, "BEA", 74));
  EXPECT_EQ(HighScores.entries[3].score, 75);
  EXPECT_FALSE(Exists("highscores.pdb"));
}

TEST_F(HighScoresTest, TheSameScoreAgainIsWrittenAndPassesEqualEntries) {
  ASSERT_TRUE(Submit(7, "BEA", 60));  // a new equal score goes above Player5
  ExpectTable({{"Player1", 100}, {"Player2", 90}, {"Player3", 80}, {"Player4", 70},
               {"BEA", 60}, {"Player5", 60}, {"Player6", 50}, {"Player7", 40}});
  // 70 ties Player4 and goes above it; Player7 at 40 drops out.
  ASSERT_TRUE(Submit(8, "CY", 70));
  ExpectTable({{"Player1", 100}, {"Player2", 90}, {"Player3", 80}, {"CY", 70},
               {"Player4", 70}, {"BEA", 60}, {"Player5", 60}, {"Player6", 50}});
  // Removing the file shows that the resubmission below really saves.
  std::filesystem::remove(PathOf("highscores.pdb"));
  // game_ 7 resubmitted with 70, under its new name: it passes both entries of 70.
  EXPECT_TRUE(Submit(7, "BEATA", 70));
  ExpectTable({{"Player1", 100}, {"Player2", 90}, {"Player3", 80}, {"BEATA", 70},
               {"CY", 70}, {"Player4", 70}, {"Player5", 60}, {"Player6", 50}});
  EXPECT_TRUE(Exists("highscores.pdb"));
}

// A score equal to the top entry goes above it, in the same way as at the bottom of the table.
TEST_F(HighScoresTest, ANewTopScoreEqualToTheTopGoesFirst) {
  EXPECT_TRUE(Submit(3, "DAN", 100));
  EXPECT_STREQ(HighScores.entries[0].name, "DAN");
  EXPECT_STREQ(HighScores.entries[1].name, "Player1");
}

// The 15-letter name is cut to 10 characters when it is stored.
TEST_F(HighScoresTest, NamesAreCutToTenCharactersAndKeepTheOlderTail) {
  ASSERT_TRUE(Submit(3, "ABCDEFGHIJKLMNO", 200));
  EXPECT_STREQ(HighScores.entries[0].name, "ABCDEFGHIJ");
  // The shorter name overwrites only its own bytes and a terminator, so byte 3 keeps the 'D' of
  // the older name.
  ASSERT_TRUE(Submit(3, "XY", 210));
  EXPECT_STREQ(HighScores.entries[0].name, "XY");
  EXPECT_EQ(HighScores.entries[0].name[3], 'D');  // not significant, but kept as it was
}

// BytesOf compares the whole table byte by byte after it is reloaded from the file, so stored
// names, scores and game ids all come back unchanged.
TEST_F(HighScoresTest, TheTableSurvivesARestart) {
  ASSERT_TRUE(Submit(5, "EVE", 85));
  const Bytes before = BytesOf(HighScores);
  LoadAllStores();
  EXPECT_EQ(BytesOf(HighScores), before);
}

// Filling all kHighScoreNameSize bytes with 'Z' leaves no terminator. On load only that name is
// replaced, by the default name of its position; the score and the game id are kept.
TEST_F(HighScoresTest, AStoredNameWithoutTerminatorGetsItsDefaultName) {
  std::memset(HighScores.entries[2].name, 'Z', kHighScoreNameSize);
  HighScores.entries[2].gameId = 99;
  ASSERT_TRUE(SaveHighScores());
  LoadAllStores();
  EXPECT_STREQ(HighScores.entries[2].name, "Player3");
  EXPECT_EQ(HighScores.entries[2].score, 80);
  EXPECT_EQ(HighScores.entries[2].gameId, 99u);
}

// In the first round the score 1000 at position 5 breaks the falling order; in the second the last
// score is negative. Either fault makes the loader drop the whole stored table, so even the
// renamed first entry reverts to the defaults.
TEST_F(HighScoresTest, AStoredTableOutOfOrderOrNegativeIsNotUsed) {
  const auto corrupt = [](HighScoreTable& table, int which) {
    if (which == 0) table.entries[5].score = 1000;
    if (which == 1) table.entries[7].score = -1;
  };
  for (int which = 0; which < 2; ++which) {
    // Each round starts from the defaults, so only one fault is in the file at a time.
    ResetHighScores();
    std::strcpy(HighScores.entries[0].name, "KEPT?");
    corrupt(HighScores, which);
    ASSERT_TRUE(SaveHighScores());
    LoadAllStores();
    ExpectTable(kDefaults);
  }
}

TEST_F(HighScoresTest, GameIdPacksTheDateAndTime) {
  // Fields from the top bit down: the year in 7 bits (here 106, the year minus 1920), the month in
  // 4, the day in 5, the hour from bit 10, the minute's low 5 bits and the second divided by 2.
  const uint32_t expected = (106u << 25) | (12u << 21) | (16u << 16) | (7u << 10) | (19u << 5) | 4u;
  EXPECT_EQ(GameIdOf(2026, 12, 16, 7, 19, 8), expected);
  // Only the low 5 bits of the minute and the second / 2 count.
  EXPECT_EQ(GameIdOf(2026, 12, 16, 7, 51, 9), expected);
  EXPECT_NE(GameIdOf(2026, 12, 16, 7, 20, 8), expected);
  EXPECT_NE(GameIdOf(2026, 12, 17, 7, 19, 8), expected);
  // 128 years later the year field is 234, and only its low 7 bits, 106, are kept.
  EXPECT_EQ(GameIdOf(2154, 12, 16, 7, 19, 8), expected);  // 128 years on: the year wraps
  // The mask drops the year bits. Minute 59 keeps 59 & 31 = 27, and second 59 gives 29.
  EXPECT_EQ(GameIdOf(2026, 1, 31, 23, 59, 59) & 0x01FFFFFFu,
            (1u << 21) | (31u << 16) | (23u << 10) | (27u << 5) | 29u);
}

// The clock is read just before and just after MakeGameId. Because a second can pass between the
// reads, either value is accepted.
TEST_F(HighScoresTest, MakeGameIdUsesTheLocalTime) {
  const auto idNow = [] {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return GameIdOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                    local.tm_min, local.tm_sec);
  };
  const uint32_t before = idNow();
  const uint32_t made = MakeGameId();
  const uint32_t after = idNow();
  EXPECT_TRUE(made == before || made == after);
}

// Minutes 3 and 35 differ by 32, so they share their low 5 bits, and seconds 20 and 21 both halve
// to 10. The two games therefore get one identifier, and GUS's 66 raises and renames FAY's entry,
// which lands at position 4 between 70 and 60.
TEST_F(HighScoresTest, TwoGamesWithTheSameIdentifierShareOneEntry) {
  const uint32_t id = GameIdOf(2026, 5, 1, 10, 3, 20);
  ASSERT_EQ(GameIdOf(2026, 5, 1, 10, 35, 21), id);
  EXPECT_TRUE(Submit(id, "FAY", 65));
  EXPECT_TRUE(Submit(GameIdOf(2026, 5, 1, 10, 35, 21), "GUS", 66));
  int entries = 0;
  for (const HighScoreEntry& entry : HighScores.entries) entries += entry.gameId == id;
  EXPECT_EQ(entries, 1);
  EXPECT_STREQ(HighScores.entries[4].name, "GUS");
}

}  // namespace
