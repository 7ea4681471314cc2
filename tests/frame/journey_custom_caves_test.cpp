// Journey: a player's own caves. `--caves` with the README's example file plays its cave in
// place of the first cave of a new game, from the world map to the win; a file that breaks the
// rules is refused before the game starts, with one line per fault and exit code 2.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/file_places.h"
#include "journey_support.h"
#include "journey_test_pack.h"
#include "store/save_slots.h"

namespace {

namespace fs = std::filesystem;

const std::string kExample = std::string(DELVERS_SOURCE_DIR) + "examples/first_cave.txt";

// In the example cave, from its start to the win and back on the map.
const char* const kWinTheExample =
    "frame 200\n"
    "press right\nframes 1\npress right\nframes 1\npress right\nframes 1\n"
    "press right\nframes 1\npress right\nframes 1\npress right\nframes 1\n"
    "press down\nframes 1\npress down\nframes 1\nexpect exitOpen 1\n"
    "press down\nframes 3\nexpect screen 15\n"
    "frame 16\nwait 3500\nexpect screen 11\n";

TEST(CustomCaves, TheExampleCaveIsPlayedFromTheMapToTheWin) {
  ScratchDir dir;
  dir.AddPack();
  ChooseOrientation(dir, Orientation::Portrait);  // the player's own settings
  dir.Write("play.txt", ShotsIntoBuildDir(std::string(kStartToMap) + kMapIntoLevel20 +
                            "expect diamondsNeeded 2\n" + kWinTheExample));
  GameRun run = RunGame(dir, "--headless --caves '" + kExample + "' --script '" + dir.File("play.txt") + "'");
  EXPECT_EQ(run.exitCode, 0) << run.errors;

  // The set kept its files in a folder of its own, named after the file and its path, which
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

// The marks of row 20 in the game saved in slot 2 (the third) of the set's one folder: finished, every diamond, unlocked.
std::string MarksOfRow20(const ScratchDir& dir) {
  std::vector<fs::path> sets;
  for (const auto& entry : fs::directory_iterator(dir.File("caves"))) sets.push_back(entry.path());
  if (sets.size() != 1) return "folders: " + std::to_string(sets.size());
  SetProgramDir(sets[0].c_str());
  ClearSaveSlots();
  if (!LoadSaveSlots() || !SlotUsed(2)) return "no saved game";
  const SaveSlot& slot = SaveSlots.slots[2];
  return std::string(TestMark(slot.completed, 20) ? "finished" : "-") + (TestMark(slot.allDiamonds, 20) ? " all" : " -") +
         (TestMark(slot.unlocked, 20) ? " open" : " -");
}

// A set is kept by its file's path: an edit of the file keeps the saved games, and a cave that
// changed loses only its own marks.
TEST(CustomCaves, AnEditedFileKeepsItsProgressAndAChangedCaveLosesItsMarks) {
  struct Case {
    const char* edit;
    std::string (*change)(const std::string& text);
    const char* marks;
  };
  const Case cases[] = {
      {"another cave added, this one's hint reworded",
       [](const std::string& text) {
         std::string changed = text;
         changed.replace(changed.find("hint Dig"), 8, "hint Go dig");
         return changed + "\n" + std::string(text).replace(text.find("cave 20"), 7, "cave 21");
       },
       "finished all open"},
      {"this cave's clock changed",
       [](const std::string& text) { return std::string(text).replace(text.find("time 30"), 7, "time 40"); },
       "- - open"},
  };
  std::ifstream example(kExample);
  const std::string original((std::istreambuf_iterator<char>(example)), std::istreambuf_iterator<char>());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    ScratchDir dir;
    dir.AddPack();
    ChooseOrientation(dir, Orientation::Portrait);
    dir.Write("caves.txt", original);
    dir.Write("play.txt", ShotsIntoBuildDir(std::string(kStartToMap) + kMapIntoLevel20 + kWinTheExample +
                                            "wait 1000\n" + kMapSaveIntoSlot2));
    GameRun play = RunGame(dir, "--headless --caves '" + dir.File("caves.txt") + "' --script '" + dir.File("play.txt") + "'");
    ASSERT_EQ(play.exitCode, 0) << play.errors;
    ASSERT_EQ(MarksOfRow20(dir), "finished all open");

    dir.Write("caves.txt", c.change(original));
    GameRun again = RunGame(dir, "--headless --caves '" + dir.File("caves.txt") + "' --script /dev/null");
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    EXPECT_EQ(MarksOfRow20(dir), c.marks);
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
