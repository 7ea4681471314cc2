// The headless driver, end to end: the built program runs scripts against the built pack.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game_run.h"
#include "data/pack.h"
#include "data/pack_writer.h"
#include "store/settings.h"

namespace {

TEST(Driver, MissingPackEndsWithTheFatalMessage) {
  ScratchDir dir;  // no PACK0.DAT in it
  GameRun run = RunGame(dir, "--headless");
  EXPECT_EQ(run.exitCode, 255);
  EXPECT_NE(run.errors.find("Datfile not found!"), std::string::npos) << run.errors;
}

// The windowed game on SDL's dummy video driver: the same message and exit code.
TEST(Driver, MissingPackEndsWithTheFatalMessageInAWindowToo) {
  ScratchDir dir;
  GameRun run = RunGame(dir, "",
                        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "
                        "ASAN_OPTIONS=detect_leaks=0 XDG_RUNTIME_DIR='" + dir.path() + "'");
  EXPECT_EQ(run.exitCode, 255);
  EXPECT_NE(run.errors.find("Datfile not found!"), std::string::npos) << run.errors;
}

// A damaged pack whose level table the parser refuses: one line on stderr says why, and the
// program ends with a failure status instead of quietly.
TEST(Driver, RefusedLevelTableEndsWithItsReason) {
  ScratchDir dir;
  std::vector<std::vector<uint8_t>> entries;
  const std::string savedDir = ProgramDir();
  PackClose();
  SetProgramDir(DELVERS_BUILD_DIR);
  ASSERT_TRUE(PackOpen());
  std::unique_ptr<uint8_t[]> data;
  uint32_t size = 0;
  while (PackReadNext(data, size)) entries.emplace_back(data.get(), data.get() + size);
  PackClose();
  SetProgramDir(savedDir.c_str());
  ASSERT_FALSE(entries.empty());
  const std::string damaged = "1\r\n5,3,0,5,0,5,10,60,5,0,0\r\nShort\r\nNo map.\r\n*****\r\n";
  entries.back().assign(damaged.begin(), damaged.end());
  ASSERT_TRUE(WritePack(dir.File("PACK0.DAT").c_str(), entries));
  dir.Write("script.txt", "wait 100\n");

  GameRun run = RunGame(dir, "--headless --script '" + dir.File("script.txt") + "'");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.errors,
            "Delvers: the level table of the data pack was refused: row 0 of 1: its map runs past the end of "
            "the text.\n");
}

// Width and height from a PNG's header chunk.
void PngSize(const std::string& png, uint32_t& width, uint32_t& height) {
  auto be32 = [&](size_t at) {
    return uint32_t(uint8_t(png[at])) << 24 | uint32_t(uint8_t(png[at + 1])) << 16 |
           uint32_t(uint8_t(png[at + 2])) << 8 | uint8_t(png[at + 3]);
  };
  width = png.size() > 24 ? be32(16) : 0;
  height = png.size() > 24 ? be32(20) : 0;
}

// The orientation stored in the settings decides the screen at the next start.
TEST(Driver, LandscapeSettingStartsWithTheWideScreen) {
  ScratchDir dir;
  dir.AddPack();
  SetProgramDir(dir.path().c_str());
  ResetSettings();
  GameSettings.orientation = 1;
  ASSERT_TRUE(SaveSettings());
  GameRun run = RunScript(dir, "wait 4000\nexpect screen 1\nshot " + dir.File("wide.png") + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  uint32_t width, height;
  PngSize(dir.Read("wide.png"), width, height);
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
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    dir.AddPack();
    GameRun run = RunScript(dir, c.script);
    EXPECT_EQ(run.exitCode, 2) << c.script;
    EXPECT_NE(run.errors.find(c.line), std::string::npos) << c.script << run.errors;
  }
}

TEST(Driver, SameScriptGivesTheSameRun) {
  const std::string script =
      "clock 123456\nframe 13\nwait 2500\ntap 120 40\nwait 1500\npress 39\nwait 700\n";
  std::string shots[2], dumps[2];
  for (int i = 0; i < 2; ++i) {
    ScratchDir dir;
    dir.AddPack();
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
  GameRun first = RunGame(dir, "--headless --record '" + dir.File("rec.txt") + "' --script '" +
                                   [&] {
                                     dir.Write("s.txt",
                                               "frame 11\nwait 2000\nframe 23\ntap 100 30\nwait 900\n"
                                               "key down 37\nframes 3\nkey up 37\nsuspend\nwait 400\nresume 50\nwait 300\n");
                                     return dir.File("s.txt");
                                   }() + "'");
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  std::string recording = dir.Read("rec.txt");
  EXPECT_NE(recording.find("clock 100000\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find("key down 37\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find("resume 464\n"), std::string::npos) << recording;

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

// The windowed game on SDL's dummy video driver, ended after a few seconds by SIGTERM as a
// desktop session ends it; it leaves window.cfg as the window was.
GameRun RunWindowed(const ScratchDir& dir, const std::string& arguments) {
  return RunGame(dir, arguments,
                 "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "
                 "ASAN_OPTIONS=detect_leaks=0 XDG_RUNTIME_DIR='" + dir.path() + "' timeout -s TERM 8");
}

std::string Line(const std::string& text, const std::string& name) {
  const size_t at = text.find(name + " ");
  return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
}

}  // namespace

// The window's scale, fullscreen and position come back at the next start; --scale on the
// command line wins over them; headless runs neither read nor write the file.
TEST(Driver, TheWindowsPlaceIsKeptBetweenRuns) {
  ScratchDir dir;
  dir.AddPack();
  RunWindowed(dir, "--scale 3");
  std::string stored = dir.Read("window.cfg");
  EXPECT_EQ(Line(stored, "scale"), "scale 3") << stored;
  EXPECT_EQ(Line(stored, "fullscreen"), "fullscreen 0") << stored;

  dir.Write("window.cfg", "scale 1\nfullscreen 1\nx 10\ny 20\n");
  RunWindowed(dir, "");
  stored = dir.Read("window.cfg");
  EXPECT_EQ(stored, "scale 1\nfullscreen 1\nx 10\ny 20\n") << "restored, and written back as it was";

  RunWindowed(dir, "--scale 2");
  stored = dir.Read("window.cfg");
  EXPECT_EQ(Line(stored, "scale"), "scale 2") << stored;
  EXPECT_EQ(Line(stored, "fullscreen"), "fullscreen 0") << "--scale asks for a window: " << stored;

  dir.Write("script.txt", "wait 3000\n");
  ASSERT_EQ(RunGame(dir, "--headless --script '" + dir.File("script.txt") + "'").exitCode, 0);
  EXPECT_EQ(dir.Read("window.cfg"), stored);
  ScratchDir fresh;
  fresh.AddPack();
  ASSERT_EQ(RunScript(fresh, "wait 3000\n").exitCode, 0);
  EXPECT_FALSE(std::filesystem::exists(fresh.File("window.cfg")));
}
