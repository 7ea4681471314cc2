// The caves as their authors write them (assets/levels/*.txt) and the level table text the game
// reads, with every rule a cave must keep checked before it goes into the pack.
//
// A source file holds caves one after another; ';' starts a comment line. One cave:
//
//   cave 12                      the table row, 0 to 119
//   name Rolling Stones          shown on the world map
//   hint Boulders %5 roll off... (more hint lines are joined with a space; '%n' shows element n)
//   time 90                      seconds on the clock
//   needed 6                     diamonds that open the exit
//   value 5                      points per diamond (and per second left)
//   extra 10                     points per diamond after the exit opened (default 2 x value)
//   bonus 10                     seconds a time item adds (default 10)
//   effect 8                     seconds a freeze item holds the creatures (default 8)
//   total 9                      diamonds the cave can yield (default: those in the map; a cave
//                                whose creatures, growth or change walls make diamonds says it)
//   tiles 2                      tile set (default by world; the heroes' own worlds are 5)
//   map                          then the rows in the level text's characters (element + 32)
//   *******
//   *"!$!#*
//   *******
//   solve R4                     the hero's moves, tick by tick (several lines are joined)
//   all R2L...                   a second solution that collects every diamond (optional when
//                                the first one already does)
//   end
//
// A comment line inside a cave of the form `; needs: Boot Boulder` is the cave's claim about what
// it needs to be won: element names as the code names them (any case) or their codes. The claims
// are kept with the cave and written back with it; `levelplay --check-needs` tries to win the cave
// without each of them.
//
// Moves: L R U D walk; l r u d act in that direction without moving (grab, push, kick, place the
// selected item, pull a lever, press a switch or the detonator); '.' waits a tick; a number after
// a move repeats it (R4 = RRRR, .10 = ten waits). B H K N choose the bomb, hammer, boot or no item
// (the Select Button; takes no tick). Blanks are ignored.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

constexpr int kLevelTableRows = 120;

struct CaveSource {
  int row = -1;
  std::string file;  // where it was written, for messages
  int line = 0;
  std::string name;
  std::string hint;
  int timeLimit = 0;
  int diamondsNeeded = -1;
  int diamondValue = 0;
  int extraDiamondValue = -1;
  int timeBonus = 10;
  int effectTime = 8;
  int diamondsTotal = -1;  // -1 until given or counted
  bool totalGiven = false;
  int tileSet = -1;
  std::vector<std::string> map;
  std::string solution;
  std::string allDiamonds;  // empty: the solution collects them all
  std::vector<int> needs;   // element codes the cave claims it cannot be won without

  int Width() const { return map.empty() ? 0 : static_cast<int>(map[0].size()); }
  int Height() const { return static_cast<int>(map.size()); }
  int Count(char c) const;
  // Growth or the wandering creature: the cave plays differently with every random seed.
  bool IsRandom() const;
};

// The tile set a row has unless its cave names one: the heroes' own worlds use the hero's set.
int DefaultTileSet(int row);

// A cave file larger than this is refused unread (the whole table is far smaller).
constexpr size_t kMaxCaveFileBytes = 4 << 20;

// Reads the caves of one file's text, named `name` in messages, appending them to `caves` (those
// of this text sorted by row) and a message per fault to `errors`.
void ReadCaveText(const std::string& text, const std::string& name, std::vector<CaveSource>& caves,
                  std::vector<std::string>& errors);
// The whole text of a cave file, opened only if it is a regular file and read only up to
// kMaxCaveFileBytes; false with a message otherwise.
bool ReadCaveFileText(const std::string& path, std::string& text, std::string& error);
// The caves of a file; false (with a message) when it cannot be read.
bool ReadCaveFile(const std::string& path, std::vector<CaveSource>& caves, std::vector<std::string>& errors);
// Reads every *.txt of the folder (in name order), sorted by row. Appends a message per fault.
std::vector<CaveSource> ReadCaveSources(const std::string& folder, std::vector<std::string>& errors);

// Every rule of one cave that can be checked without playing it; appends messages to errors.
// A player's own caves may come without a solution (needSolution false).
void CheckCave(const CaveSource& cave, std::vector<std::string>& errors, bool needSolution = true);
// The whole table: rows 0 to 119, each exactly once, each cave checked.
void CheckTable(const std::vector<CaveSource>& caves, std::vector<std::string>& errors);

// The cave in the source format, as a person would write it: the keys in a fixed order, the ones
// left at their defaults omitted, the hint and routes wrapped at spaces, one map line per row.
// Reading the text back gives the same cave.
std::string WriteCaveSource(const CaveSource& cave);

// The level table text: the row count, then per row the eleven numbers, the name, the hint and
// the map, every line ending in CR LF. The caves must be sorted by row.
std::string WriteLevelTable(const std::vector<CaveSource>& caves);

// One step of a solution: a walk or an action in a direction, a wait, or an item choice.
struct SolutionStep {
  enum Kind { Walk, Act, Wait, Select } kind;
  int value;  // direction number 1 left, 2 right, 3 up, 4 down; or the item 0 none, 1 bomb,
              // 2 hammer, 3 boot
};

// No route runs longer: a whole day at five ticks a second.
constexpr size_t kMaxSolutionSteps = 5 * 60 * 60 * 24;

// Expands the notation above; false (with a message) on a character it does not know or a route
// longer than kMaxSolutionSteps.
bool ParseSolution(const std::string& text, std::vector<SolutionStep>& steps, std::string& error);
