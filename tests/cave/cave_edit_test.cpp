// The cave editor's model: the source writer that saves a cave as a person would write it,
// painting, resizing from any edge, and undo and redo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cave/cave_edit.h"
#include "cave/cave_source.h"
#include "cave/elements.h"

namespace {

// Parses a route with ParseSolution; on a parse failure the test fails with the parser's error
// text, and the steps vector is still returned as the parser left it.
std::vector<SolutionStep> Steps(const std::string& route) {
  std::vector<SolutionStep> steps;
  std::string error;
  EXPECT_TRUE(ParseSolution(route, steps, error)) << error;
  return steps;
}

// Compares two routes as parsed steps (kind and value of each, in order), so routes that read
// differently but parse to the same steps count as equal; different step counts are unequal at
// once.
bool SameSteps(const std::string& a, const std::string& b) {
  std::vector<SolutionStep> x = Steps(a), y = Steps(b);
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i) {
    if (x[i].kind != y[i].kind || x[i].value != y[i].value) return false;
  }
  return true;
}

// Every cave in the assets directory is written with WriteCaveSource, read back from that text and
// compared field by field, with routes compared as parsed steps.
TEST(CaveSourceWriter, EveryBuiltInCaveReadsBackAsItWasWritten) {
  std::vector<std::string> errors;
  std::vector<CaveSource> caves = ReadCaveSources(DELVERS_SOURCE_DIR "assets/levels", errors);
  ASSERT_TRUE(errors.empty());
  ASSERT_FALSE(caves.empty());
  for (const CaveSource& cave : caves) {
    // Labels each failure below with the cave's row.
    SCOPED_TRACE("cave " + std::to_string(cave.row));
    const std::string text = WriteCaveSource(cave);
    std::vector<CaveSource> back;
    ReadCaveText(text, "written", back, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(back.size(), 1u);
    const CaveSource& b = back[0];
    EXPECT_EQ(b.row, cave.row);
    EXPECT_EQ(b.name, cave.name);
    EXPECT_EQ(b.hint, cave.hint);
    EXPECT_EQ(b.map, cave.map);
    // The eight numbers are put in matching order into two arrays so one loop compares them; a
    // failure reports the index, e.g. 4 for timeBonus.
    const int numbers[] = {cave.timeLimit, cave.diamondsNeeded, cave.diamondValue, cave.extraDiamondValue,
                           cave.timeBonus, cave.effectTime, cave.diamondsTotal, cave.tileSet};
    const int read[] = {b.timeLimit, b.diamondsNeeded, b.diamondValue, b.extraDiamondValue,
                        b.timeBonus, b.effectTime, b.diamondsTotal, b.tileSet};
    for (size_t i = 0; i < std::size(numbers); ++i) EXPECT_EQ(read[i], numbers[i]) << "number " << i;
    EXPECT_TRUE(SameSteps(b.solution, cave.solution));
    EXPECT_TRUE(SameSteps(b.allDiamonds, cave.allDiamonds));
    EXPECT_EQ(b.needs, cave.needs);
    // Written again, the text is the same: saving twice changes nothing.
    EXPECT_EQ(WriteCaveSource(b), text);
  }
}

TEST(CaveSourceWriter, ClaimsAreReadFromTheirLinesAndWrittenBackBeforeTheMap) {
  // Names in any case or codes, over several lines, one right after the map; other comments go.
  const std::string text =
      "; the file's own comment\n"
      "cave 5\nname Claims\nhint h\n; needs: boot BOULDER\n; just a comment\ntime 30\nneeded 1\nvalue 5\n"
      ";needs: 24 Boot\nmap\n*****\n*\"$#*\n*****\n; needs: Bomb\nsolve R2\nend\n";
  std::vector<std::string> errors;
  std::vector<CaveSource> caves;
  ReadCaveText(text, "claims", caves, errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(caves.size(), 1u);
  // Expected in order of first appearance: Boot and Boulder from the first claim line, then the
  // number 24 read as an element code, while that line's Boot is already listed and is not
  // repeated; Bomb comes from the line after the map.
  const std::vector<int> claimed = {Boot, Boulder, TurnLever, Bomb};
  EXPECT_EQ(caves[0].needs, claimed);
  EXPECT_EQ(caves[0].map.size(), 3u);
  const std::string written = WriteCaveSource(caves[0]);
  // The writer gathers all claims into one line of element names placed right before "map" and
  // drops every other comment, including the file's own.
  EXPECT_NE(written.find("; needs: Boot Boulder TurnLever Bomb\nmap\n"), std::string::npos) << written;
  EXPECT_EQ(written.find("comment"), std::string::npos) << written;
  std::vector<CaveSource> back;
  ReadCaveText(written, "written", back, errors);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].needs, claimed);

  // A name no element has is a fault at its line.
  caves.clear();
  // errors is empty after the checks above, so a size of one means only the unknown name faulted;
  // the message carries the source name with the line as "typo:3" and quotes the word.
  ReadCaveText("cave 5\nname C\n; needs: Boots\nend\n", "typo", caves, errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("typo:3"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("'Boots'"), std::string::npos) << errors[0];
}

TEST(CaveSourceWriter, KeysComeInTheirOrderAndDefaultsAreLeftOut) {
  // NewCave(row, width, height): here a 5 x 3 cave whose one inner row is start, dirt and exit.
  CaveSource cave = NewCave(3, 5, 3);
  cave.name = "Tiny";
  cave.hint = "Go right. ";
  cave.solution = "R2";
  // The hint's trailing space is not written, and time, needed and value appear even at their
  // values from NewCave.
  EXPECT_EQ(WriteCaveSource(cave),
            "cave 3\nname Tiny\nhint Go right.\ntime 60\nneeded 0\nvalue 5\nmap\n*****\n*\"!#*\n*****\n"
            "solve R2\nend\n");
  cave.extraDiamondValue = 7;
  cave.timeBonus = 12;
  cave.totalGiven = true;
  cave.tileSet = 4;
  // Set away from their defaults, extra, bonus, total and tiles follow value in this fixed order;
  // total is written as 0 because totalGiven marks it as given although diamondsTotal stays 0.
  EXPECT_NE(WriteCaveSource(cave).find("value 5\nextra 7\nbonus 12\ntotal 0\ntiles 4\nmap\n"), std::string::npos);
}

class EditTest : public testing::Test {
 protected:
  // Each test starts from an 8 x 6 cave of row 60 with the start at (1, 1) and the exit at (6, 4);
  // At reads map rows as map[y][x].
  void SetUp() override { edit.cave = NewCave(60, 8, 6); }
  char At(int x, int y) const { return edit.cave.map[y][x]; }
  CaveEdit edit;
};

TEST_F(EditTest, ANewCaveIsClosedWithOneStartAndOneExitAndPassesTheChecker) {
  std::vector<std::string> faults;
  CheckCave(edit.cave, faults, false);
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_EQ(At(1, 1), '"');
  EXPECT_EQ(At(6, 4), '#');
}

// PaintCell returns true only when the map changed, and placing the start or the exit elsewhere
// turns its old cell into dirt so each stays single.
TEST_F(EditTest, PaintingKeepsTheBorderSteelAndOneStartAndExit) {
  EXPECT_FALSE(PaintCell(edit, 0, 2, Diamond));           // border: steel only
  EXPECT_TRUE(PaintCell(edit, 0, 2, SteelWall3));
  EXPECT_FALSE(PaintCell(edit, 3, 3, Hero));              // the game's own cells are not placed
  EXPECT_FALSE(PaintCell(edit, 8, 2, Diamond));           // outside the map
  EXPECT_TRUE(PaintCell(edit, 4, 2, HeroStart));          // the start moves
  EXPECT_EQ(At(1, 1), '!');
  EXPECT_EQ(At(4, 2), '"');
  EXPECT_TRUE(PaintCell(edit, 2, 3, ExitClosed));         // and so does the exit
  EXPECT_EQ(At(6, 4), '!');
  EXPECT_FALSE(PaintCell(edit, 2, 3, ExitClosed));        // no change, nothing to undo
  std::vector<std::string> faults;
  CheckCave(edit.cave, faults, false);
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(EditTest, UndoAndRedoWalkBackAndForthThroughEveryStroke) {
  // states[i] is the map after i strokes, states[0] the fresh cave, so each Undo must land one
  // entry back and each Redo one forward.
  std::vector<std::vector<std::string>> states{edit.cave.map};
  for (int i = 0; i < 150; ++i) {
    MarkUndoStep(edit);
    // Strokes cycle over the 6 x 4 inner cells, x 1 to 6 and y 1 to 4, alternating Diamond and
    // Boulder.
    PaintCell(edit, 1 + i % 6, 1 + (i / 6) % 4, i % 2 ? Boulder : Diamond);
    states.push_back(edit.cave.map);
  }
  // The oldest steps fall away past the limit; those kept come back in order.
  for (int i = 149; i >= 0; --i) {
    ASSERT_TRUE(Undo(edit)) << i;
    ASSERT_EQ(edit.cave.map, states[i]) << i;
  }
  EXPECT_FALSE(Undo(edit));
  for (int i = 1; i <= 150; ++i) {
    ASSERT_TRUE(Redo(edit));
    ASSERT_EQ(edit.cave.map, states[i]);
  }
  EXPECT_FALSE(Redo(edit));
  // A new change after an undo drops what could have been redone.
  Undo(edit);
  MarkUndoStep(edit);
  PaintCell(edit, 3, 3, Wall);
  EXPECT_FALSE(Redo(edit));
}

TEST_F(EditTest, UndoKeepsItsLimitOfSteps) {
  // Past kEditUndoSteps marked strokes the oldest ones drop, so after 50 extra strokes exactly
  // kEditUndoSteps undos succeed and the next one fails.
  for (int i = 0; i < kEditUndoSteps + 50; ++i) {
    MarkUndoStep(edit);
    PaintCell(edit, 1 + i % 6, 2, i % 2 ? Boulder : Diamond);
  }
  int undone = 0;
  while (Undo(edit)) ++undone;
  EXPECT_EQ(undone, kEditUndoSteps);
}

// left, top, right and bottom are cells added (positive) or removed (negative) at that edge; width
// and height are the expected size starting from 8 x 6.
struct ResizeCase {
  const char* what;
  int left, top, right, bottom;
  int width, height;
  int diamondX, diamondY;  // where the diamond painted at (3, 2) ends up; -1 when cut off
};

TEST_F(EditTest, ResizingFromAnyEdgeKeepsTheContentAndTheSteelBorder) {
  // E.g. growing left by 2 gives width 10 and moves the diamond from x 3 to 5; shrinking left by 3
  // would put it at x 0, the new border column, so steel replaces it and no diamond is left.
  const ResizeCase cases[] = {
      {"grow left", 2, 0, 0, 0, 10, 6, 5, 2},      {"grow top", 0, 3, 0, 0, 8, 9, 3, 5},
      {"grow right", 0, 0, 4, 0, 12, 6, 3, 2},     {"grow bottom", 0, 0, 0, 1, 8, 7, 3, 2},
      {"shrink left", -2, 0, 0, 0, 6, 6, 1, 2},    {"shrink left past it", -3, 0, 0, 0, 5, 6, -1, -1},
      {"shrink top", 0, -1, 0, 0, 8, 5, 3, 1},     {"shrink right", 0, 0, -2, 0, 6, 6, 3, 2},
  };
  for (const ResizeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp is called by hand so every case starts from the fresh 8 x 6 cave, since all cases run
    // in one test.
    SetUp();
    PaintCell(edit, 3, 2, Diamond);
    ASSERT_TRUE(ResizeCave(edit, c.left, c.top, c.right, c.bottom));
    ASSERT_EQ(edit.cave.Width(), c.width);
    ASSERT_EQ(edit.cave.Height(), c.height);
    EXPECT_EQ(edit.cave.Count('$'), c.diamondX < 0 ? 0 : 1);
    if (c.diamondX >= 0) {
      EXPECT_EQ(At(c.diamondX, c.diamondY), '$');
    }
    for (int x = 0; x < c.width; ++x) EXPECT_TRUE(At(x, 0) == '*' && At(x, c.height - 1) == '*');
    for (int y = 0; y < c.height; ++y) EXPECT_TRUE(At(0, y) == '*' && At(c.width - 1, y) == '*');
    // A resize is a single undo step that brings back the whole map, width included.
    ASSERT_TRUE(Undo(edit));
    EXPECT_EQ(edit.cave.Width(), 8);
  }
  EXPECT_FALSE(ResizeCave(edit, -3, 0, -3, 0));   // smaller than a border round one cell
  EXPECT_FALSE(ResizeCave(edit, 0, 0, 60, 60));   // more than the cave layers hold
}

}  // namespace
