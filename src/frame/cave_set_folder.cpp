#include "frame/cave_set_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include "screens/game_world.h"
#include "data/file_places.h"
#include "store/file_replace.h"
#include "store/save_slots.h"
#include "store/stored_block.h"

namespace {

namespace fs = std::filesystem;

// The caves of the set as they were last played, in the source format, beside the saves.
constexpr const char* kPlayedCavesFile = "caves_played.txt";

uint32_t HashOf(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}

std::string NameWithHash(const std::string& path, const std::string& hashed) {
  char hash[9];
  std::snprintf(hash, sizeof hash, "%08x", HashOf(hashed));
  return fs::path(path).stem().string() + "-" + hash;
}

// What decides how a cave plays: the map and the numbers, written the one way.
std::string PlayingParts(CaveSource cave) {
  cave.name.clear();
  cave.hint.clear();
  cave.solution.clear();
  cave.allDiamonds.clear();
  return WriteCaveSource(cave);
}

std::map<int, std::string> PlayingPartsByRow(const std::vector<CaveSource>& caves) {
  std::map<int, std::string> rows;
  for (const CaveSource& cave : caves) rows[cave.row] = PlayingParts(cave);
  return rows;
}

// Clears the marks of `rows` in every used slot; true when any mark went.
bool ClearMarks(const std::vector<int>& rows) {
  bool cleared = false;
  for (SaveSlot& slot : SaveSlots.slots) {
    if (!slot.used) continue;
    for (int row : rows) {
      for (uint8_t* marks : {slot.completed, slot.allDiamonds, slot.hintShown}) {
        if (!TestMark(marks, row)) continue;
        marks[row / 8] = static_cast<uint8_t>(marks[row / 8] & ~(1 << (row % 8)));
        cleared = true;
      }
    }
  }
  return cleared;
}

}  // namespace

std::string CaveSetFolderName(const std::string& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(path, error);
  if (error) absolute = path;
  return NameWithHash(path, absolute.lexically_normal().string());
}

std::string ContentNamedFolder(const std::string& path, const std::string& text) { return NameWithHash(path, text); }

void AdoptContentNamedFolder(const std::string& base, const std::string& oldName, const std::string& newName) {
  const fs::path caves = fs::path(base) / "caves";
  std::error_code error;
  if (fs::exists(caves / newName, error) || !fs::is_directory(caves / oldName, error)) return;
  fs::rename(caves / oldName, caves / newName, error);
  if (error) {
    std::fprintf(stderr, "delvers: could not rename %s to %s: %s\n", (caves / oldName).c_str(), newName.c_str(),
                 error.message().c_str());
  }
}

namespace {

// The rows whose cave plays differently in `now` than in `seen`: its map or one of its numbers
// changed, or the row came or went (a row not in the set plays the built-in cave). Names, hints
// and routes do not count.
std::vector<int> ChangedCaveRows(const std::vector<CaveSource>& seen, const std::vector<CaveSource>& now) {
  const std::map<int, std::string> before = PlayingPartsByRow(seen), after = PlayingPartsByRow(now);
  std::vector<int> rows;
  for (const auto& [row, parts] : before) {
    auto found = after.find(row);
    if (found == after.end() || found->second != parts) rows.push_back(row);
  }
  for (const auto& [row, parts] : after) {
    if (before.count(row) == 0) rows.push_back(row);
  }
  return rows;
}

}  // namespace

void ForgetMarksOfChangedCaves(const std::vector<CaveSource>& caves) {
  const std::string played = StoredFilePath(kPlayedCavesFile);
  std::vector<CaveSource> seen;
  std::vector<std::string> errors;
  std::error_code missing;
  // A first run, or a record that does not read: nothing to compare with.
  if (fs::exists(played, missing) && ReadCaveFile(played, seen, errors) && errors.empty()) {
    const std::vector<int> rows = ChangedCaveRows(seen, caves);
    ClearSaveSlots();
    // The record stays as it was until the saves lost the marks, so a failed write is tried again.
    if (!rows.empty() && LoadSaveSlots() && ClearMarks(rows) && !SaveSaveSlots()) return;
  }
  std::string text;
  for (const CaveSource& cave : caves) text += WriteCaveSource(cave) + "\n";
  if (!ReplaceFileContents(played.c_str(), reinterpret_cast<const uint8_t*>(text.data()), text.size())) {
    std::fprintf(stderr, "delvers: could not save %s: %s\n", played.c_str(), std::strerror(errno));
  }
}
