// Journey: a player's own caves. `--caves` with the README's example file plays its cave in
// place of the first cave of a new game, from the world map to the win; a file that breaks the
// rules is refused before the game starts, with one line per fault and exit code 2.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "journey_support.h"
#include "journey_test_pack.h"

namespace {

namespace fs = std::filesystem;

const std::string kExample = std::string(DELVERS_SOURCE_DIR) + "examples/first_cave.txt";

TEST(CustomCaves, TheExampleCaveIsPlayedFromTheMapToTheWin) {
  ScratchDir dir;
  dir.AddPack();
  ChooseOrientation(dir, Orientation::Portrait);  // the player's own settings
  dir.Write("play.txt", ShotsIntoBuildDir(std::string(kStartToMap) + kMapIntoLevel20 +
                            "expect diamondsNeeded 2\n"
                            "frame 200\n"
                            "press right\nframes 1\npress right\nframes 1\npress right\nframes 1\n"
                            "press right\nframes 1\npress right\nframes 1\npress right\nframes 1\n"
                            "press down\nframes 1\npress down\nframes 1\nexpect exitOpen 1\n"
                            "press down\nframes 3\nexpect screen 15\n"
                            "frame 16\nwait 3500\nexpect screen 11\n"));
  GameRun run = RunGame(dir, "--headless --caves '" + kExample + "' --script '" + dir.File("play.txt") + "'");
  EXPECT_EQ(run.exitCode, 0) << run.errors;

  // The set kept its files in a folder of its own, named after the file and its contents, which
  // started with the player's settings; the built-in game's folder gained nothing.
  std::vector<fs::path> sets;
  for (const auto& entry : fs::directory_iterator(dir.File("caves"))) sets.push_back(entry.path());
  ASSERT_EQ(sets.size(), 1u);
  const std::string name = sets[0].filename().string();
  EXPECT_EQ(name.rfind("first_cave-", 0), 0u) << name;
  EXPECT_EQ(name.size(), std::string("first_cave-").size() + 8) << name;
  EXPECT_TRUE(fs::exists(sets[0] / "settings.pdb"));
  for (const char* file : {"saveslots.pdb", "highscores.pdb", "registry.dat"}) {
    EXPECT_FALSE(fs::exists(dir.File(file))) << file;
  }
}

struct RefusedFile {
  const char* fault;
  const char* text;
  const char* line;  // expected on stderr
};

TEST(CustomCaves, AFileThatBreaksTheRulesIsRefusedLineByLine) {
  const RefusedFile cases[] = {
      {"open border", "cave 20\nname Leak\nhint Out.\ntime 30\nneeded 0\nvalue 5\nmap\n*****\n*\"!#!\n*****\nend\n",
       "caves.txt:1 (cave 20): border cell 4,1 is not steel wall"},
      {"route that loses the hero",
       "cave 20\nname Too Slow\nhint Wait.\ntime 10\nneeded 0\nvalue 5\nmap\n******\n*\"!!#*\n******\nsolve .60\nend\n",
       "caves.txt:1 (cave 20): the 'solve' route does not win"},
      {"row out of the table", "cave 130\nname Far\nhint Far.\ntime 30\nneeded 0\nvalue 5\nmap\n*****\n*\"!#*\n*****\nend\n",
       "caves.txt:1 (cave 130): row outside 0 to 119"},
      {"unknown key", "cave 20\ncolour red\nname X\nhint X.\ntime 30\nneeded 0\nvalue 5\nmap\n*****\n*\"!#*\n*****\nend\n",
       "caves.txt:2: unknown line 'colour'"},
      {"no cave at all", "; nothing but a comment\n", "caves.txt: holds no cave"},
  };
  for (const RefusedFile& c : cases) {
    SCOPED_TRACE(c.fault);
    ScratchDir dir;
    dir.AddPack();
    dir.Write("caves.txt", c.text);
    GameRun run = RunGame(dir, "--headless --caves '" + dir.File("caves.txt") + "' --script /dev/null");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find(c.line), std::string::npos) << run.errors;
  }
}

// A FIFO given as the cave file is refused at once, as an unreadable file, instead of waiting for
// a writer before the window opens.
TEST(CustomCaves, AFifoInPlaceOfTheFileIsRefusedWithoutWaiting) {
  ScratchDir dir;
  dir.AddPack();
  ASSERT_EQ(::mkfifo(dir.File("caves.txt").c_str(), 0600), 0);
  GameRun run = RunGame(dir, "--headless --caves '" + dir.File("caves.txt") + "' --script /dev/null", "timeout 20");
  EXPECT_EQ(run.exitCode, 2) << run.errors;
  EXPECT_NE(run.errors.find("caves.txt: cannot be read"), std::string::npos) << run.errors;
}

}  // namespace
