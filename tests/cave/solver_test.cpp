// The solver on small caves whose answers are known: it wins what can be won by a route that
// replays to a win, never lets the hero touch a forbidden element, and gives up on a cave that
// cannot be won once every state is seen.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cave/cave_replay.h"
#include "cave/cave_source.h"
#include "cave/elements.h"
#include "cave/solver.h"
#include "data/level_table.h"

namespace {

// One cave of the source format, needing one diamond.
std::string CaveText(int row, const char* name, int time, const char* map) {
  return "cave " + std::to_string(row) + "\nname " + name + "\nhint h\ntime " + std::to_string(time) +
         "\nneeded 1\nvalue 5\nmap\n" + map + "end\n";
}

// Row 0: the boot lies across the only way. Row 1: the boot lies aside. Row 2: a boulder must be
// pushed into the pit before the way on is clear. Row 3: the diamond is sealed in steel.
const std::string kCaves = CaveText(0, "Boot Corridor", 30,
                                    "*********\n"
                                    "*\"9$!!!#*\n"
                                    "*********\n") +
                           CaveText(1, "Boot Aside", 30,
                                    "*********\n"
                                    "*\"!$!!!#*\n"
                                    "*!9!!!!!*\n"
                                    "*********\n") +
                           CaveText(2, "Pit", 30,
                                    "**********\n"
                                    "*\"% $!!#!*\n"
                                    "*** ******\n"
                                    "*** ******\n"
                                    "**********\n") +
                           CaveText(3, "Sealed", 20,
                                    "*********\n"
                                    "*\"!!!!*$*\n"
                                    "*!!!!#***\n"
                                    "*********\n");

class SolverTest : public testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> errors;
    std::vector<CaveSource> caves;
    ReadCaveText(kCaves, "solver caves", caves, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    const std::string text = WriteLevelTable(caves);
    text_.reset(new char[text.size() + 1]);
    std::memcpy(text_.get(), text.c_str(), text.size() + 1);
    ASSERT_TRUE(ParseLevelTable(text_.get(), static_cast<uint32_t>(text.size())));
  }
  void TearDown() override { ParseLevelTable(nullptr, 0); }

  static SolverResult Solve(int row, int without, int threads = 2) {
    Forbidden forbidden;
    if (without >= 0) forbidden.element[without] = true;
    SolverLimits limits;
    limits.seconds = 20;
    limits.threads = threads;
    return SolveCave(row, forbidden, limits);
  }

  std::unique_ptr<char[]> text_;
};

struct Case {
  int row;
  int without;  // -1: nothing forbidden
  bool winnable;
};

TEST_F(SolverTest, WinsWhatCanBeWonAndNeverTouchesWhatIsForbidden) {
  const Case cases[] = {
      {0, -1, true},       {0, Boot, false},  // the boot is in the way
      {1, Boot, true},                         // the boot aside: a counter-example to needing it
      {2, -1, true},       {2, Boulder, false},
      {3, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " without " + std::to_string(c.without));
    const SolverResult r = Solve(c.row, c.without);
    ASSERT_EQ(r.solved, c.winnable) << r.route;
    if (!c.winnable) {
      // Every state was seen well before the time ran out.
      EXPECT_LT(r.seconds, 20.0);
      EXPECT_TRUE(r.route.empty());
      continue;
    }
    auto world = std::make_unique<CaveWorld>();
    const ReplayResult replay = ReplaySolution(*world, c.row, r.route, 1);
    EXPECT_TRUE(replay.won) << r.route << ": " << replay.failure;
    EXPECT_EQ(replay.ticks, r.ticks + 1) << "the win is booked on the tick after the walk into the exit";
    EXPECT_TRUE(r.replayed);
    if (c.without >= 0) {
      // The forbidden element lies where it lay.
      const char mark = static_cast<char>(c.without + 32);
      EXPECT_NE(CaveGridText(*world).find(mark), std::string::npos) << CaveGridText(*world);
    }
  }
}

TEST_F(SolverTest, TheShortestWinOfAnOpenCaveIsFound) {
  // Row 1: right twice for the diamond, then right four times into the exit.
  const SolverResult r = Solve(1, -1);
  ASSERT_TRUE(r.solved);
  EXPECT_EQ(r.route, "R6");
  EXPECT_EQ(r.diamonds, 1);
}

TEST_F(SolverTest, TheSameSeedGivesTheSameRouteOnOneCoreOrTwo) {
  const SolverResult first = Solve(2, -1, 1);
  const SolverResult second = Solve(2, -1, 2);
  ASSERT_TRUE(first.solved);
  EXPECT_EQ(first.route, second.route);
  EXPECT_EQ(first.states, second.states);
}

}  // namespace
