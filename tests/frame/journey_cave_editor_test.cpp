// Journey: the cave editor. A session of keys and mouse makes a small cave out of the new one,
// sets its numbers, tests it, wins it, keeps the moves as its route and saves; the saved file is
// the text a person would write, and `--caves` plays it from the world map to the win.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "journey_support.h"
#include "journey_test_pack.h"

namespace {

constexpr int kTab = 9, kBackspace = 8, kDown = 40, kLeft = 37, kRight = 39, kSpace = 32, kF5 = 116, kF6 = 117;

std::string Key(int code, int times = 1) {
  std::string out;
  for (int i = 0; i < times; ++i) out += "key down " + std::to_string(code) + "\nkey up " + std::to_string(code) + "\n";
  return out;
}

std::string Ctrl(char letter) { return "key down 17\n" + Key(letter) + "key up 17\n"; }

// Letters (capitals with Shift), digits and spaces as the keys that type them.
std::string Typed(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ' ') out += Key(kSpace);
    else if (std::isupper(static_cast<unsigned char>(c))) out += "key down 16\n" + Key(c) + "key up 16\n";
    else out += Key(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

const char* const kExpectedFile =
    "cave 20\n"
    "name Tiny Vault\n"
    "hint Collect the diamonds and find the exit.\n"
    "time 30\n"
    "needed 2\n"
    "value 8\n"
    "extra 10\n"
    "map\n"
    "********\n"
    "*\"!!!!!*\n"
    "*!!$!$!*\n"
    "*!!!!!#*\n"
    "********\n"
    "solve DR5D.\n"
    "end\n";

// The palette in portrait: 16-pixel pictures from (0, 242), fifteen a row.
std::string TapPalette(int index) {
  return "tap " + std::to_string(index % 15 * 16 + 8) + " " + std::to_string(242 + index / 15 * 16 + 8) + "\n";
}

TEST(CaveEditor, ACaveIsBuiltTestedWonSavedAndPlayed) {
  ScratchDir dir;
  dir.AddPack();
  ChooseOrientation(dir, Orientation::Portrait);
  const std::string shots = JourneyShotDir();
  std::string script =
      "frame 20\nwait 3000\nexpect editorPage 0\nexpect size 12x10\n"
      // The right button drags the view over the 12 x 10 map.
      "right down 120 120\nright move 60 120\nright up 60 120\nframes 1\nexpect view 2,0\n";
  // The settings: name, time, diamonds needed, value; the right and bottom edges move in.
  script += Key(kTab) + Key(kBackspace, 8) + Typed("Tiny Vault");
  script += Key(kDown, 2) + Key(kBackspace, 2) + Typed("30");
  script += Key(kDown) + Typed("2");
  script += Key(kDown) + Key(kBackspace) + Typed("8");
  script += Key(kDown, 7) + Key(kLeft, 4) + Key(kDown) + Key(kLeft, 5);
  script += "frames 1\nshot " + shots + "editor_settings_portrait.png\n";
  script += Key(kTab) + "frames 1\nexpect size 8x5\nexpect time 30\nexpect needed 2\n";
  // Two diamonds in one stroke of the mouse; a boulder painted and taken back.
  script += TapPalette(4) + "stylus down 84 60\nstylus move 132 60\nstylus up 132 60\nframes 1\n";
  script += "dump " + dir.File("stroke.txt") + "\n";
  script += TapPalette(5) + "tap 108 84\nframes 1\n" + Ctrl('Z') + "frames 1\n";
  script += "dump " + dir.File("undone.txt") + "\n";
  // The exit, which the smaller map lost, put in with the keyboard cursor.
  script += TapPalette(3) + Key(kRight, 2) + Key(kSpace) + "frames 1\nexpect cursor 6,3\n";
  script += "shot " + shots + "editor_map_portrait.png\n";
  // The test: walk to both diamonds and into the exit.
  script += "frame 200\n" + Key(kF5) + "frames 3\nexpect screen 13\n";
  script += "press down\npress right\npress right\npress right\npress right\npress right\n"
            "expect exitOpen 1\npress down\nframes 3\nexpect screen 15\n"
            "frame 16\nwait 3500\nframes 2\nexpect editorPage 3\n"
            "# the two ticks before the first move are not kept\nexpect route DR5D.\n";
  script += "shot " + shots + "editor_route_portrait.png\n";
  script += Key('S') + "frames 1\nexpect solve DR5D.\n" + Ctrl('S') + "frames 1\nexpect changed 0\n";
  script += Key(27) + "frames 5\n";
  dir.Write("edit.txt", script);
  GameRun run = RunGame(dir, "--headless --edit '" + dir.File("vault.txt") + "' --script '" + dir.File("edit.txt") + "'");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // One stroke is one undo step, and Ctrl+Z takes the boulder back.
  const std::string stroke = dir.Read("stroke.txt"), undone = dir.Read("undone.txt");
  EXPECT_NE(stroke.find("undo: "), std::string::npos);
  EXPECT_EQ(stroke.substr(stroke.find("undo: ")), undone.substr(undone.find("undo: ")));
  EXPECT_EQ(dir.Read("vault.txt"), kExpectedFile);

  // The saved cave, played as a custom cave from the world map.
  dir.Write("play.txt", ShotsIntoBuildDir(std::string(kStartToMap) + kMapIntoLevel20 +
                            "expect diamondsNeeded 2\nframe 200\n"
                            "press down\nframes 1\npress right\nframes 1\npress right\nframes 1\n"
                            "press right\nframes 1\npress right\nframes 1\npress right\nframes 1\n"
                            "expect exitOpen 1\npress down\nframes 3\nexpect screen 15\n"
                            "frame 16\nwait 3500\nexpect screen 11\n"));
  GameRun play =
      RunGame(dir, "--headless --caves '" + dir.File("vault.txt") + "' --script '" + dir.File("play.txt") + "'");
  EXPECT_EQ(play.exitCode, 0) << play.errors;
}

// An existing file in landscape: the cave of row 20 is opened, changed, refused by the checker
// and saved only when the player confirms; closing with unsaved changes asks first.
TEST(CaveEditor, FaultsAreListedAndSavingAnywayOrClosingIsAsked) {
  ScratchDir dir;
  dir.AddPack();
  ChooseOrientation(dir, Orientation::Landscape);
  std::ifstream example(std::string(DELVERS_SOURCE_DIR) + "examples/first_cave.txt");
  dir.Write("caves.txt", std::string(std::istreambuf_iterator<char>(example), std::istreambuf_iterator<char>()));
  const std::string shots = JourneyShotDir();
  std::string script = "frame 20\nwait 3000\nexpect editorPage 0\nexpect size 10x6\nexpect needed 2\n";
  // The palette stands right of the view, five pictures a row: the boulder is the sixth.
  script += "hover 280 8\nframes 1\nexpect hovered 2\nhover 100 100\nframes 1\nexpect hovered -1\n";
  script += "tap 248 24\ntap 108 84\nframes 1\nexpect changed 1\nexpect chosen 5\n";
  script += "shot " + shots + "editor_map_landscape.png\n";
  script += Key(kTab) + Key(kDown, 3) + Typed("9") + "frames 1\nexpect needed 29\n";
  script += "shot " + shots + "editor_settings_landscape.png\n";
  script += Ctrl('S') + "frames 1\nexpect editorPage 3\nshot " + shots + "editor_faults_landscape.png\n";
  script += "dump " + dir.File("refused.txt") + "\n";
  script += Key('N') + "frames 1\nexpect editorPage 1\nexpect changed 1\n";
  script += Ctrl('S') + "frames 1\nexpect editorPage 3\n" + Key('Y') + "frames 1\nexpect changed 0\n";
  script += Key(kBackspace) + "frames 1\nexpect needed 2\nexpect changed 1\n";
  script += Key(27) + "frames 1\nexpect editorPage 0\n" + Key(27) + "frames 1\nexpect editorPage 3\n";
  // Closing the window asks too.
  script += Key('N') + "frames 1\nexpect editorPage 0\nclose\nframes 1\nexpect editorPage 3\n" + Key('Y') + "frames 5\n";
  dir.Write("edit.txt", script);
  GameRun run = RunGame(dir, "--headless --edit '" + dir.File("caves.txt") + "' --cave 20 --script '" +
                                 dir.File("edit.txt") + "'");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string saved = dir.Read("caves.txt");
  EXPECT_NE(saved.find("needed 29\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("*!%!%!!!!*\n"), std::string::npos) << saved;
}

// The third cave of a file: its faults name its own line, the row is chosen on the settings page
// (the world shown beside it), and the file keeps the other caves.
TEST(CaveEditor, TheThirdCaveIsFaultedAtItsLineAndMovedToAnotherRow) {
  ScratchDir dir;
  dir.AddPack();
  ChooseOrientation(dir, Orientation::Portrait);
  std::ifstream example(std::string(DELVERS_SOURCE_DIR) + "examples/first_cave.txt");
  const std::string cave(std::istreambuf_iterator<char>(example), std::istreambuf_iterator<char>{});
  std::string text;
  for (const char* row : {"cave 20", "cave 21", "cave 22"}) {
    text += std::string(cave).replace(cave.find("cave 20"), 7, row) + "\n";
  }
  dir.Write("caves.txt", text);
  const std::string shots = JourneyShotDir();
  std::string script = "frame 20\nwait 3000\nexpect row 22\nshot " + shots + "editor_keys_hint_portrait.png\n";
  script += Key(112) + "frames 1\nexpect editorPage 4\nshot " + shots + "editor_keys_portrait.png\n";
  script += Key(kSpace) + "frames 1\nexpect editorPage 0\n";
  // Too many diamonds needed: refused, and the fault names the cave's line.
  script += Key(kTab) + Key(kDown, 3) + Typed("9") + Ctrl('S') + "frames 1\nexpect editorPage 3\n";
  script += "dump " + dir.File("refused.txt") + "\n" + Key('N') + Key(kBackspace) + "frames 1\nexpect needed 2\n";
  // Up to the row: one step right is row 23, in Tobin's world.
  script += Key(38, 4) + Key(kRight) + "frames 1\nexpect row 23\nshot " + shots + "editor_row_portrait.png\n";
  script += Ctrl('S') + "frames 1\nexpect changed 0\n" + Key(27) + Key(27) + "frames 5\n";
  dir.Write("edit.txt", script);
  GameRun run = RunGame(dir, "--headless --edit '" + dir.File("caves.txt") + "' --cave 22 --script '" +
                                 dir.File("edit.txt") + "'");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string saved = dir.Read("caves.txt");
  // The line of the third cave in the file as it was when the save was refused.
  const size_t third = text.find("cave 22");
  const int line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(third), '\n')) + 1;
  const std::string refused = dir.Read("refused.txt");
  EXPECT_NE(refused.find("caves.txt:" + std::to_string(line) + " (cave 22)"), std::string::npos) << refused;
  for (const char* row : {"cave 20\n", "cave 21\n", "cave 23\n"}) EXPECT_NE(saved.find(row), std::string::npos) << row;
  EXPECT_EQ(saved.find("cave 22\n"), std::string::npos) << saved;
}

// A cave that claims it needs the boot, though the boot lies aside: the settings page shows the
// claim, F6 finds the win without the boot, and saving keeps the claim.
TEST(CaveEditor, TheClaimsAreShownCheckedAndKept) {
  ScratchDir dir;
  dir.AddPack();
  ChooseOrientation(dir, Orientation::Landscape);
  dir.Write("caves.txt",
            "cave 20\nname Boot Aside\nhint Take the diamond.\ntime 30\nneeded 1\nvalue 5\n; needs: boot\nmap\n"
            "*********\n*\"!$!!!#*\n*!9!!!!!*\n*********\nend\n");
  const std::string shots = JourneyShotDir();
  std::string script = "frame 20\nwait 3000\n" + Key(kTab) + "frames 1\nexpect editorPage 1\n";
  script += "shot " + shots + "editor_claims_landscape.png\n";
  script += Key(kF6) + "frames 3\nexpect editorPage 3\nshot " + shots + "editor_claims_checked_landscape.png\n";
  script += "dump " + dir.File("checked.txt") + "\n" + Key(27) + "frames 1\nexpect editorPage 1\n";
  script += Typed("s") + Ctrl('S') + "frames 1\nexpect changed 0\n" + Key(27) + Key(27) + "frames 5\n";
  dir.Write("edit.txt", script);
  GameRun run = RunGame(dir, "--headless --edit '" + dir.File("caves.txt") + "' --cave 20 --script '" +
                                 dir.File("edit.txt") + "'");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string checked = dir.Read("checked.txt");
  EXPECT_NE(checked.find("shown: Won without Boot in 6 ticks: | R6 |"), std::string::npos) << checked;
  const std::string saved = dir.Read("caves.txt");
  EXPECT_NE(saved.find("name Boot Asides\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("; needs: Boot\nmap\n"), std::string::npos) << saved;
}

}  // namespace
