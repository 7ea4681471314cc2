#include "store/high_scores.h"

#include <cstring>

#include "cave/game_state.h"
#include "store/settings.h"
#include "store/stored_block.h"

HighScoreTable HighScores;

namespace {

// "Player1" to "Player8", the rest of the field zero.
void SetDefaultName(HighScoreEntry& entry, int position) {
  std::memset(entry.name, 0, sizeof(entry.name));
  std::memcpy(entry.name, "Player", 6);
  entry.name[6] = static_cast<char>('1' + position);
}

void SetDefaultEntry(HighScoreEntry& entry, int position) {
  SetDefaultName(entry, position);
  entry.score = 100 - 10 * position;
  entry.gameId = 0;
}

bool NameTerminated(const char* name, size_t size) { return std::memchr(name, 0, size) != nullptr; }

// Copies at most 10 characters and the terminator; the bytes after it keep what they held.
void CopyName(char* field, const char* name) {
  int length = 0;
  while (length < kHighScoreNameLength && name[length] != 0) {
    field[length] = name[length];
    ++length;
  }
  field[length] = 0;
}

bool ScoresUsable(const HighScoreTable& table) {
  for (int i = 0; i < kHighScoreCount; ++i) {
    if (table.entries[i].score < 0) return false;
    if (i > 0 && table.entries[i].score > table.entries[i - 1].score) return false;
  }
  return true;
}

}  // namespace

void ResetHighScores() {
  for (int i = 0; i < kHighScoreCount; ++i) SetDefaultEntry(HighScores.entries[i], i);
}

bool LoadHighScores() {
  HighScoreTable loaded;
  if (!LoadStoredBlock(kHighScoresFile, reinterpret_cast<uint8_t*>(&loaded), sizeof(loaded))) {
    return false;
  }
  // A checksum only proves the file is as written, not that a hand-made file makes sense.
  if (!ScoresUsable(loaded)) return false;
  for (int i = 0; i < kHighScoreCount; ++i) {
    HighScoreEntry& entry = loaded.entries[i];
    if (!NameTerminated(entry.name, sizeof(entry.name))) SetDefaultName(entry, i);
  }
  HighScores = loaded;
  return true;
}

bool SaveHighScores() {
  const uint8_t* block = reinterpret_cast<const uint8_t*>(&HighScores);
  return SaveStoredBlock(kHighScoresFile, block, sizeof(HighScores));
}

bool SubmitScore(const Campaign& game) {
  const int32_t score = game.score;
  const uint32_t gameId = static_cast<uint32_t>(game.gameId);
  HighScoreEntry* entries = HighScores.entries;

  int position = 0;
  while (position < kHighScoreCount && entries[position].gameId != gameId) ++position;

  if (position < kHighScoreCount) {
    // The game already has an entry: raise it, passing entries with an equal score.
    if (entries[position].score > score) return false;
    entries[position].score = score;
    entries[position].gameId = gameId;
    CopyName(entries[position].name, game.playerName);
    while (position > 0 && entries[position - 1].score <= score) {
      const HighScoreEntry above = entries[position - 1];
      entries[position - 1] = entries[position];
      entries[position] = above;
      --position;
    }
  } else {
    // A new entry goes above every entry it equals; the last one drops out.
    position = 0;
    while (position < kHighScoreCount && entries[position].score > score) ++position;
    if (position == kHighScoreCount) return false;
    for (int i = kHighScoreCount - 1; i > position; --i) entries[i] = entries[i - 1];
    entries[position].score = score;
    entries[position].gameId = gameId;
    CopyName(entries[position].name, game.playerName);
  }
  SaveAllStores();
  return true;
}
