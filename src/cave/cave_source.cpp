/*
 * Reads cave descriptions from text files into CaveSource records, checks each cave and the full
 * table, and writes caves back as the game's level table or as keyed source text. ReadCaveSources
 * takes a folder's .txt files in name order, and ReadCaveFile loads each one through
 * ReadCaveFileText. ReadCaveText parses the keyed lines and calls Finish at each 'end' to fill
 * unset values. CheckTable runs CheckCave on every cave, then looks for doubled or missing rows.
 * ParseSolution expands route notation into single steps.
 */
#include "cave_source.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "cave/element_names.h"
#include "cave/elements.h"
#include "data/regular_file.h"

namespace {

constexpr int kCaveCellLimit = 4096;
constexpr int kMaxNameLength = 16;
constexpr int kHintLineChars = 23;   // a hint page line holds 23 characters
constexpr int kHintMaxPages = 3;     // 15 lines a page
constexpr int kHintLinesPerPage = 15;

// Map cells hold an element's code plus 32, so code 0 is a space and code 10 is '*'. CheckMap
// undoes this by subtracting 32.
char CharOf(int element) { return static_cast<char>(element + 32); }

std::string At(const CaveSource& cave) {
  return cave.file + ":" + std::to_string(cave.line) + " (cave " + std::to_string(cave.row) + "): ";
}

// The whole text must be a decimal number. "12x" stops strtol at 'x' and fails, and empty text
// fails before the call. The bound keeps the long within int, and value is untouched on failure.
bool ParseInt(const std::string& text, int& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  if (*end != 0 || v < -1000000 || v > 1000000) return false;
  value = static_cast<int>(v);
  return true;
}

// A negative extra value or tile set counts as unset. Extra becomes twice the diamond value (value
// 5 gives 10), and the tile set comes from the row. Unless a total was given, it is the count of
// Diamond, PassWallDiamond and ChangeWallBoulder cells.
void Finish(CaveSource& cave) {
  // The page breaks a line only at a space, so the text ends in one: its last words then wrap
  // like all the others.
  if (!cave.hint.empty() && cave.hint.back() != ' ') cave.hint += ' ';
  if (cave.extraDiamondValue < 0) cave.extraDiamondValue = 2 * cave.diamondValue;
  if (cave.tileSet < 0) cave.tileSet = DefaultTileSet(cave.row);
  if (!cave.totalGiven) {
    cave.diamondsTotal = cave.Count(CharOf(Diamond)) + cave.Count(CharOf(PassWallDiamond)) +
                         cave.Count(CharOf(ChangeWallBoulder));
  }
}

// Width in pixels of the name as the map draws it (font 0: 7 a letter, some letters wider).
int DrawnNameWidth(const std::string& name) {
  int width = 0;
  // The c != 0 test is needed because strchr finds the terminator when asked for '\0'. "Mom" is 9
  // + 7 + 9 = 25 pixels.
  for (char c : name) width += 7 + (std::strchr("dmwOM", c) != nullptr && c != 0 ? 2 : 0);
  return width;
}

// The hint page's layout: lines break only at a space reached when the line is full, at the
// last space before it. Gives the number of lines and the longest line.
void LayOutHint(const std::string& hint, int& lines, int& longest) {
  // A line holds 24 counted characters, its trailing space included. lineChars counts the open
  // line, and spaceLen counts what lies before its last space. A space that arrives once the line
  // is full closes the line at that earlier space, and the carried word plus one space start the
  // next line. With three ten-letter words, each followed by a space, the third space finds 32
  // characters, closes a line of 21 and carries 11.
  constexpr int kCharsPerLine = kHintLineChars + 1;
  lines = 0;
  longest = 0;
  int lineChars = 0, spaceLen = 0;
  for (char c : hint) {
    if (c != ' ') {
      ++lineChars;
    } else if (lineChars < kCharsPerLine) {
      spaceLen = lineChars;
      ++lineChars;
    } else {
      ++lines;
      longest = std::max(longest, spaceLen);
      lineChars -= spaceLen;
      spaceLen = lineChars - 1;
    }
  }
  // A word longer than a line is never split, so it shows up as a longest line above 24.
  if (lineChars > 0) {
    ++lines;
    longest = std::max(longest, lineChars);
  }
}

void CheckHint(const CaveSource& cave, std::vector<std::string>& errors) {
  const std::string& hint = cave.hint;
  if (hint.empty()) errors.push_back(At(cave) + "no hint");
  std::istringstream words(hint);
  std::string word;
  while (words >> word) {
    if (static_cast<int>(word.size()) > kHintLineChars) {
      errors.push_back(At(cave) + "hint word too long for a line: " + word);
    }
  }
  for (size_t i = 0; i < hint.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(hint[i]);
    if (c < 32 || c > 126) errors.push_back(At(cave) + "hint holds a character the font lacks");
    if (c != '%') continue;
    // A picture of an element: '%' and its number, which must end before a blank or a mark.
    size_t j = i + 1;
    while (j < hint.size() && std::isdigit(static_cast<unsigned char>(hint[j]))) ++j;
    // Digits after '%' give the picture code, so "%12 " passes. A '%' with no digit gives -1, and
    // one whose digits reach the end of the text also fails.
    int code = j > i + 1 ? std::atoi(hint.substr(i + 1, j - i - 1).c_str()) : -1;
    if (code < 0 || code > 44 || j >= hint.size()) {
      errors.push_back(At(cave) + "'%' in the hint must name an element picture 0 to 44");
    }
  }
  int lines = 0, longest = 0;
  LayOutHint(hint, lines, longest);
  // At most 45 lines fit on three pages of 15.
  if (lines > kHintMaxPages * kHintLinesPerPage) errors.push_back(At(cave) + "hint longer than three pages");
  if (longest > kHintLineChars + 1) errors.push_back(At(cave) + "a hint line runs past the page");
}

void CheckMap(const CaveSource& cave, std::vector<std::string>& errors) {
  int w = cave.Width(), h = cave.Height();
  if (w < 3 || h < 3) {
    errors.push_back(At(cave) + "map smaller than 3 x 3");
    return;
  }
  // Width times one more than the height must stay within kCaveCellLimit: 64 by 63 fits exactly
  // (64 x 64 = 4096), but 64 by 64 does not. A cave with a TurnLever must also fit with width and
  // height swapped.
  if (w * (h + 1) > kCaveCellLimit) errors.push_back(At(cave) + "map too large for the cave layers");
  if (cave.Count(CharOf(TurnLever)) > 0 && h * (w + 1) > kCaveCellLimit) {
    errors.push_back(At(cave) + "map too large for the layers once turned");
  }
  // The first bad cell and the first gap in the border are reported; a damaged map would
  // otherwise give a line for every cell.
  bool badCellTold = false, borderTold = false;
  // A row of another width ends the check at once, so the hero start and exit counts are then
  // skipped.
  for (int y = 0; y < h; ++y) {
    if (static_cast<int>(cave.map[y].size()) != w) {
      errors.push_back(At(cave) + "map row " + std::to_string(y) + " has another width");
      return;
    }
    for (int x = 0; x < w; ++x) {
      int code = static_cast<unsigned char>(cave.map[y][x]) - 32;
      bool badCell = code < 0 || code >= kElementCount || code == Hero || code == Explosion || code == ExitOpen;
      if (badCell && !badCellTold) {
        errors.push_back(At(cave) + "map cell " + std::to_string(x) + "," + std::to_string(y) +
                         " is no element a level may hold");
        badCellTold = true;
      }
      bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      if (border && !(code >= SteelWall1 && code <= SteelWall6) && !borderTold) {
        errors.push_back(At(cave) + "border cell " + std::to_string(x) + "," + std::to_string(y) +
                         " is not steel wall");
        borderTold = true;
      }
    }
  }
  if (cave.Count(CharOf(HeroStart)) != 1) errors.push_back(At(cave) + "needs exactly one hero start");
  if (cave.Count(CharOf(ExitClosed)) != 1) errors.push_back(At(cave) + "needs exactly one exit");
}

constexpr const char* kClaimKey = "needs:";

// `;`, blanks, then the claim key.
bool IsClaimLine(const std::string& line) {
  // "; needs: Boulder" and ";\tneeds:" both match; a line without the leading ';' does not.
  if (line.empty() || line[0] != ';') return false;
  size_t at = line.find_first_not_of(" \t", 1);
  return at != std::string::npos && line.compare(at, std::strlen(kClaimKey), kClaimKey) == 0;
}

template <typename Fault>
void ReadClaims(const std::string& line, CaveSource& cave, const Fault& fault) {
  // Words after "needs:" are looked up as element names. An unknown name is reported, and a
  // repeated one is dropped, so each code appears once in first-seen order.
  std::istringstream words(line.substr(line.find(kClaimKey) + std::strlen(kClaimKey)));
  std::string word;
  while (words >> word) {
    const int code = ElementCodeNamed(word);
    if (code < 0) fault("needs: no element is called '" + word + "'");
    else if (std::find(cave.needs.begin(), cave.needs.end(), code) == cave.needs.end()) cave.needs.push_back(code);
  }
}

// By row; a row given twice keeps the order it was written in.
bool ByRow(const CaveSource& a, const CaveSource& b) {
  // std::sort is not stable, so ties on row are broken by file and then by line to keep the
  // written order.
  if (a.row != b.row) return a.row < b.row;
  if (a.file != b.file) return a.file < b.file;
  return a.line < b.line;
}

}  // namespace

// Rows 0 to 19 give set 2, rows 20 to 59 give 5, rows 60 to 79 give 2, rows 80 to 99 give 3, and
// rows 100 to 119 give 4. A negative row also gives 2.
int DefaultTileSet(int row) {
  if (row >= 20 && row < 60) return 5;
  if (row < 20) return 2;
  return 2 + (row - 60) / 20;  // worlds 2 to 4: sets 2, 3, 4
}

int CaveSource::Count(char c) const {
  int n = 0;
  for (const std::string& row : map) n += static_cast<int>(std::count(row.begin(), row.end(), c));
  return n;
}

bool CaveSource::IsRandom() const {
  return Count(CharOf(WanderCreature)) + Count(CharOf(GrowthDiamond)) + Count(CharOf(GrowthDeadly)) > 0;
}

void ReadCaveText(const std::string& text, const std::string& name, std::vector<CaveSource>& caves,
                  std::vector<std::string>& errors) {
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  // The cave being read is the last one of `caves` while this is set: an index, since the
  // vector may grow.
  bool reading = false;
  bool inMap = false;
  // Only the caves this call appends are sorted at the end, so caves from earlier files keep their
  // place.
  size_t firstOfFile = caves.size();
  auto fault = [&](const std::string& what) { errors.push_back(name + ":" + std::to_string(lineNumber) + ": " + what); };
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    CaveSource* cave = reading ? &caves.back() : nullptr;
    // Inside a map every line is a row until one of these ends it: a blank line, a ';' line, a
    // line starting "solve" or "all", or "end". That line then falls through and is read as an
    // ordinary line.
    if (cave != nullptr && inMap) {
      if (line.empty() || line[0] == ';' || line.rfind("solve", 0) == 0 || line.rfind("all", 0) == 0 ||
          line == "end") {
        inMap = false;
      } else {
        cave->map.push_back(line);
        continue;
      }
    }
    // Claim lines must be caught before ';' lines are skipped, because they start with ';' too.
    // Outside a cave they pass as comments.
    if (cave != nullptr && IsClaimLine(line)) {
      ReadClaims(line, *cave, fault);
      continue;
    }
    if (line.empty() || line[0] == ';') continue;
    // The key is everything before the first space. A line with no space has an empty value, which
    // ParseInt rejects for number keys.
    size_t space = line.find(' ');
    std::string key = line.substr(0, space);
    std::string value = space == std::string::npos ? "" : line.substr(space + 1);
    if (key == "cave") {
      // The open cave is reported and kept as read, without Finish, and a new record starts.
      if (reading) fault("the cave before lacks its 'end'");
      caves.emplace_back();
      caves.back().file = name;
      caves.back().line = lineNumber;
      if (!ParseInt(value, caves.back().row)) fault("bad cave number");
      reading = true;
      continue;
    }
    if (cave == nullptr) {
      fault("text before the first cave");
      continue;
    }
    int* number = nullptr;
    if (key == "name") cave->name = value;
    else if (key == "hint") cave->hint += (cave->hint.empty() ? "" : " ") + value;
    else if (key == "map") inMap = true;
    else if (key == "solve") cave->solution += (cave->solution.empty() ? "" : " ") + value;
    else if (key == "all") cave->allDiamonds += (cave->allDiamonds.empty() ? "" : " ") + value;
    else if (key == "end") { Finish(*cave); reading = false; }
    else if (key == "time") number = &cave->timeLimit;
    else if (key == "needed") number = &cave->diamondsNeeded;
    else if (key == "value") number = &cave->diamondValue;
    else if (key == "extra") number = &cave->extraDiamondValue;
    else if (key == "bonus") number = &cave->timeBonus;
    else if (key == "effect") number = &cave->effectTime;
    else if (key == "total") { number = &cave->diamondsTotal; cave->totalGiven = true; }
    else if (key == "tiles") number = &cave->tileSet;
    else fault("unknown line '" + key + "'");
    // A failed number leaves the field as it was; 'total' still marks the total as given.
    if (number != nullptr && !ParseInt(value, *number)) fault("bad number for " + key);
  }
  // A file that ends inside a cave reports it, but still finishes and keeps the cave.
  if (reading) {
    errors.push_back(name + ": the last cave lacks its 'end'");
    Finish(caves.back());
  }
  std::sort(caves.begin() + static_cast<std::ptrdiff_t>(firstOfFile), caves.end(), ByRow);
}

bool ReadCaveFileText(const std::string& path, std::string& text, std::string& error) {
  // Opened only as a regular file: a FIFO in its place must not hang the game.
  FILE* file = OpenRegularFile(path.c_str());
  if (file == nullptr) {
    error = path + ": cannot be read";
    return false;
  }
  text.clear();
  char chunk[4096];
  // Reading stops once the text passes kMaxCaveFileBytes, so at most one 4096-byte chunk beyond
  // the limit is held before the size error.
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0 && text.size() <= kMaxCaveFileBytes;) {
    text.append(chunk, got);
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) error = path + ": cannot be read";
  else if (text.size() > kMaxCaveFileBytes) error = path + ": larger than a cave file can be";
  // Success means error is empty, so callers must pass an empty string in.
  return error.empty();
}

bool ReadCaveFile(const std::string& path, std::vector<CaveSource>& caves, std::vector<std::string>& errors) {
  std::string text, error;
  if (!ReadCaveFileText(path, text, error)) {
    errors.push_back(error);
    return false;
  }
  ReadCaveText(text, std::filesystem::path(path).filename().string(), caves, errors);
  return true;
}

std::vector<CaveSource> ReadCaveSources(const std::string& folder, std::vector<std::string>& errors) {
  std::vector<CaveSource> caves;
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // An unreadable folder sets ec and gives no entries; the message below reports it.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  if (ec) errors.push_back("cannot read the level folder " + folder);
  // Files are read in sorted path order, so the caves and the errors come out in the same order
  // whatever order the folder lists them in.
  std::sort(files.begin(), files.end());
  for (const auto& path : files) ReadCaveFile(path.string(), caves, errors);
  std::sort(caves.begin(), caves.end(), ByRow);
  return caves;
}

void CheckCave(const CaveSource& cave, std::vector<std::string>& errors, bool needSolution) {
  if (cave.row < 0 || cave.row >= kLevelTableRows) errors.push_back(At(cave) + "row outside 0 to 119");
  int length = static_cast<int>(cave.name.size());
  if (length == 0 || length > kMaxNameLength) errors.push_back(At(cave) + "name empty or too long");
  // Each d, m, w, O or M draws 2 pixels wider, so the 8 spare pixels allow at most four of them.
  // "Mammoth" has three and passes.
  if (DrawnNameWidth(cave.name) > 7 * length + 8) errors.push_back(At(cave) + "name wider than its map label");
  for (char c : cave.name) {
    if (c < 32 || c > 126) errors.push_back(At(cave) + "name holds a character the font lacks");
  }
  CheckHint(cave, errors);
  CheckMap(cave, errors);
  if (cave.timeLimit < 10) errors.push_back(At(cave) + "time below 10 seconds");
  if (cave.diamondValue < 1) errors.push_back(At(cave) + "a diamond must be worth something");
  if (cave.diamondsNeeded < 0) errors.push_back(At(cave) + "needed missing");
  if (cave.diamondsNeeded > cave.diamondsTotal) errors.push_back(At(cave) + "needs more diamonds than it holds");
  // Finish counts only diamonds placed on the map, so a cave holding any of these four elements
  // must state its total.
  bool makesDiamonds = cave.Count(CharOf(LeftCreature)) + cave.Count(CharOf(GrowthDiamond)) +
                       cave.Count(CharOf(ChangeWall)) + cave.Count(CharOf(ChangeWallBoulder)) > 0;
  if (makesDiamonds && !cave.totalGiven) {
    errors.push_back(At(cave) + "the cave makes diamonds: give its total");
  }
  bool heroWorld = cave.row >= 20 && cave.row < 60;
  if (heroWorld ? cave.tileSet != 5 : (cave.tileSet < 0 || cave.tileSet > 4)) {
    errors.push_back(At(cave) + "wrong tile set for its world");
  }
  std::vector<SolutionStep> steps;
  std::string error;
  // ParseSolution accepts empty text as no steps, so an empty route is reported only when
  // needSolution is set. The steps vector can be reused because each call clears it.
  if (needSolution && cave.solution.empty()) errors.push_back(At(cave) + "no solution");
  if (!ParseSolution(cave.solution, steps, error)) errors.push_back(At(cave) + "solution: " + error);
  if (!ParseSolution(cave.allDiamonds, steps, error)) errors.push_back(At(cave) + "all: " + error);
}

void CheckTable(const std::vector<CaveSource>& caves, std::vector<std::string>& errors) {
  std::vector<int> seen(kLevelTableRows, 0);
  for (const CaveSource& cave : caves) {
    CheckCave(cave, errors);
    // Rows outside the table are left to CheckCave; every cave after the first on a row is
    // reported.
    if (cave.row >= 0 && cave.row < kLevelTableRows && seen[cave.row]++ > 0) {
      errors.push_back(At(cave) + "row given twice");
    }
  }
  for (int row = 0; row < kLevelTableRows; ++row) {
    if (seen[row] == 0) errors.push_back("cave " + std::to_string(row) + " is missing");
  }
}

std::string WriteLevelTable(const std::vector<CaveSource>& caves) {
  // Lines end in CRLF. The first line holds the cave count; then each cave gives eleven
  // comma-separated numbers, its name, its hint (with Finish's trailing space) and its map rows.
  std::string text = std::to_string(caves.size()) + "\r\n";
  for (const CaveSource& c : caves) {
    // width, height, reserved, extra value, needed, value, time bonus, time, effect, total, tiles
    const int numbers[] = {c.Width(), c.Height(), 0, c.extraDiamondValue, c.diamondsNeeded,
                           c.diamondValue, c.timeBonus, c.timeLimit, c.effectTime,
                           c.diamondsTotal, c.tileSet};
    for (size_t i = 0; i < std::size(numbers); ++i) {
      text += std::to_string(numbers[i]);
      text += i + 1 < std::size(numbers) ? "," : "\r\n";
    }
    text += c.name + "\r\n" + c.hint + "\r\n";
    for (const std::string& row : c.map) text += row + "\r\n";
  }
  return text;
}

namespace {

constexpr size_t kSourceLineChars = 96;  // hint and route lines are wrapped before this

// `key text`, wrapped at spaces over as many `key ...` lines as it takes.
void AppendWrapped(std::string& out, const char* key, const std::string& text) {
  // Each piece ends at the last space at or before 96 characters on; a stretch with no such space
  // is cut at 96. Spaces at the break are skipped, and empty text writes no line at all.
  size_t at = 0;
  while (at < text.size()) {
    size_t end = std::min(text.size(), at + kSourceLineChars);
    if (end < text.size()) {
      size_t space = text.rfind(' ', end);
      if (space != std::string::npos && space > at) end = space;
    }
    out += std::string(key) + " " + text.substr(at, end - at) + "\n";
    at = end;
    while (at < text.size() && text[at] == ' ') ++at;
  }
}

void AppendNumber(std::string& out, const char* key, int value) {
  out += std::string(key) + " " + std::to_string(value) + "\n";
}

}  // namespace

std::string WriteCaveSource(const CaveSource& cave) {
  std::string out = "cave " + std::to_string(cave.row) + "\n";
  out += "name " + cave.name + "\n";
  // Trailing spaces are dropped because Finish adds one when the cave is read back.
  std::string hint = cave.hint;
  while (!hint.empty() && hint.back() == ' ') hint.pop_back();
  AppendWrapped(out, "hint", hint);
  AppendNumber(out, "time", cave.timeLimit);
  AppendNumber(out, "needed", cave.diamondsNeeded);
  AppendNumber(out, "value", cave.diamondValue);
  // Each value is written only when it differs from its usual value: 2 x value for extra, 10 for
  // bonus, 8 for effect, and the row's default tile set.
  if (cave.extraDiamondValue != 2 * cave.diamondValue) AppendNumber(out, "extra", cave.extraDiamondValue);
  if (cave.timeBonus != 10) AppendNumber(out, "bonus", cave.timeBonus);
  if (cave.effectTime != 8) AppendNumber(out, "effect", cave.effectTime);
  if (cave.totalGiven) AppendNumber(out, "total", cave.diamondsTotal);
  if (cave.tileSet != DefaultTileSet(cave.row)) AppendNumber(out, "tiles", cave.tileSet);
  if (!cave.needs.empty()) {
    out += "; needs:";
    for (int code : cave.needs) out += std::string(" ") + ElementCodeName(code);
    out += "\n";
  }
  out += "map\n";
  for (const std::string& row : cave.map) out += row + "\n";
  AppendWrapped(out, "solve", cave.solution);
  AppendWrapped(out, "all", cave.allDiamonds);
  out += "end\n";
  return out;
}

bool ParseSolution(const std::string& text, std::vector<SolutionStep>& steps, std::string& error) {
  steps.clear();
  // Each letter is one step and may carry a decimal repeat count. "R3" gives three right walks,
  // while "R0" or plain "R" gives one; blanks between steps are skipped.
  for (size_t i = 0; i < text.size();) {
    char c = text[i++];
    if (c == ' ' || c == '\t') continue;
    SolutionStep step{SolutionStep::Wait, 0};
    switch (c) {
      case 'L': step = {SolutionStep::Walk, DirLeft}; break;
      case 'R': step = {SolutionStep::Walk, DirRight}; break;
      case 'U': step = {SolutionStep::Walk, DirUp}; break;
      case 'D': step = {SolutionStep::Walk, DirDown}; break;
      case 'l': step = {SolutionStep::Act, DirLeft}; break;
      case 'r': step = {SolutionStep::Act, DirRight}; break;
      case 'u': step = {SolutionStep::Act, DirUp}; break;
      case 'd': step = {SolutionStep::Act, DirDown}; break;
      case '.': step = {SolutionStep::Wait, 0}; break;
      case 'N': step = {SolutionStep::Select, 0}; break;
      case 'B': step = {SolutionStep::Select, 1}; break;
      case 'H': step = {SolutionStep::Select, 2}; break;
      case 'K': step = {SolutionStep::Select, 3}; break;
      default:
        error = std::string("unknown move '") + c + "'";
        return false;
    }
    int repeat = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      repeat = repeat * 10 + (text[i++] - '0');
      if (repeat > 10000) {
        error = "repeat count too large";
        return false;
      }
    }
    if (repeat == 0) repeat = 1;
    // The cap applies to the running total; after any failure, steps keeps what was added before
    // it.
    if (steps.size() + static_cast<size_t>(repeat) > kMaxSolutionSteps) {
      error = "route longer than any clock allows";
      return false;
    }
    for (int k = 0; k < repeat; ++k) steps.push_back(step);
  }
  return true;
}
