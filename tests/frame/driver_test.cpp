// The headless driver, end to end: the built program runs scripts against the built pack.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game_run.h"
#include "journey_support.h"
#include "data/pack.h"
#include "data/pack_writer.h"
#include "store/settings.h"

namespace {

// Headless, and windowed on SDL's dummy video driver: the message names the file and the
// folder searched, and nothing is written there (the folder holds only the run's stderr).
TEST(Driver, MissingPackNamesTheFileAndFolderAndWritesNothing) {
  // Two runs: the empty first string makes environment[0] the terminator, so that run gets
  // --headless; the second runs windowed on SDL's dummy drivers with no display variables and leak
  // checks off.
  for (const char* environment :
       {"", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0"}) {
    SCOPED_TRACE(environment);
    ScratchDir dir;  // no PACK0.DAT in it
    GameRun run = RunGame(dir, environment[0] ? "" : "--headless", environment);
    EXPECT_EQ(run.exitCode, 255);
    EXPECT_NE(run.errors.find("The data pack PACK0.DAT was not found. Looked in:\n  " + dir.path() + "/\n"),
              std::string::npos)
        << run.errors;
    // The one entry is stderr.txt, which RunGame's redirection always creates; any file the
    // program wrote would raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
  }
}

// Every bad command line must end with status 2 and exactly two stderr lines. RunCommand is used
// rather than RunGame so that no --dir is added to the arguments under test.
TEST(Driver, OptionErrorsSayWhatIsWrongAndWhatIsAllowed) {
  struct Case {
    const char* arguments;
    const char* message;
  };
  for (const Case& c : {Case{"--scale 0", "--scale needs a whole number from 1 to 16"},
                        Case{"--scale -1", "--scale needs a whole number from 1 to 16"},
                        Case{"--scale 99", "--scale needs a whole number from 1 to 16"},
                        Case{"--scale 2x", "--scale needs a whole number from 1 to 16"},
                        Case{"--scale", "--scale needs a whole number from 1 to 16"},
                        Case{"--clock soon", "--clock needs a whole number of milliseconds from 0 to 4294967295"},
                        Case{"--script", "--script needs a file name"},
                        Case{"--cave 5", "--cave needs --edit FILE (the cave of FILE to edit)"},
                        Case{"--clock 5 --dir .", "--clock needs --headless or --script"},
                        Case{"--dir", "--dir needs a folder"},
                        Case{"--sclae 2", "--sclae is not an option"}}) {
    SCOPED_TRACE(c.arguments);
    ScratchDir dir;
    // The program path is single-quoted so that a build folder with spaces stays one word for the
    // shell.
    GameRun run = RunCommand(std::string("'") + DELVERS_PROGRAM + "' " + c.arguments, dir.File("stderr.txt"));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors, std::string("delvers: ") + c.message + "\n(delvers --help lists every option)\n");
  }
}

TEST(Driver, VersionAndHelpTellWhereTheFilesAre) {
  ScratchDir dir;
  // The redirection into out.txt sits inside the command; RunCommand's parentheses let it take
  // effect before the outer redirection to /dev/null.
  GameRun version = RunCommand(std::string("'") + DELVERS_PROGRAM + "' --version >'" + dir.File("out.txt") + "'",
                               dir.File("stderr.txt"));
  EXPECT_EQ(version.exitCode, 0);
  // rfind with position 0 only matches at the start, so this checks that the output begins with
  // "delvers ".
  EXPECT_EQ(dir.Read("out.txt").rfind("delvers ", 0), 0u) << dir.Read("out.txt");
  // With XDG_DATA_HOME set to the scratch folder, the help must name <dir>/delvers/ as the data
  // folder, which the check below finds.
  GameRun help = RunCommand("env XDG_DATA_HOME='" + dir.path() + "' '" + DELVERS_PROGRAM + "' --help >'" +
                                dir.File("out.txt") + "'",
                            dir.File("stderr.txt"));
  EXPECT_EQ(help.exitCode, 0);
  const std::string text = dir.Read("out.txt");
  for (const char* option : {"--scale", "--fullscreen", "--dir", "--record", "--headless", "--script", "--clock",
                             "--version", "--help"}) {
    // Each option must appear indented by two spaces and followed by a space, so a mere mention
    // elsewhere in the text does not count.
    EXPECT_NE(text.find(std::string("  ") + option + " "), std::string::npos) << option;
  }
  EXPECT_NE(text.find(dir.path() + "/delvers/"), std::string::npos) << text;
  EXPECT_NE(text.find(DELVERS_BUILD_DIR), std::string::npos) << text;
}

// A damaged pack whose level table the parser refuses: one line on stderr says why, and the
// program ends with a failure status instead of quietly.
TEST(Driver, RefusedLevelTableEndsWithItsReason) {
  ScratchDir dir;
  std::vector<std::vector<uint8_t>> entries;
  // The pack reader in this process is pointed at the build folder only long enough to copy its
  // entries; the earlier program folder is then restored for the tests that follow.
  const std::string savedDir = ProgramDir();
  PackClose();
  SetProgramDir(DELVERS_BUILD_DIR);
  ASSERT_TRUE(PackOpen());
  std::unique_ptr<uint8_t[]> data;
  uint32_t size = 0;
  for (int entry = 0; PackReadEntry(entry, data, size); ++entry) entries.emplace_back(data.get(), data.get() + size);
  PackClose();
  SetProgramDir(savedDir.c_str());
  ASSERT_FALSE(entries.empty());
  // Only the last entry is replaced, by a one-row level table whose map is cut short; the rest of
  // the rebuilt pack is the built one.
  const std::string damaged = "1\r\n5,3,0,5,0,5,10,60,5,0,0\r\nShort\r\nNo map.\r\n*****\r\n";
  entries.back().assign(damaged.begin(), damaged.end());
  ASSERT_TRUE(WritePack(dir.File("PACK0.DAT").c_str(), entries));
  dir.Write("script.txt", "wait 100\n");

  GameRun run = RunGame(dir, "--headless --script '" + dir.File("script.txt") + "'");
  // Status 1, not the 2 of option errors, and stderr must hold this single line and nothing else.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.errors,
            "Delvers: the level table of the data pack was refused: row 0 of 1: its map runs past the end of "
            "the text.\n");
}

// The orientation stored in the settings decides the screen at the next start.
TEST(Driver, LandscapeSettingStartsWithTheWideScreen) {
  ScratchDir dir;
  dir.AddPack();
  // SaveSettings writes to the program folder, so the launched game finds orientation 1 in the
  // scratch folder; ResetSettings first leaves every other field at its default.
  SetProgramDir(dir.path().c_str());
  ResetSettings();
  GameSettings.orientation = 1;
  ASSERT_TRUE(SaveSettings());
  GameRun run = RunScript(dir, "wait 4000\nexpect screen 1\nshot " + dir.File("wide.png") + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  uint32_t width, height;
  PngSize(dir.Read("wide.png"), width, height);
  // The shot is 320 wide and 240 high, the reverse of the 240 x 320 portrait shot in the test
  // below.
  EXPECT_EQ(width, 320u);
  EXPECT_EQ(height, 240u);
}

TEST(Driver, ScriptReachesTheTitleAndWritesAShot) {
  ScratchDir dir;
  dir.AddPack();
  GameRun run = RunScript(dir,
                          "# start-up, the fade into the title, then a look\n"
                          "wait 4000\n"
                          "expect screen 1\n"
                          "expect requested 1\n"
                          "shot " + dir.File("title.png") + "\n"
                          "dump " + dir.File("state.txt") + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  std::string png = dir.Read("title.png");
  // Over 24 bytes covers the 8-byte PNG signature and the header's width and height; byte 0 of the
  // signature is not a letter, so the letters are bytes 1 to 3.
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  uint32_t width, height;
  PngSize(png, width, height);
  EXPECT_EQ(width, 240u);  // the portrait screen
  EXPECT_EQ(height, 320u);
  std::string state = dir.Read("state.txt");
  EXPECT_NE(state.find("screen: 1\n"), std::string::npos) << state;
}

TEST(Driver, FailedExpectationNamesLineFieldAndValues) {
  ScratchDir dir;
  dir.AddPack();
  GameRun run = RunScript(dir, "wait 100\n\nexpect screen 7\nwait 100\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find("line 3"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("expected 7"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("actual 0"), std::string::npos) << run.errors;
}

// A line the script reader cannot parse ends the run with status 2, unlike the 1 of a failed
// expectation, and the message names the line.
TEST(Driver, MalformedLineIsReportedWithItsNumberAndExitsTwo) {
  struct Case {
    const char* script;
    const char* line;
  };
  const Case cases[] = {
      {"wait 10\njump 3\n", "line 2"},
      {"frames\n", "line 1"},
      {"frames 1\nclock 5\n", "line 2"},  // the clock only before the first frame
      {"key sideways 39\n", "line 1"},
      {"tap 10\n", "line 1"},
      {"press nowhere\n", "line 1"},
      {"# fine\nwait -5\n", "line 2"},
      {"wait 10\ntype ann@\n", "line 2"},  // letters, digits, spaces and '-' only
      {"type\n", "line 1"},
      {"press escape\npress ab\n", "line 2"},  // one letter is a key, two are no name
  };
  // Each case gets its own folder and pack, so that no run sees another's files.
  for (const Case& c : cases) {
    ScratchDir dir;
    dir.AddPack();
    GameRun run = RunScript(dir, c.script);
    EXPECT_EQ(run.exitCode, 2) << c.script;
    EXPECT_NE(run.errors.find(c.line), std::string::npos) << c.script << run.errors;
  }
}

// Two runs of one script in separate fresh folders must produce byte-identical shots and dumps;
// the script sets its clock before its first frame.
TEST(Driver, SameScriptGivesTheSameRun) {
  const std::string script =
      "clock 123456\nframe 13\nwait 2500\ntap 120 40\nwait 1500\npress 39\nwait 700\n";
  std::string shots[2], dumps[2];
  for (int i = 0; i < 2; ++i) {
    ScratchDir dir;
    dir.AddPack();
    // The shot and dump come last, after all the input, and the paths differ between runs while
    // the content must not.
    GameRun run = RunScript(dir, script + "shot " + dir.File("end.png") + "\ndump " + dir.File("end.txt") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    shots[i] = dir.Read("end.png");
    dumps[i] = dir.Read("end.txt");
  }
  EXPECT_FALSE(shots[0].empty());
  EXPECT_EQ(shots[0], shots[1]);
  EXPECT_EQ(dumps[0], dumps[1]);
}

// A recorded run, replayed headless, ends in the same state.
TEST(Driver, RecordingReplaysTheSameSession) {
  ScratchDir dir;
  dir.AddPack();
  // The lambda writes s.txt while the argument string is being built, so the file exists before
  // the program starts.
  GameRun first = RunGame(dir, "--headless --record '" + dir.File("rec.txt") + "' --script '" +
                                   [&] {
                                     dir.Write("s.txt",
                                               "frame 11\nwait 2000\nframe 23\ntap 100 30\nwait 900\n"
                                               "key down 37\nframes 3\nkey up 37\nsuspend\nwait 400\nresume 50\nwait 300\n");
                                     return dir.File("s.txt");
                                   }() + "'");
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  std::string recording = dir.Read("rec.txt");
  // The recording must hold a clock line, the key press as given, and a resume line carrying 464
  // rather than the script's 50.
  EXPECT_NE(recording.find("clock 100000\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find("key down 37\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find("resume 464\n"), std::string::npos) << recording;

  // The recording is replayed with a dump and shot added, and the original script is rerun with
  // the same additions; both pairs of files must match byte for byte.
  dir.Write("replay.txt", recording + "dump " + dir.File("replayed.txt") + "\nshot " + dir.File("replayed.png") + "\n");
  dir.Write("again.txt", dir.Read("s.txt") + "dump " + dir.File("original.txt") + "\nshot " + dir.File("original.png") + "\n");
  ASSERT_EQ(RunGame(dir, "--headless --script '" + dir.File("again.txt") + "'").exitCode, 0);
  GameRun replay = RunGame(dir, "--headless --script '" + dir.File("replay.txt") + "'");
  ASSERT_EQ(replay.exitCode, 0) << replay.errors;
  EXPECT_EQ(dir.Read("replayed.txt"), dir.Read("original.txt"));
  EXPECT_EQ(dir.Read("replayed.png"), dir.Read("original.png"));
}

}  // namespace

namespace {

// The windowed game on SDL's dummy video driver, its window closed after a few frames as the
// player closes it; it leaves window.cfg as the window was. The timeout only keeps a run that
// never closes from holding up the tests.
GameRun RunWindowed(const ScratchDir& dir, const std::string& arguments) {
  // DELVERS_CLOSE_AFTER_FRAMES ends the run after 20 frames; XDG_RUNTIME_DIR is kept inside the
  // scratch folder, and timeout stops a run that never ends.
  return RunGame(dir, arguments,
                 "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "
                 "ASAN_OPTIONS=detect_leaks=0 XDG_RUNTIME_DIR='" + dir.path() + "' DELVERS_CLOSE_AFTER_FRAMES=20 timeout 60");
}

// Returns the first line that starts with name and a space, without its newline; with no newline
// after it, substr takes the rest. For example, "scale 2\nfullscreen 0\n" with "scale" gives
// "scale 2", and a missing name gives "".
std::string Line(const std::string& text, const std::string& name) {
  const size_t at = text.find(name + " ");
  return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
}

}  // namespace

// The window's scale, fullscreen and position come back at the next start; --scale on the
// command line wins over them, but no larger than the screen (the dummy driver's is 1024 x 768);
// headless runs neither read nor write the file.
TEST(Driver, TheWindowsPlaceIsKeptBetweenRuns) {
  ScratchDir dir;
  dir.AddPack();
  // Scale 16 asks for 3840 x 5120; scale 2 (480 x 640) fits within 1024 x 768 but scale 3 (720 x
  // 960) is too tall, so 2 is used and stored.
  GameRun large = RunWindowed(dir, "--scale 16");
  ASSERT_EQ(large.exitCode, 0) << large.errors;
  std::string stored = dir.Read("window.cfg");
  EXPECT_EQ(Line(stored, "scale"), "scale 2") << stored;
  EXPECT_NE(large.errors.find("delvers: a window at scale 16 (3840 x 5120) does not fit the screen's 1024 x 768; "
                              "scale 2 is used\n"),
            std::string::npos)
      << large.errors;
  EXPECT_EQ(Line(stored, "fullscreen"), "fullscreen 0") << stored;

  // A file written by hand is read at start and must be written back unchanged at close.
  dir.Write("window.cfg", "scale 1\nfullscreen 1\nx 10\ny 20\n");
  ASSERT_EQ(RunWindowed(dir, "").exitCode, 0);
  stored = dir.Read("window.cfg");
  EXPECT_EQ(stored, "scale 1\nfullscreen 1\nx 10\ny 20\n") << "restored, and written back as it was";

  // A --scale on the command line also stores fullscreen as off.
  ASSERT_EQ(RunWindowed(dir, "--scale 2").exitCode, 0);
  stored = dir.Read("window.cfg");
  EXPECT_EQ(Line(stored, "scale"), "scale 2") << stored;
  EXPECT_EQ(Line(stored, "fullscreen"), "fullscreen 0") << "--scale asks for a window: " << stored;

  // A headless run in the same folder leaves window.cfg as it was, and a headless run in a fresh
  // folder creates none.
  dir.Write("script.txt", "wait 3000\n");
  ASSERT_EQ(RunGame(dir, "--headless --script '" + dir.File("script.txt") + "'").exitCode, 0);
  EXPECT_EQ(dir.Read("window.cfg"), stored);
  ScratchDir fresh;
  fresh.AddPack();
  ASSERT_EQ(RunScript(fresh, "wait 3000\n").exitCode, 0);
  EXPECT_FALSE(std::filesystem::exists(fresh.File("window.cfg")));
}
