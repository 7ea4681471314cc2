#include "cave/cave_set_checks.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <utility>

namespace {

// Dirt, empty space and the six steel pieces: the plain stuff every cave is made of.
bool IsPlain(char c) { return c == ' ' || c == '!' || (c >= '*' && c <= '/'); }

std::string Label(const CaveSource& cave) {
  return "cave " + std::to_string(cave.row) + " (" + cave.name + ")";
}

// The route as one character per tick-taking or choosing step, so runs compare directly.
std::string FlatRoute(const std::string& notation) {
  std::vector<SolutionStep> steps;
  std::string error;
  if (!ParseSolution(notation, steps, error)) return {};
  static const char kWalks[] = "?LRUD", kActs[] = "?lrud", kItems[] = "NBHK";
  std::string flat;
  for (const SolutionStep& step : steps) {
    switch (step.kind) {
      case SolutionStep::Walk: flat += kWalks[std::clamp(step.value, 0, 4)]; break;
      case SolutionStep::Act: flat += kActs[std::clamp(step.value, 0, 4)]; break;
      case SolutionStep::Wait: flat += '.'; break;
      case SolutionStep::Select: flat += kItems[std::clamp(step.value, 0, 3)]; break;
    }
  }
  return flat;
}

// The map turned `turns` quarters to the right, mirrored left to right first when asked.
std::vector<std::string> Transform(const std::vector<std::string>& map, int turns, bool mirror) {
  std::vector<std::string> out = map;
  if (mirror) {
    for (std::string& row : out) std::reverse(row.begin(), row.end());
  }
  for (int t = 0; t < turns; ++t) {
    std::vector<std::string> turned(out.empty() ? 0 : out[0].size(), std::string(out.size(), ' '));
    for (size_t y = 0; y < out.size(); ++y) {
      for (size_t x = 0; x < out[y].size() && x < turned.size(); ++x) turned[x][out.size() - 1 - y] = out[y][x];
    }
    out = std::move(turned);
  }
  return out;
}

// The name reduced to its letters and digits in lower case, without a leading "the".
std::string NameKey(const std::string& name) {
  std::string key;
  for (unsigned char c : name) {
    if (std::isalnum(c)) key += static_cast<char>(std::tolower(c));
  }
  bool leadingThe = name.size() > 4 && (name.compare(0, 4, "The ") == 0 || name.compare(0, 4, "the ") == 0);
  return leadingThe ? key.substr(3) : key;
}

}  // namespace

void FindSharedPieces(const std::vector<CaveSource>& caves, std::vector<std::string>& faults) {
  // Each worked piece, written out row by row, with the first cave and place it was seen.
  struct Seen { size_t cave; int x, y; };
  std::map<std::string, Seen> first;
  std::set<std::pair<size_t, size_t>> reported;
  for (size_t c = 0; c < caves.size(); ++c) {
    const std::vector<std::string>& map = caves[c].map;
    int width = caves[c].Width(), height = caves[c].Height();
    for (int y = 0; y + kPieceSide <= height; ++y) {
      for (int x = 0; x + kPieceSide <= width; ++x) {
        std::string piece;
        int worked = 0;
        for (int dy = 0; dy < kPieceSide; ++dy) {
          if (static_cast<int>(map[y + dy].size()) < x + kPieceSide) break;
          piece.append(map[y + dy], x, kPieceSide);
        }
        if (piece.size() != size_t(kPieceSide * kPieceSide)) continue;
        for (char cell : piece) worked += IsPlain(cell) ? 0 : 1;
        if (worked <= kPieceWorkedCells) continue;
        auto [it, fresh] = first.emplace(piece, Seen{c, x, y});
        if (fresh || it->second.cave == c) continue;
        if (!reported.insert({it->second.cave, c}).second) continue;
        const Seen& s = it->second;
        faults.push_back(Label(caves[c]) + " at column " + std::to_string(x) + ", row " +
                         std::to_string(y) + " repeats a 7 x 7 piece of " + Label(caves[s.cave]) +
                         " at column " + std::to_string(s.x) + ", row " + std::to_string(s.y));
      }
    }
  }
}

void FindSharedRouteRuns(const std::vector<CaveSource>& caves, std::vector<std::string>& faults) {
  // Each run of the routes, with the first cave whose route holds it.
  std::map<std::string, size_t> first;
  std::set<std::pair<size_t, size_t>> reported;
  for (size_t c = 0; c < caves.size(); ++c) {
    std::set<std::string> own;
    for (const std::string* notation : {&caves[c].solution, &caves[c].allDiamonds}) {
      std::string flat = FlatRoute(*notation);
      for (size_t i = 0; i + kSharedRouteRun <= flat.size(); ++i) {
        std::string run = flat.substr(i, kSharedRouteRun);
        // Waiting is no move a route could borrow: many caves wait out a fuse or a growth.
        if (run.find_first_not_of('.') != std::string::npos) own.insert(run);
      }
    }
    for (const std::string& run : own) {
      auto [it, fresh] = first.emplace(run, c);
      if (fresh || !reported.insert({it->second, c}).second) continue;
      faults.push_back(Label(caves[c]) + " repeats the moves \"" + run + "\" of " + Label(caves[it->second]));
    }
  }
}

void FindTurnedMaps(const std::vector<CaveSource>& caves, int first, int last, int otherFirst,
                    int otherLast, std::vector<std::string>& faults) {
  for (const CaveSource& cave : caves) {
    if (cave.row < first || cave.row > last) continue;
    for (const CaveSource& other : caves) {
      if (other.row < otherFirst || other.row > otherLast || &other == &cave) continue;
      bool same = false;
      for (int turns = 0; turns < 4 && !same; ++turns) {
        for (bool mirror : {false, true}) same = same || Transform(other.map, turns, mirror) == cave.map;
      }
      if (same) faults.push_back(Label(cave) + " is the map of " + Label(other) + " turned or mirrored");
    }
  }
}

void FindRepeatedNames(const std::vector<CaveSource>& caves, std::vector<std::string>& faults) {
  std::map<std::string, size_t> first;
  for (size_t c = 0; c < caves.size(); ++c) {
    auto [it, fresh] = first.emplace(NameKey(caves[c].name), c);
    if (!fresh) faults.push_back(Label(caves[c]) + " has the name of " + Label(caves[it->second]));
  }
}
