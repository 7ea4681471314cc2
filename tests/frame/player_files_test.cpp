// Where the player's files live when no --dir is given. Each test runs a copy of the built
// program with its pack in a scratch folder (so nothing beside the real build is read), with
// HOME and XDG_DATA_HOME inside the scratch folder: the real ~/.local is never touched.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <filesystem>
#include <string>

#include "game_run.h"
#include "journey_support.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kStoredNames[] = {"highscores.pdb", "saveslots.pdb", "settings.pdb", "registry.dat"};

class PlayerFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_.File("bin"));
    fs::create_directories(dir_.File("home"));
    fs::copy_file(DELVERS_PROGRAM, dir_.File("bin/delvers"));
    fs::copy_file(std::string(DELVERS_BUILD_DIR) + "PACK0.DAT", dir_.File("bin/PACK0.DAT"));
  }

  // The program copy, headless on `script`, started from the scratch folder. An empty
  // `xdgDataHome` leaves XDG_DATA_HOME unset; `arguments` come after the script.
  GameRun Run(const std::string& script, const std::string& xdgDataHome = "", const std::string& arguments = "") {
    dir_.Write("script.txt", script);
    const std::string xdg = xdgDataHome.empty() ? "-u XDG_DATA_HOME" : "XDG_DATA_HOME='" + xdgDataHome + "'";
    return RunCommand("cd '" + dir_.path() + "' && env " + xdg + " HOME='" + dir_.File("home") +
                          "' bin/delvers --headless --script script.txt " + arguments,
                      dir_.File("stderr.txt"));
  }

  std::string HomeData() const { return dir_.File("home/.local/share/delvers"); }

  ScratchDir dir_;
};

TEST_F(PlayerFiles, LandInTheXdgDataFolderMadePrivateOnFirstUse) {
  struct Case {
    const char* xdgDataHome;  // inside the scratch folder; "" unset
    bool relative;            // given as a relative path, which the XDG rules ignore
    const char* folder;       // where the files must land, inside the scratch folder
  };
  for (const Case& c : {Case{"", false, "home/.local/share/delvers"}, Case{"xdg", false, "xdg/delvers"},
                        Case{"xdg", true, "home/.local/share/delvers"}}) {
    SCOPED_TRACE(std::string("XDG_DATA_HOME=") + c.xdgDataHome + (c.relative ? " (relative)" : ""));
    fs::remove_all(dir_.File("home/.local"));
    fs::remove_all(dir_.File("xdg"));
    const std::string xdg = c.xdgDataHome[0] == 0 ? "" : c.relative ? c.xdgDataHome : dir_.File(c.xdgDataHome);
    GameRun run = Run(kTitleSettingsOk, xdg);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string folder = dir_.File(c.folder);
    for (const char* name : kStoredNames) EXPECT_TRUE(fs::is_regular_file(folder + "/" + name)) << name;
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Nothing beside the program, nothing in the working folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.File("bin")), fs::directory_iterator()), 2);
    for (const char* name : kStoredNames) EXPECT_FALSE(fs::exists(dir_.File(name))) << name;
  }
}

// The name's file as the game writes it, holding `name`.
std::string RegistryHolding(const std::string& name) {
  std::string bytes = std::string("SOFTWARE\\Korvane\\DelversV10") + '\0' + "szPlayerName" + '\0';
  bytes += std::string("\x01\0\0\0\x10\0\0\0", 8);
  return bytes + name + std::string(16 - name.size(), '\0');
}

TEST_F(PlayerFiles, FilesBesideTheProgramAreCopiedOnceAndLeftInPlace) {
  // An earlier version's files: the stores from a run that kept them beside the program.
  GameRun earlier = Run(kTitleSettingsOk, "", "--dir bin");
  ASSERT_EQ(earlier.exitCode, 0) << earlier.errors;
  dir_.Write("bin/registry.dat", RegistryHolding("OLDNAME"));

  GameRun first = Run("wait 3000\nexpect screen 1\ndump dump.txt\n");
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  EXPECT_EQ(DumpField(dir_.Read("dump.txt"), "playerName"), "OLDNAME") << "the copied name is the one used";
  for (const char* name : kStoredNames) {
    const std::string original = dir_.Read(std::string("bin/") + name);
    EXPECT_FALSE(original.empty()) << name << " stays beside the program";
    EXPECT_EQ(dir_.Read(std::string("home/.local/share/delvers/") + name), original) << name;
  }

  // Once the data folder has files, the ones beside the program are not copied again.
  dir_.Write("bin/registry.dat", RegistryHolding("NEWER"));
  GameRun second = Run("wait 3000\nexpect screen 1\ndump dump.txt\n");
  ASSERT_EQ(second.exitCode, 0) << second.errors;
  EXPECT_EQ(DumpField(dir_.Read("dump.txt"), "playerName"), "OLDNAME");
}

// A folder where mkdir fails for a reason other than a missing parent, and that reason; ""
// when there is none on this machine. Not root: a scratch folder without write permission.
// Root writes anyway, but the read-only /sys refuses it too.
std::string UnwritableFolder(const std::string& scratch, std::string& reason) {
  std::string folder = "/sys";
  if (geteuid() != 0) {
    folder = scratch;
    fs::create_directories(folder);
    chmod(folder.c_str(), 0500);
  }
  if (mkdir((folder + "/delvers").c_str(), 0700) == 0 || errno == ENOENT) return "";
  reason = std::strerror(errno);
  return folder;
}

// The data folder cannot be made. Every save says why on screen and on stderr, with the
// folder's own reason, and nothing is reported before the player saves.
TEST_F(PlayerFiles, AFolderThatCannotBeWrittenMakesEverySaveFailVisibly) {
  dir_.Write("blocker", "a file, not a folder");
  std::string readOnlyReason;
  const std::string readOnly = UnwritableFolder(dir_.File("readonly"), readOnlyReason);
  struct Case {
    std::string xdgDataHome;
    std::string reason;
  };
  for (const Case& c : {Case{dir_.File("blocker"), "Not a directory"}, Case{readOnly, readOnlyReason}}) {
    if (c.xdgDataHome.empty()) {
      std::printf("no read-only folder here: the read-only case is not run\n");
      continue;
    }
    SCOPED_TRACE(c.xdgDataHome);
    GameRun run = Run(std::string("wait 3000\ndump start.txt\n") + kStartToMap + kMapSaveIntoSlot2 +
                          "# the slot could not be written: the save screen stays, its list as on disk\n"
                          "expect screen 21\nexpect slotsUsed 00000000\n"
                          "dump dump.txt\nshot " + JourneyShotDir() + "could_not_save.png\n"
                          "wait 4000\ndump later.txt\n",
                      c.xdgDataHome);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(DumpField(dir_.Read("start.txt"), "notice"), "") << "nothing was saved yet";
    EXPECT_EQ(DumpField(dir_.Read("dump.txt"), "notice"), "Could not save: " + c.reason);
    EXPECT_EQ(DumpField(dir_.Read("later.txt"), "notice"), "") << "the notice goes after a few seconds";
    const std::string line = "delvers: could not save " + c.xdgDataHome + "/delvers/saveslots.pdb: " + c.reason + "\n";
    EXPECT_NE(run.errors.find(line), std::string::npos) << run.errors;
  }

  // After a restart the list shows what is on disk: nothing.
  GameRun again = Run("wait 3000\nexpect screen 1\ntap 120 77\nwait 700\nexpect screen 5\nexpect slotsUsed 00000000\n",
                      dir_.File("blocker"));
  EXPECT_EQ(again.exitCode, 0) << again.errors;
}

TEST_F(PlayerFiles, MissingPackNamesEveryFolderSearchedAndWritesNothing) {
  fs::remove(dir_.File("bin/PACK0.DAT"));
  GameRun run = Run("wait 3000\n");
  EXPECT_EQ(run.exitCode, 255);
  EXPECT_NE(run.errors.find("PACK0.DAT was not found"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find(dir_.File("bin/") + "\n"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find(dir_.File("share/delvers/") + "\n"), std::string::npos) << run.errors;
  EXPECT_TRUE(fs::is_empty(dir_.File("home"))) << "no data folder before the pack is found";
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.File("bin")), fs::directory_iterator()), 1);
}

// An installed program finds its pack from its own place: <prefix>/bin reads <prefix>/share/delvers,
// Debian's <prefix>/games reads <prefix>/share/games/delvers; and without it names that folder.
TEST(InstalledPack, FoundFromEachInstallLayout) {
  struct Layout {
    const char* program;  // inside the prefix
    const char* pack;     // the folder the pack is in, inside the prefix
  };
  for (const Layout& layout : {Layout{"bin", "share/delvers"}, Layout{"games", "share/games/delvers"}}) {
    ScratchDir dir;
    const std::string program = dir.File(std::string("prefix/") + layout.program + "/delvers");
    const std::string packDir = dir.File(std::string("prefix/") + layout.pack + "/");
    fs::create_directories(fs::path(program).parent_path());
    fs::create_directories(packDir);
    fs::create_directories(dir.File("home"));
    fs::copy_file(DELVERS_PROGRAM, program);
    dir.Write("script.txt", "wait 3000\nexpect screen 1\n");
    const std::string command = "cd '" + dir.path() + "' && env -u XDG_DATA_HOME HOME='" + dir.File("home") + "' '" +
                                program + "' --headless --script script.txt";

    GameRun without = RunCommand(command, dir.File("stderr.txt"));
    EXPECT_EQ(without.exitCode, 255) << layout.program;
    EXPECT_NE(without.errors.find(packDir + "\n"), std::string::npos) << without.errors;

    fs::copy_file(std::string(DELVERS_BUILD_DIR) + "PACK0.DAT", packDir + "PACK0.DAT");
    GameRun with = RunCommand(command, dir.File("stderr.txt"));
    EXPECT_EQ(with.exitCode, 0) << layout.program << ": " << with.errors;
  }
}

}  // namespace
