// The table of the 8 best results, best first. A running game owns at most one entry: when it is
// submitted again its own entry is raised instead of a second one being added.
#pragma once

#include <cstdint>

struct Campaign;

constexpr int kHighScoreCount = 8;
constexpr int kHighScoreNameSize = 12;
constexpr int kHighScoreNameLength = 10;  // characters kept of a player name

struct HighScoreEntry {
  char name[kHighScoreNameSize];  // NUL-terminated; bytes after the terminator do not matter
  int32_t score;
  uint32_t gameId;  // the game that made the entry; 0 in the defaults
};
static_assert(sizeof(HighScoreEntry) == 20);

// Stored exactly so as the block of highscores.pdb.
struct HighScoreTable {
  HighScoreEntry entries[kHighScoreCount];
};
static_assert(sizeof(HighScoreTable) == 160);

extern HighScoreTable HighScores;

// Player1 100, Player2 90, ... Player8 30.
void ResetHighScores();
// Replaces the table from highscores.pdb when that holds a valid table; otherwise the table in
// memory stays. A stored name without its terminator gets its position's default name; a table
// out of order or with a negative score is not used at all.
bool LoadHighScores();
// Writes highscores.pdb; the game calls it only through SaveAllStores.
bool SaveHighScores();
// Offers a game (its gameId, playerName and score) to the table. True when the table changed;
// all three stored files have then been saved.
bool SubmitScore(const Campaign& game);

// The identifier of a game started now, from the local date and time.
uint32_t MakeGameId();
// The same from a given moment: year, month 1 to 12, day, hour, minute, second. Bits from the
// top: year (low 7 bits), month, day, hour, minute (low 5 bits), second / 2.
uint32_t GameIdOf(int year, int month, int day, int hour, int minute, int second);
