// The 120 caves of the built pack: the level table parses into rows that keep every rule, and
// every cave's stored solution wins it through the real cave rules (under five seeds when the
// cave is random), as does its all-diamonds solution with every diamond collected.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cave/cave.h"
#include "cave/cave_frame.h"
#include "cave/cave_replay.h"
#include "cave/cave_source.h"
#include "cave/elements.h"
#include "cave/hero.h"
#include "data/level_table.h"
#include "data/pack.h"
#include "screens/game_world.h"
#include "view/text.h"

namespace {

// Random caves are replayed under seeds 1 up to this count, so a stored route has to win under
// every one of those seeds, not just the first.
constexpr int kRandomSeeds = 5;

// The built pack's level table and the cave sources are loaded once for the whole suite in the
// static members below, and each test then parses its own copy of the table.
class BuiltCaves : public testing::Test {
 protected:
  // Points the program directory at the build directory just long enough to read the level table
  // out of the pack, then restores the saved directory for later suites. If the pack does not
  // open, text_ stays null and every SetUp fails on its first assertion. Source read errors go
  // into errors_ rather than an assertion, so one test can report each of them separately.
  static void SetUpTestSuite() {
    std::string saved = ProgramDir();
    // The pack is closed before the directory changes, so PackOpen below starts from a closed pack
    // and looks in the build directory.
    PackClose();
    SetProgramDir(DELVERS_BUILD_DIR);
    if (PackOpen()) {
      PackRead(kPackLevelTable, 0, text_, size_);
    }
    // Closed again before the saved directory is restored, so no pack opened from the build
    // directory is left open.
    PackClose();
    SetProgramDir(saved.c_str());
    // Heap-owned for the suite's lifetime and freed in TearDownTestSuite.
    sources_ = new std::vector<CaveSource>(ReadCaveSources(DELVERS_SOURCE_DIR "assets/levels", errors_));
  }
  static void TearDownTestSuite() {
    delete sources_;
    sources_ = nullptr;
    text_.reset();
  }

  // The extra byte after the size_ copied bytes gives the parser a terminating zero past the
  // table's last line.
  void SetUp() override {
    ASSERT_NE(text_, nullptr) << "the built pack holds no level table";
    // Parsed afresh for every test: the parse writes into the text, which is copied each time.
    copy_.reset(new char[size_ + 1]);
    std::memcpy(copy_.get(), text_.get(), size_);
    copy_[size_] = 0;
    // Once these pass, index i means the same cave in LevelTable and in sources_ in every test
    // below.
    ASSERT_TRUE(ParseLevelTable(copy_.get(), size_));
      ASSERT_EQ(LevelRowCount, kLevelTableRows);
    ASSERT_EQ(sources_->size(), size_t(kLevelTableRows));
  }
  // Clears the parsed table while copy_, the buffer it was parsed from, still exists; the fixture
  // frees copy_ only after TearDown.
  void TearDown() override { ParseLevelTable(nullptr, 0); }

  // Shared by all tests of the suite; set once in SetUpTestSuite and cleared in TearDownTestSuite.
  static std::unique_ptr<uint8_t[]> text_;
  static uint32_t size_;
  static std::vector<CaveSource>* sources_;
  static std::vector<std::string> errors_;
  std::unique_ptr<char[]> copy_;
};

std::unique_ptr<uint8_t[]> BuiltCaves::text_;
uint32_t BuiltCaves::size_ = 0;
std::vector<CaveSource>* BuiltCaves::sources_ = nullptr;
std::vector<std::string> BuiltCaves::errors_;

// Each stored map line is width cells plus a CR LF pair, hence the stride of width + 2; with width
// 40, cell (3, 2) is at 2 * 42 + 3 = 87.
char Cell(const LevelInfo& row, int x, int y) { return row.map[y * (row.width + 2) + x]; }

TEST_F(BuiltCaves, SourcesReadCleanAndKeepEveryRule) {
  // Copied so CheckTable adds to a local list, and each read or rule error becomes its own
  // failure.
  std::vector<std::string> errors = errors_;
  CheckTable(*sources_, errors);
  for (const std::string& e : errors) ADD_FAILURE() << e;
}

TEST_F(BuiltCaves, EveryRowIsAClosedPlayableCave) {
  for (int i = 0; i < LevelRowCount; ++i) {
    const LevelInfo& row = LevelTable[i];
    const CaveSource& source = (*sources_)[i];
    SCOPED_TRACE("row " + std::to_string(i) + " " + row.name);
    EXPECT_EQ(source.row, i);
    EXPECT_STREQ(row.name, source.name.c_str());
    ASSERT_EQ(row.width, source.Width());
    ASSERT_EQ(row.height, source.Height());
    // The map with one extra byte per line must fit 4096 bytes; a 40 by 22 cave needs 40 * 23 =
    // 920.
    EXPECT_LE(row.width * (row.height + 1), 4096);
    int starts = 0, exits = 0, diamonds = 0;
    for (int y = 0; y < row.height; ++y) {
      EXPECT_EQ(row.map[y * (row.width + 2) + row.width + 1], '\n') << "map line " << y << " ends in CR LF";
      for (int x = 0; x < row.width; ++x) {
        // The cell byte minus 32 is the element code, so a space maps to 0 and any byte below
        // space, or at 32 + kElementCount and above, fails.
        int code = Cell(row, x, y) - 32;
        ASSERT_TRUE(code >= 0 && code < kElementCount) << x << "," << y;
        // Every cell of the outer ring must fall in the SteelWall1 to SteelWall6 range.
        bool border = x == 0 || y == 0 || x == row.width - 1 || y == row.height - 1;
        if (border) {
          EXPECT_TRUE(code >= SteelWall1 && code <= SteelWall6) << "open border at " << x << "," << y;
        }
        starts += code == HeroStart;
        exits += code == ExitClosed;
        diamonds += code == Diamond;
      }
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_GE(row.diamondsNeeded, 1);
    EXPECT_LE(row.diamondsNeeded, row.diamondsTotal);
    // At least, not equal: the total may count diamonds that are not standing in the map at the
    // start.
    EXPECT_GE(row.diamondsTotal, diamonds);
    EXPECT_GT(row.timeLimit, 0);
    // Rows 20 to 59 must use tile set 5; every other row must use one of sets 0 to 4.
    if (i >= 20 && i < 60) {
      EXPECT_EQ(row.tileSet, 5) << "the heroes' own worlds use the hero's tiles";
    } else {
      EXPECT_TRUE(row.tileSet >= 0 && row.tileSet <= 4);
    }
    // The map keeps the name's label inside the screen.
    EXPECT_LE(SmallTextWidth(row.name), 240);
    EXPECT_GT(std::strlen(row.hint), 0u);
  }
}

TEST_F(BuiltCaves, EverySolutionWinsWithTimeToSpare) {
  for (int i = 0; i < LevelRowCount; ++i) {
    const CaveSource& source = (*sources_)[i];
    const int seeds = source.IsRandom() ? kRandomSeeds : 1;
    for (int seed = 1; seed <= seeds; ++seed) {
      SCOPED_TRACE("cave " + std::to_string(i) + " " + source.name + ", seed " + std::to_string(seed));
      ReplayResult r = ReplaySolution(World, i, source.solution, static_cast<unsigned>(seed));
      EXPECT_TRUE(r.won) << r.failure;
      EXPECT_GT(r.timeLeft, 0);
      // The clock leaves at least half as much again as the solution takes.
      EXPECT_GE(LevelTable[i].timeLimit * 10, r.ticks * 3) << r.ticks << " ticks";
    }
  }
}

TEST_F(BuiltCaves, EveryCaveCanBeClearedOfAllItsDiamonds) {
  for (int i = 0; i < LevelRowCount; ++i) {
    const CaveSource& source = (*sources_)[i];
    // A cave with no separate all-diamonds route must collect every diamond with its ordinary
    // solution.
    const std::string& moves = source.allDiamonds.empty() ? source.solution : source.allDiamonds;
    const int seeds = source.IsRandom() ? kRandomSeeds : 1;
    for (int seed = 1; seed <= seeds; ++seed) {
      SCOPED_TRACE("cave " + std::to_string(i) + " " + source.name + ", seed " + std::to_string(seed));
      ReplayResult r = ReplaySolution(World, i, moves, static_cast<unsigned>(seed));
      EXPECT_TRUE(r.won) << r.failure;
      EXPECT_GE(r.diamondsCollected, LevelTable[i].diamondsTotal);
    }
  }
}

// Every route replays tick for tick as its committed trace recorded it (regenerated on purpose
// with `levelplay --write-traces tests/reference/traces` after a deliberate change of the rules).
TEST_F(BuiltCaves, EveryRouteFollowsItsCommittedTrace) {
  for (int i = 0; i < LevelRowCount; ++i) {
    const CaveSource& source = (*sources_)[i];
    char path[64];
    // The trace file is named by the source's row in three digits, so row 7 reads cave007.txt.
    std::snprintf(path, sizeof path, "tests/reference/traces/cave%03d.txt", source.row);
    std::ifstream file(std::string(DELVERS_SOURCE_DIR) + path);
    ASSERT_TRUE(file) << path << " is missing";
    std::istringstream replayed(CaveTrace(source, i));
    std::string expected, actual;
    // Lines are compared in order and the first mismatch ends this cave, so one rule change
    // reports one line per cave rather than the whole rest of the trace.
    for (int line = 1; std::getline(file, expected); ++line) {
      std::getline(replayed, actual);
      if (expected != actual) {
        ADD_FAILURE() << path << " line " << line << ": expected \"" << expected << "\", replayed \"" << actual << "\"";
        break;
      }
    }
    // A replay with lines still left after the file ran out means the committed trace is shorter
    // than the replay.
    EXPECT_FALSE(std::getline(replayed, actual)) << path << " ends before the replay: \"" << actual << "\"";
  }
}

// One 200 ms frame of the playing screen on a world, ending at clockMs, with the hero's command.
TickEvents PlayingFrame(CaveWorld& world, uint32_t clockMs, int32_t command, uint32_t& idleSinceMs) {
  CaveFrameInput frame{};
  frame.tickDue = true;
  frame.tick.command = command;
  frame.tick.playing = true;
  // Counts the whole-second boundaries crossed in the 200 ms ending at clockMs: at 1000 it is 1 -
  // 0 = 1, at 1200 it is 1 - 1 = 0, so one frame in five passes a second.
  frame.tick.secondsPassed = static_cast<int32_t>(clockMs / 1000 - (clockMs - 200) / 1000);
  frame.tick.nowMs = clockMs;
  frame.turnSteps = 40;
  frame.playingScreen = true;
  frame.timeOutLoses = true;
  // Each world gets its own idle clock, so ticking the copy does not touch the original's.
  frame.idleSinceMs = &idleSinceMs;
  return RunCaveFrame(world, frame);
}

// What two worlds that should be the same are compared by, tick after tick.
std::string WorldSummary(const CaveWorld& w, const TickEvents& events) {
  // Whatever the two worlds could differ in goes into one string, so a single comparison catches
  // any divergence and prints both sides.
  char text[256];
  std::snprintf(text, sizeof text,
                "grid %08x score %d lives %d diamonds %d/%d time %d hero %d,%d pose %d turn %d items %d %d %d "
                "random %u sounds %d",
                CaveGridHash(w), w.score, w.lives, w.diamondsCollected, w.diamondsNeeded, w.timeLeft, w.heroX, w.heroY,
                w.heroPose, w.turnAngle, w.bombs, w.hammers, w.boots, w.random.state, events.soundCount);
  return text;
}

// A copy of the world is a snapshot: taken halfway along a cave's route and ticked on with the
// same commands as the original, it stays the same as the original tick after tick. The caves
// that draw random numbers are the ones where anything the two shared would show.
TEST_F(BuiltCaves, AWorldCopiedMidRouteTicksOnAsTheOriginal) {
  // Counts ticks compared after the copy was taken, across every cave checked.
  int compared = 0;
  for (int i = 0; i < LevelRowCount; ++i) {
    const CaveSource& source = (*sources_)[i];
    // Every random cave is checked, and of the others only rows 0, 10, 20 and so on.
    if (!source.IsRandom() && i % 10 != 0) continue;
    std::vector<SolutionStep> steps;
    std::string error;
    ASSERT_TRUE(ParseSolution(source.solution, steps, error)) << error;
    auto original = std::make_unique<CaveWorld>();
    std::unique_ptr<CaveWorld> copy;
    Campaign campaign{};
    StartCaveOfRow(*original, campaign, i, 1);
    uint32_t clockMs = 0, originalIdle = 0, copyIdle = 0;
    for (size_t s = 0; s < steps.size(); ++s) {
      // The copy is taken just before the middle step runs: with 41 steps, before step 20.
      if (s == steps.size() / 2) {
        copy = std::make_unique<CaveWorld>(*original);
        copyIdle = originalIdle;
      }
      const SolutionStep& step = steps[s];
      // A selection changes the item on both worlds without running a frame, so it takes no tick
      // and no clock time.
      if (step.kind == SolutionStep::Select) {
        original->selectedItem = step.value;
        if (copy) copy->selectedItem = step.value;
        continue;
      }
      // A walk sends its direction, an act sends its direction plus kActFlag, and any other step,
      // a wait, sends 0.
      const int32_t command = step.kind == SolutionStep::Walk  ? step.value
                              : step.kind == SolutionStep::Act ? step.value + kActFlag
                                                               : 0;
      clockMs += 200;
      const TickEvents originalEvents = PlayingFrame(*original, clockMs, command, originalIdle);
      // Until the copy exists only the original is ticked.
      if (!copy) continue;
      const TickEvents copyEvents = PlayingFrame(*copy, clockMs, command, copyIdle);
      // The assertion stops at the first tick where the worlds part, so later differences do not
      // flood the output.
      ASSERT_EQ(WorldSummary(*copy, copyEvents), WorldSummary(*original, originalEvents))
          << "row " << i << ", step " << s << " of " << steps.size();
      ++compared;
    }
  }
  // The check runs across enough ticks to be worth trusting; a run that compares barely any ticks
  // fails here.
  EXPECT_GT(compared, 1000) << "ticks compared after the copy";
}

TEST_F(BuiltCaves, TheReplayTellsALossAndAnUnfinishedRunFromAWin) {
  // A single wait on cave 0 neither wins nor loses, yet the replay still reports why it did not
  // win.
  ReplayResult idle = ReplaySolution(World, 0, ".", 1);
  EXPECT_FALSE(idle.won);
  EXPECT_FALSE(idle.lost);
  EXPECT_FALSE(idle.failure.empty());
  ReplayResult bad = ReplaySolution(World, 0, "X", 1);
  EXPECT_FALSE(bad.won);
  EXPECT_NE(bad.failure.find("unknown move"), std::string::npos);
  // The route uses an item the hero does not hold at the start of cave 0.
  ReplayResult noItem = ReplaySolution(World, 0, "B", 1);
  EXPECT_FALSE(noItem.won);
  EXPECT_NE(noItem.failure.find("does not hold"), std::string::npos);
}

}  // namespace

namespace {

// A small valid cave; each case below breaks one rule of it.
CaveSource GoodCave() {
  // A 6 by 3 cave: the hero start, a diamond, dirt and the exit in a row inside steel, which "R3"
  // walks right across to the exit.
  CaveSource cave;
  cave.row = 3;
  cave.file = "test";
  cave.name = "Small";
  cave.hint = "Collect the diamond %4 and leave. ";
  cave.timeLimit = 30;
  cave.diamondsNeeded = 1;
  cave.diamondValue = 5;
  cave.extraDiamondValue = 10;
  cave.diamondsTotal = 1;
  cave.tileSet = 2;
  cave.map = {"******", "*\"$!#*", "******"};
  cave.solution = "R3";
  return cave;
}

// One broken rule: a label for the failure message, a function that breaks a good cave, and a text
// that some reported error must contain.
struct BrokenCave {
  const char* fault;
  void (*breakIt)(CaveSource&);
  const char* message;
};

TEST(CaveSourceRules, EachBrokenRuleIsReported) {
  const BrokenCave cases[] = {
      {"open border", [](CaveSource& c) { c.map[1][0] = '!'; }, "not steel wall"},
      {"dirt in the border", [](CaveSource& c) { c.map[2][3] = '!'; }, "not steel wall"},
      {"two exits", [](CaveSource& c) { c.map[1][3] = '#'; }, "exactly one exit"},
      {"no hero", [](CaveSource& c) { c.map[1][1] = '!'; }, "exactly one hero start"},
      {"ragged map", [](CaveSource& c) { c.map[1] += "*"; }, "another width"},
      {"a hero in the map", [](CaveSource& c) { c.map[1][3] = 'I'; }, "no element a level may hold"},
      {"too large", [](CaveSource& c) { c.map.assign(64, std::string(64, '*')); }, "too large"},
      {"needs more than it holds", [](CaveSource& c) { c.diamondsNeeded = 2; }, "more diamonds"},
      {"butterfly without a total", [](CaveSource& c) { c.map[1][3] = '1'; }, "give its total"},
      {"own world, common tiles", [](CaveSource& c) { c.row = 25; }, "tile set"},
      {"long name", [](CaveSource& c) { c.name = "A Name Far Too Long For The Map"; }, "name"},
      {"wide letters", [](CaveSource& c) { c.name = "MMMMMwwwww"; }, "wider than its map label"},
      {"long word in the hint", [](CaveSource& c) { c.hint = "Antidisestablishmentarianism "; }, "too long"},
      {"picture past 44", [](CaveSource& c) { c.hint = "A wanderer %53 roams. "; }, "element picture"},
      {"no solution", [](CaveSource& c) { c.solution.clear(); }, "no solution"},
      {"unknown move", [](CaveSource& c) { c.solution = "R2 X"; }, "unknown move"},
      {"short clock", [](CaveSource& c) { c.timeLimit = 5; }, "time"},
  };
  std::vector<std::string> errors;
  // The good cave must report nothing first, so each case's error can only come from the one rule
  // its function broke.
  CheckCave(GoodCave(), errors);
  for (const std::string& e : errors) ADD_FAILURE() << "the good cave: " << e;
  for (const BrokenCave& c : cases) {
    CaveSource cave = GoodCave();
    c.breakIt(cave);
    errors.clear();
    CheckCave(cave, errors);
    bool found = false;
    // Matched by substring anywhere in any error, so other errors caused by the same change do not
    // matter.
    for (const std::string& e : errors) found = found || e.find(c.message) != std::string::npos;
    EXPECT_TRUE(found) << c.fault;
  }
}

// The text is the row count, then for each row a line of numbers, the name, the hint with its
// trailing blank kept, and every map line, each ending in CR LF.
TEST(CaveSourceRules, TheTableTextHasTheRowFormatWithCrLf) {
  std::vector<CaveSource> caves = {GoodCave()};
  caves[0].row = 0;
  std::string text = WriteLevelTable(caves);
  EXPECT_EQ(text,
            "1\r\n6,3,0,10,1,5,10,30,8,1,2\r\nSmall\r\nCollect the diamond %4 and leave. \r\n"
            "******\r\n*\"$!#*\r\n******\r\n");
}

// "R3" gives three walks, lowercase "d" an act down, ".2" two waits, "K" a selection of 3 and "l"
// a step left: eight steps in all.
TEST(CaveSourceRules, MovesExpandWithRepeatsSelectionsAndWaits) {
  std::vector<SolutionStep> steps;
  std::string error;
  ASSERT_TRUE(ParseSolution("R3 d .2 K l", steps, error));
  ASSERT_EQ(steps.size(), 8u);
  EXPECT_EQ(steps[0].kind, SolutionStep::Walk);
  EXPECT_EQ(steps[2].value, DirRight);
  EXPECT_EQ(steps[3].kind, SolutionStep::Act);
  EXPECT_EQ(steps[3].value, DirDown);
  EXPECT_EQ(steps[4].kind, SolutionStep::Wait);
  EXPECT_EQ(steps[6].kind, SolutionStep::Select);
  EXPECT_EQ(steps[6].value, 3);
  EXPECT_EQ(steps[7].value, DirLeft);
}

}  // namespace
