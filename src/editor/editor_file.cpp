// Opening the edited cave from its file and saving it back: the file's other caves are read and
// written again with the one reader and writer, and the file is replaced atomically.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "editor/editor.h"
#include "store/file_replace.h"

namespace {

constexpr int kNewCaveRow = 20;  // where a new file's cave goes: the first cave of a new game
constexpr int kNewCaveWidth = 12, kNewCaveHeight = 10;

// The rows the file's caves hold, as last read or written: the settings page warns of a taken row.
void RememberFileRows(const std::vector<CaveSource>& caves) {
  Editor.fileRows.clear();
  for (const CaveSource& cave : caves) Editor.fileRows.push_back(cave.row);
}

}  // namespace

bool CaveAsFileGives(const CaveSource& cave, CaveSource& out) {
  std::vector<CaveSource> read;
  std::vector<std::string> errors;
  ReadCaveText(WriteCaveSource(cave), std::filesystem::path(Editor.path).filename().string(), read, errors);
  if (read.size() != 1 || !errors.empty()) return false;
  out = read[0];
  return true;
}

bool OpenEditedCave(const char* path, int row, std::string& error) {
  Editor.path = path;
  std::vector<CaveSource> caves;
  std::vector<std::string> errors;
  std::error_code exists;
  if (std::filesystem::exists(path, exists)) {
    if (!ReadCaveFile(path, caves, errors) || !errors.empty()) {
      error = errors.empty() ? std::string(path) + ": cannot be read" : errors.front();
      return false;
    }
  }
  RememberFileRows(caves);
  auto found = std::find_if(caves.begin(), caves.end(),
                            [row](const CaveSource& cave) { return row < 0 || cave.row == row; });
  if (found != caves.end()) {
    Editor.edit.cave = *found;
    Editor.savedRow = found->row;
  } else {
    Editor.edit.cave = NewCave(row < 0 ? kNewCaveRow : row, kNewCaveWidth, kNewCaveHeight);
    Editor.savedRow = -1;
  }
  return true;
}

bool SaveEditedCave(bool anyway) {
  CaveSource& cave = Editor.edit.cave;
  // The file as it is now: another program may have changed its other caves meanwhile.
  std::vector<CaveSource> caves;
  std::vector<std::string> errors;
  std::error_code exists;
  if (std::filesystem::exists(Editor.path, exists)) ReadCaveFile(Editor.path, caves, errors);
  // Faults point at the cave's line in the file as the player sees it now; a cave new to the
  // file at the line it will be written on.
  int line = 0;
  for (const CaveSource& other : caves) {
    if (other.row == Editor.savedRow) line = other.line;
  }
  caves.erase(std::remove_if(caves.begin(), caves.end(),
                             [&](const CaveSource& other) {
                               return other.row == Editor.savedRow || other.row == cave.row;
                             }),
              caves.end());
  caves.push_back(cave);
  // Rows are unique now: the edited cave replaced any other of its row.
  std::sort(caves.begin(), caves.end(), [](const CaveSource& a, const CaveSource& b) { return a.row < b.row; });
  std::string text;
  for (const CaveSource& each : caves) {
    if (!text.empty()) text += '\n';
    if (each.row == cave.row && line == 0) line = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    text += WriteCaveSource(each);
  }

  std::vector<std::string> faults;
  CaveSource written;
  if (CaveAsFileGives(cave, written)) {
    written.line = line;
    CheckCave(written, faults, false);
  } else {
    faults.push_back("the cave does not read back as it was written");
  }
  if (!faults.empty() && !anyway) {
    Editor.lines = faults;
    return false;
  }
  if (!ReplaceFileContents(Editor.path.c_str(), reinterpret_cast<const uint8_t*>(text.data()), text.size())) {
    Editor.status = std::string("Could not write the file: ") + std::strerror(errno);
    return false;
  }
  RememberFileRows(caves);
  Editor.savedRow = cave.row;
  Editor.edit.changed = false;
  Editor.status = "Saved.";
  return true;
}
