// levelplay: plays the stored solutions of the caves headless, for level authors.
//   levelplay [--levels DIR] [--row N] [--seed S] [--show T] [--trace] [--script FILE]
//   levelplay [--levels DIR] --check-set
//   levelplay [--levels DIR] --write-traces DIR
//   levelplay [--levels DIR] --row N --solve [--without ELEMENT]... [--seconds S] [--cpu] [--seed S]
//             [--width W] [--shortest]
//   levelplay [--levels DIR] [--row N] --check-needs [--seconds S] [--seed S]
// Without --row every cave is played: its solution and its all-diamonds solution, each under
// five seeds from S on when the cave is random. --show T
// prints the cave at tick T, --trace after every tick; a failed cave is printed where it ended.
// --script FILE (with --row) writes the solution as commands for the game's headless --script
// driver: append it to commands that open the cave (the first line must run on the cave
// screen's first frame), and it plays the cave in the real game, with a screenshot now and then.
// --check-set lists what caves share: worked 7 x 7 map pieces, runs of route moves, and (for
// Juniper's world against Tobin's) whole maps turned or mirrored. --write-traces DIR writes the
// golden trace of every cave (DIR/caveNNN.txt) that the tests compare replays with; after a
// deliberate change of the rules, regenerate them into tests/reference/traces in a commit of its own.
// --solve searches for a winning route (exit 0 when found, 1 when not, 2 on bad input); the hero
// never touches an element given with --without (a name as in the code, any case, or a code);
// --shortest keeps searching for a shorter win until the seconds are up; --cpu counts the seconds
// as the processor time the search takes (for measuring on a machine others keep busy). The beam
// widens from 40 states fourfold a pass up to --width W (65536): given the seed and W, a search that
// has the time gives the same answer. --check-needs tries to win each cave without each element its
// `; needs:` lines claim, and lists every win it finds.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cave/cave_replay.h"
#include "cave/cave_set_checks.h"
#include "cave/cave_source.h"
#include "cave/element_names.h"
#include "data/level_table.h"
#include "solve.h"

namespace {

const char* KeyName(int direction) {
  switch (direction) {
    case 1: return "left";
    case 2: return "right";
    case 3: return "up";
    default: return "down";
  }
}

// The solution as headless commands: one 200 ms frame per tick, each move a key press.
int WriteScript(const CaveSource& cave, int index, const char* path) {
  FILE* out = std::fopen(path, "w");
  if (out == nullptr) return 1;
  std::fprintf(out, "# cave %d, %s: its solution, one 200 ms frame per tick\nframe 200\n", cave.row,
               cave.name.c_str());
  int tick = 0;
  CaveWorld world{};
  ReplayResult r = ReplaySolution(world, index, cave.solution, 1, nullptr,
                                  [&](const SolutionStep& step, int frames, int presses) {
    for (int i = 0; i < presses; ++i) std::fprintf(out, "press select\n");
    if (step.kind == SolutionStep::Walk) std::fprintf(out, "press %s\n", KeyName(step.value));
    if (step.kind == SolutionStep::Act) {
      std::fprintf(out, "key down action\npress %s\nkey up action\n", KeyName(step.value));
    }
    if (frames > 0) std::fprintf(out, "frames %d\n", frames);
    int before = tick;
    tick += frames;
    if (before / 25 != tick / 25) std::fprintf(out, "shot cave%d-%03d.png\n", cave.row, tick);
  });
  std::fprintf(out, "frames 2\nshot cave%d-won.png\n", cave.row);
  std::fclose(out);
  std::printf("cave %d: %s in %d ticks, script written to %s\n", cave.row, r.won ? "won" : "NOT won",
              r.ticks, path);
  return r.won ? 0 : 1;
}

int WriteTraces(const std::vector<CaveSource>& rows, const char* folder) {
  for (size_t index = 0; index < rows.size(); ++index) {
    char path[4096];
    std::snprintf(path, sizeof path, "%s/cave%03d.txt", folder, rows[index].row);
    FILE* out = std::fopen(path, "w");
    if (out == nullptr) {
      std::fprintf(stderr, "levelplay: cannot write %s\n", path);
      return 1;
    }
    std::string trace = CaveTrace(rows[index], static_cast<int>(index));
    std::fwrite(trace.data(), 1, trace.size(), out);
    std::fclose(out);
  }
  std::printf("%zu traces written to %s\n", rows.size(), folder);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = "assets/levels";
  int onlyRow = -1, showTick = -1;
  unsigned seed = 1;
  bool trace = false, checkSet = false, solve = false, checkNeeds = false;
  Forbidden forbidden;
  SolverLimits limits;
  const char* scriptPath = nullptr;
  const char* traceDir = nullptr;
  for (int i = 1; i < argc; ++i) {
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    if (std::strcmp(argv[i], "--levels") == 0) folder = value, ++i;
    else if (std::strcmp(argv[i], "--row") == 0) onlyRow = std::atoi(value), ++i;
    else if (std::strcmp(argv[i], "--seed") == 0) seed = static_cast<unsigned>(std::atoi(value)), ++i;
    else if (std::strcmp(argv[i], "--show") == 0) showTick = std::atoi(value), ++i;
    else if (std::strcmp(argv[i], "--trace") == 0) trace = true;
    else if (std::strcmp(argv[i], "--check-set") == 0) checkSet = true;
    else if (std::strcmp(argv[i], "--write-traces") == 0) traceDir = value, ++i;
    else if (std::strcmp(argv[i], "--script") == 0) scriptPath = value, ++i;
    else if (std::strcmp(argv[i], "--solve") == 0) solve = true;
    else if (std::strcmp(argv[i], "--check-needs") == 0) checkNeeds = true;
    else if (std::strcmp(argv[i], "--shortest") == 0) limits.shortest = true;
    else if (std::strcmp(argv[i], "--cpu") == 0) limits.processorTime = true;
    else if (std::strcmp(argv[i], "--width") == 0 && std::atoi(value) >= limits.firstWidth) {
      limits.lastWidth = std::atoi(value);
      ++i;
    }
    else if (std::strcmp(argv[i], "--seconds") == 0 && std::atof(value) > 0) limits.seconds = std::atof(value), ++i;
    else if (std::strcmp(argv[i], "--without") == 0 && ElementCodeNamed(value) >= 0) {
      forbidden.element[ElementCodeNamed(value)] = true;
      ++i;
    } else {
      std::fprintf(stderr, "levelplay: unknown option or bad value '%s %s'\n", argv[i], value);
      return 2;
    }
  }
  if (solve && onlyRow < 0) {
    std::fprintf(stderr, "levelplay: --solve needs the --row of a cave\n");
    return 2;
  }
  limits.seed = seed;

  std::vector<std::string> errors;
  std::vector<CaveSource> caves = ReadCaveSources(folder, errors);
  for (const CaveSource& cave : caves) CheckCave(cave, errors);
  if (checkSet) {
    FindSharedPieces(caves, errors);
    FindSharedRouteRuns(caves, errors);
    FindTurnedMaps(caves, 40, 59, 20, 39, errors);
  }
  for (const std::string& e : errors) std::printf("%s\n", e.c_str());
  if (checkSet) return errors.empty() ? 0 : 1;

  // The table the game would read, with every row at its place (missing rows left empty).
  std::vector<CaveSource> rows;
  for (const CaveSource& cave : caves) {
    if (cave.row >= 0 && cave.row < kLevelTableRows && cave.Width() > 0) rows.push_back(cave);
  }
  std::string text = WriteLevelTable(rows);
  std::unique_ptr<char[]> buffer(new char[text.size() + 1]);
  std::memcpy(buffer.get(), text.data(), text.size() + 1);
  if (!ParseLevelTable(buffer.get(), static_cast<uint32_t>(text.size()))) {
    std::printf("the level table does not parse\n");
    return 1;
  }

  if (scriptPath != nullptr) {
    for (size_t index = 0; index < rows.size(); ++index) {
      if (rows[index].row == onlyRow) return WriteScript(rows[index], static_cast<int>(index), scriptPath);
    }
    std::fprintf(stderr, "levelplay: --script needs the --row of a cave\n");
    return 2;
  }

  if (traceDir != nullptr) return WriteTraces(rows, traceDir);
  if (checkNeeds) return CheckNeeds(rows, onlyRow, limits);
  if (solve) {
    for (size_t index = 0; index < rows.size(); ++index) {
      if (rows[index].row == onlyRow) return SolveRow(rows[index], static_cast<int>(index), forbidden, limits);
    }
    std::fprintf(stderr, "levelplay: no cave has row %d\n", onlyRow);
    return 2;
  }

  int failures = 0;
  for (size_t index = 0; index < rows.size(); ++index) {
    const CaveSource& cave = rows[index];
    if (onlyRow >= 0 && cave.row != onlyRow) continue;
    // Both solutions (the all-diamonds one only when given), under five seeds when random.
    for (int which = 0; which < 2; ++which) {
      bool clearing = which == 1;
      if (clearing && cave.allDiamonds.empty()) continue;
      const std::string& moves = clearing ? cave.allDiamonds : cave.solution;
      int seeds = cave.IsRandom() ? 5 : 1;
      for (int s = 0; s < seeds; ++s) {
        unsigned runSeed = seed + static_cast<unsigned>(s);
        // The table holds the rows in order; a gap shifts them, so play by position.
        CaveWorld world{};
        ReplayResult r = ReplaySolution(world, static_cast<int>(index), moves, runSeed, [&](int tick) {
          if (trace || tick == showTick) std::printf("tick %d:\n%s", tick, CaveGridText(world).c_str());
        });
        bool fast = cave.timeLimit * 10 >= r.ticks * 3;  // 1.5 x the solution's seconds
        bool cleared = r.diamondsCollected >= cave.diamondsTotal;
        bool mustClear = clearing || cave.allDiamonds.empty();
        bool ok = r.won && fast && r.timeLeft > 0 && (!mustClear || cleared);
        std::printf("cave %3d %-16s %s %s seed %u ticks %4d (%3ds of %3d) diamonds %d/%d need %d%s\n",
                    cave.row, cave.name.c_str(), clearing ? "all " : "main", ok ? "won " : "FAIL",
                    runSeed, r.ticks, (r.ticks + 4) / 5, cave.timeLimit, r.diamondsCollected,
                    cave.diamondsTotal, cave.diamondsNeeded,
                    r.won && !fast ? "  (time limit too tight)" : "");
        if (!r.won) std::printf("  %s\n%s", r.failure.c_str(), CaveGridText(world).c_str());
        if (!ok) ++failures;
      }
    }
  }
  return failures == 0 && errors.empty() ? 0 : 1;
}
