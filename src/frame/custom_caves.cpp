#include "frame/custom_caves.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "cave/cave_edit.h"
#include "cave/cave_replay.h"
#include "cave/cave_source.h"
#include "data/file_places.h"
#include "data/level_table.h"
#include "frame/cave_set_folder.h"
#include "screens/game_world.h"

namespace {

constexpr int kRandomSeeds = 5;  // a random cave's solution must win under each of these

std::vector<CaveSource> customCaves;
std::string setName;
std::string earlierSetName;  // the folder an earlier version named after the text
// The table text of the custom caves; the spliced rows point into it for the whole run.
std::unique_ptr<char[]> customText;
uint32_t customTextSize = 0;

// A full table of tiny filler caves with the custom caves at their rows, so that a row's place in
// the table is its number.
std::string TableWithCustomRows() {
  std::vector<CaveSource> rows;
  for (int row = 0; row < kLevelTableRows; ++row) rows.push_back(NewCave(row, 5, 3));
  for (const CaveSource& cave : customCaves) rows[cave.row] = cave;
  return WriteLevelTable(rows);
}

bool ParseInto(const std::string& text, std::unique_ptr<char[]>& buffer, uint32_t& size) {
  size = static_cast<uint32_t>(text.size());
  buffer.reset(new char[text.size() + 1]);
  std::memcpy(buffer.get(), text.data(), text.size() + 1);
  return ParseLevelTable(buffer.get(), size);
}

// Plays each given solution through the cave rules. Runs in a child process, since a replay
// drives the whole game state that the real start then expects fresh.
bool SolutionsWin() {
  std::fflush(nullptr);
  pid_t child = fork();
  if (child < 0) return true;  // no process to spare: the caves are still playable
  if (child == 0) {
    std::unique_ptr<char[]> buffer;
    uint32_t size = 0;
    bool ok = ParseInto(TableWithCustomRows(), buffer, size);
    for (const CaveSource& cave : customCaves) {
      for (const std::string* route : {&cave.solution, &cave.allDiamonds}) {
        if (route->empty()) continue;
        const char* which = route == &cave.solution ? "solve" : "all";
        for (int seed = 1; seed <= (cave.IsRandom() ? kRandomSeeds : 1); ++seed) {
          ReplayResult r = ReplaySolution(World, cave.row, *route, static_cast<unsigned>(seed));
          bool cleared = route != &cave.allDiamonds || r.diamondsCollected >= cave.diamondsTotal;
          if (r.won && cleared) continue;
          std::fprintf(stderr, "%s:%d (cave %d): the '%s' route does not win: %s\n", cave.file.c_str(),
                       cave.line, cave.row, which,
                       r.won ? "it leaves diamonds behind" : r.failure.c_str());
          ok = false;
          break;
        }
      }
    }
    std::fflush(nullptr);
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool LoadCustomCaves(const char* path) {
  std::vector<std::string> faults;
  std::string text, error;
  if (!ReadCaveFileText(path, text, error)) {
    std::fprintf(stderr, "delvers: %s\n", error.c_str());
    return false;
  }
  const std::string name = std::filesystem::path(path).filename().string();
  ReadCaveText(text, name, customCaves, faults);
  if (customCaves.empty() && faults.empty()) faults.push_back(name + ": holds no cave");
  std::vector<int> seen(kLevelTableRows, 0);
  for (const CaveSource& cave : customCaves) {
    CheckCave(cave, faults, false);
    if (cave.row >= 0 && cave.row < kLevelTableRows && seen[cave.row]++ > 0) {
      faults.push_back(cave.file + ":" + std::to_string(cave.line) + " (cave " + std::to_string(cave.row) +
                       "): row given twice");
    }
  }
  for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
  if (!faults.empty() || !SolutionsWin()) {
    customCaves.clear();
    return false;
  }
  setName = CaveSetFolderName(path);
  earlierSetName = ContentNamedFolder(path, text);
  return true;
}

void SpliceCustomCaves() {
  if (customCaves.empty()) return;
  static LevelInfo builtIn[kMaxLevelRows];
  const int builtInRows = LevelRowCount;
  std::memcpy(builtIn, LevelTable, sizeof builtIn);
  if (ParseInto(TableWithCustomRows(), customText, customTextSize)) {
    for (const CaveSource& cave : customCaves) {
      if (cave.row < builtInRows) builtIn[cave.row] = LevelTable[cave.row];
    }
  }
  std::memcpy(LevelTable, builtIn, sizeof builtIn);
  LevelRowCount = builtInRows;
}

const std::string& CustomCaveSetName() { return setName; }

void AdoptEarlierCaveSetFolder() {
  if (!setName.empty()) AdoptContentNamedFolder(BaseDataDir(), earlierSetName, setName);
}

void ForgetMarksOfChangedCustomCaves() {
  if (!setName.empty()) ForgetMarksOfChangedCaves(customCaves);
}

void UseEditedCave(const CaveSource& cave) {
  // The table as parsed from the pack, kept from the first test on: a row spliced for an earlier
  // test points into text that the next splice frees.
  static LevelInfo parsed[kMaxLevelRows];
  static int parsedRows = -1;
  if (parsedRows < 0) {
    std::memcpy(parsed, LevelTable, sizeof parsed);
    parsedRows = LevelRowCount;
  }
  std::memcpy(LevelTable, parsed, sizeof parsed);
  LevelRowCount = parsedRows;
  customCaves = {cave};
  SpliceCustomCaves();
}
