// Golden journeys: whole runs through the built program whose final state dumps (screen, game
// block, progress, settings, the clock, the cave's tick count, the random generator's state, a
// hash of the grid and every row) must match the files committed in tests/reference/dumps. Any
// change of the rules, the timing or the use of random numbers on the way shows as a difference.
// After a deliberate change, `make golden` writes them anew (commit them on their own).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "journey_support.h"
#include "journey_test_pack.h"

namespace {

// A cave that plays differently with every random number drawn: the hero digs in a pocket of its
// own while a wanderer roams the open hall, diamond growth spreads and a firefly and a butterfly
// patrol below.
const char* const kBusyCave =
    "20,10,0,10,1,5,10,90,8,40,0\r\nBusy Cave\r\nA test cave.\r\n"
    "********************\r\n"
    "*\"!!!*    U        *\r\n"
    "*!$!!* '''''''''' !*\r\n"
    "*!!!!*             *\r\n"
    "******!!!!!!!!!!!!!*\r\n"
    "*   0    !!!!22!!!!*\r\n"
    "*        !!!!!!!!!!*\r\n"
    "*!!!    1       !!!*\r\n"
    "*!!!!!!!!!!!!!!!!!#*\r\n"
    "********************\r\n";

struct GoldenJourney {
  const char* name;
  bool busyCave;  // else the journeys' small test cave
  const char* script;
};

const GoldenJourney kJourneys[] = {
    {"test_cave_won", false, "frame 16\n"},
    {"busy_cave_walked", true,
     "frame 16\nwait 10000\npress down\nwait 400\npress right\nwait 400\npress right\nwait 400\n"
     "press up\nwait 5000\nexpect diamondsCollected 1\nexpect lives 5\n"},
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Golden : public testing::TestWithParam<GoldenJourney> {};

TEST_P(Golden, TheFinalStateMatchesTheCommittedDump) {
  const GoldenJourney& journey = GetParam();
  ScratchDir dir;
  ASSERT_TRUE(journey.busyCave ? BuildPackWithLevels(LevelTableWithRow(20, kBusyCave), dir.File("PACK0.DAT"))
                               : CopyTestCavePack(dir));
  std::string script = std::string(kStartToMap) + kMapIntoLevel20 + journey.script;
  if (!journey.busyCave) script += kTestCaveRoute;
  GameRun run = RunScript(dir, ShotsIntoBuildDir(script + "dump " + dir.File("state.txt") + "\n"));
  ASSERT_EQ(run.exitCode, 0) << run.errors;

  const std::string golden = std::string(DELVERS_SOURCE_DIR) + "tests/reference/dumps/" + journey.name + ".txt";
  const std::string state = dir.Read("state.txt");
  if (std::getenv("DELVERS_WRITE_GOLDEN") != nullptr) {
    std::ofstream(golden) << state;
    GTEST_SKIP() << "written " << golden;
  }
  std::istringstream expected(ReadFile(golden)), actual(state);
  std::string want, got;
  ASSERT_TRUE(std::getline(expected, want)) << golden << " is missing or empty";
  expected.seekg(0);
  for (int line = 1; std::getline(expected, want); ++line) {
    std::getline(actual, got);
    ASSERT_EQ(got, want) << golden << " line " << line;
  }
  EXPECT_FALSE(std::getline(actual, got)) << "the dump goes on past " << golden << ": " << got;
}

INSTANTIATE_TEST_SUITE_P(Journey, Golden, testing::ValuesIn(kJourneys),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
