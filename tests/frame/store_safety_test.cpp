// The stored files against damage, links and special files, through the built program: a file
// that does not load is kept aside, never overwritten; a link keeps pointing at the file that
// gets the new contents; a FIFO in any file's place makes no run wait.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "game_run.h"
#include "journey_support.h"

namespace fs = std::filesystem;

namespace {

// A saveslots.pdb holding a game in slot 2, from a real run.
void SaveAGame(const ScratchDir& dir) {
  GameRun run = RunScript(dir, std::string(kStartToMap) + kMapSaveIntoSlot2 + "expect screen 11\nexpect slotsUsed 00100000\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
}

TEST(StoreSafety, DamagedSaveSlotsAreKeptAsideByteForByteAndNotRewritten) {
  ScratchDir dir;
  dir.AddPack();
  SaveAGame(dir);
  std::string damaged = dir.Read("saveslots.pdb");
  ASSERT_GT(damaged.size(), 200u);
  damaged[damaged.size() / 2] ^= 0x10;  // one flipped bit
  dir.Write("saveslots.pdb", damaged);

  GameRun run = RunScript(dir, std::string("wait 3000\nexpect slotsUsed 00000000\n") + kTitleSettingsOk +
                                   "dump " + dir.File("dump.txt") + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(dir.Read("saveslots.pdb.bad"), damaged);
  EXPECT_FALSE(fs::exists(dir.File("saveslots.pdb"))) << "the unchanged empty slots were not written";
  EXPECT_TRUE(fs::exists(dir.File("settings.pdb"))) << "the other stores were saved as usual";
  EXPECT_EQ(DumpField(dir.Read("dump.txt"), "notice"), "A damaged file was kept as saveslots.pdb.bad");
  EXPECT_NE(run.errors.find("saveslots.pdb could not be read; it is kept as"), std::string::npos) << run.errors;

  // Damaged again: the earlier copy stays, the new one takes the next number.
  const std::string second = "not a database at all";
  dir.Write("saveslots.pdb", second);
  GameRun again = RunScript(dir, kTitleSettingsOk);
  ASSERT_EQ(again.exitCode, 0) << again.errors;
  EXPECT_EQ(dir.Read("saveslots.pdb.bad"), damaged);
  EXPECT_EQ(dir.Read("saveslots.pdb.bad.1"), second);
}

TEST(StoreSafety, ALinkedStoreStaysALinkAndItsTargetGetsTheNewContents) {
  ScratchDir dir;
  dir.AddPack();
  fs::create_directories(dir.File("synced"));
  SaveAGame(dir);
  // The player moved the saves into a synced folder and left a link behind.
  fs::rename(dir.File("saveslots.pdb"), dir.File("synced/saves.pdb"));
  fs::create_symlink("synced/saves.pdb", dir.File("saveslots.pdb"));
  const std::string before = dir.Read("synced/saves.pdb");

  GameRun run = RunScript(dir, std::string(kStartToMap) + "expect slotsUsed 00100000\n"
                                   "tap 228 310\nwait 700\ntap 100 108\nwait 700\nexpect screen 21\n"
                                   "# slot 0 this time; the game goes on on the map\ntap 100 58\nwait 700\nexpect screen 11\n"
                                   "expect slotsUsed 10100000\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(fs::is_symlink(dir.File("saveslots.pdb")));
  EXPECT_EQ(fs::read_symlink(dir.File("saveslots.pdb")), "synced/saves.pdb");
  EXPECT_NE(dir.Read("synced/saves.pdb"), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.File("synced")), fs::directory_iterator()), 1)
      << "no temporary file left beside the target";
  GameRun restart = RunScript(dir, "wait 3000\nexpect slotsUsed 10100000\n");
  EXPECT_EQ(restart.exitCode, 0) << restart.errors;
}

// A FIFO cannot be read without a writer; opening it the ordinary way would wait forever.
TEST(StoreSafety, AFifoInAnyFilesPlaceDoesNotMakeTheRunWait) {
  for (const char* name : {"highscores.pdb", "saveslots.pdb", "settings.pdb", "registry.dat", "PACK0.DAT"}) {
    SCOPED_TRACE(name);
    ScratchDir dir;
    if (std::string(name) != "PACK0.DAT") dir.AddPack();
    ASSERT_EQ(mkfifo(dir.File(name).c_str(), 0600), 0);
    dir.Write("script.txt", kTitleSettingsOk);
    // Well within the normal time of such a run; a run that waited would be stopped (124).
    GameRun run = RunCommand("timeout 120 '" + std::string(DELVERS_PROGRAM) + "' --dir '" + dir.path() +
                                 "' --headless --script '" + dir.File("script.txt") + "'",
                             dir.File("stderr.txt"));
    if (std::string(name) == "PACK0.DAT") {
      EXPECT_EQ(run.exitCode, 255) << run.errors;
      EXPECT_NE(run.errors.find(dir.path() + "/PACK0.DAT could not be read"), std::string::npos) << run.errors;
    } else {
      EXPECT_EQ(run.exitCode, 0) << run.errors;
      // Refused as a damaged file would be: kept aside at the first save. A store the run
      // changed is written anew; an unchanged one stays unwritten.
      EXPECT_TRUE(fs::is_fifo(dir.File(std::string(name) + ".bad")));
      EXPECT_FALSE(fs::exists(dir.File(name)) && !fs::is_regular_file(dir.File(name)));
    }
  }
}

}  // namespace
