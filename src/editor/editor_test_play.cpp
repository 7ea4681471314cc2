// The editor's test run: the edited cave plays at once in the real cave screens, and the hero's
// commands are written down tick by tick in the route notation, to be kept as the cave's route.
#include "audio/sound.h"
#include "cave/cave.h"
#include "cave/cave_replay.h"
#include "cave/elements.h"
#include "screens/game_world.h"
#include "data/level_table.h"
#include "editor/editor.h"
#include "frame/custom_caves.h"
#include "kit/ticks.h"
#include "screens/cave_frames.h"
#include "screens/input.h"
#include "screens/screen.h"
#include "view/view_state.h"

namespace {

constexpr unsigned kTestSeed = 1;  // the seed the route is checked with when the file is played

// The character of one tick's command: '.' none, L R U D walk, l r u d act.
char RouteCharacter(int command) {
  if (command > kActFlag && command <= kActFlag + 4) return "lrud"[command - kActFlag - 1];
  if (command >= 1 && command <= 4) return "LRUD"[command - 1];
  return '.';
}

bool InCaveScreens(int screen) { return screen == CavePlay || screen == HeroLost || screen == CaveWon; }

// The won test's moves from the hero's first one: the waits before it only ran the clock down.
// A cave that needs them (something has to fall or pass first) keeps them, as a replay of the
// route without them shows.
std::string FromFirstMove(const std::string& route, int row, int diamondsTotal) {
  const size_t first = route.find_first_not_of('.');
  if (first == 0 || first == std::string::npos) return route;
  const std::string trimmed = route.substr(first);
  const ReplayResult replay = ReplaySolution(World, row, CompressRoute(trimmed), kTestSeed);
  const bool asGood = replay.won && (!Editor.allDiamonds || replay.diamondsCollected >= diamondsTotal);
  return asGood ? trimmed : route;
}

}  // namespace

std::string CompressRoute(const std::string& ticks) {
  std::string out;
  for (size_t i = 0; i < ticks.size();) {
    size_t run = 1;
    while (i + run < ticks.size() && ticks[i + run] == ticks[i]) ++run;
    out += ticks[i];
    if (run > 1) out += std::to_string(run);
    i += run;
  }
  return out;
}

void StartTest() {
  CaveSource cave;
  if (!CaveAsFileGives(Editor.edit.cave, cave) || cave.Count(static_cast<char>(HeroStart + 32)) != 1 ||
      cave.row < 0 || cave.row >= kLevelTableRows) {
    Editor.status = "A test needs one start in a cave of row 0 to 119.";
    return;
  }
  Editor.beforeTest = Editor.edit.cave;
  UseEditedCave(cave);
  BeginCaveOfRow(cave.row, kTestSeed);
  PreviousScreen = -1;  // the playing screen's first frame
  FullRedraw = 1;
  Editor.route.clear();
  Editor.lastItem = World.selectedItem;
  Editor.testWon = false;
  Editor.allDiamonds = false;
  Editor.page = EditTestPage;
}

void TestFrame() {
  UpdateTicks();
  ScreenSurface();
  const bool playing = CurrentScreen == CavePlay && World.turnAngle == 0;
  const int32_t ticks = World.tickCount;
  const int item = World.selectedItem;
  LastTakenMove = 0;
  ScreenStep(0, 0, false);
  if (playing && World.tickCount != ticks) {
    if (item != Editor.lastItem) Editor.route += "NBHK"[item & 3];
    Editor.lastItem = item;
    Editor.route += RouteCharacter(LastTakenMove);
  }
  if (RequestedScreen == CaveWon && !Editor.testWon) {
    Editor.testWon = true;
    Editor.allDiamonds = World.diamondsCollected >= CurrentLevel->diamondsTotal;
  }
  if (RequestedScreen != CurrentScreen) {
    if (InCaveScreens(RequestedScreen)) {
      CurrentScreen = RequestedScreen;  // the cave stays on display, as in the game
    } else {
      EndTest();
    }
  }
}

void EndTest() {
  StopSounds();
  StopMusic();
  Editor.edit.cave = Editor.beforeTest;
  Editor.page = EditMapPage;
  if (!Editor.testWon) {
    Editor.status = "Test ended.";
    return;
  }
  Editor.route = FromFirstMove(Editor.route, Editor.beforeTest.row, CurrentLevel->diamondsTotal);
  Editor.question = AskKeepRoute;
  Editor.questionReturn = EditMapPage;
  Editor.page = EditQuestionPage;
  Editor.lines = {"The cave was won" + std::string(Editor.allDiamonds ? " with every diamond." : "."),
                  "Moves: " + CompressRoute(Editor.route), "S: keep them as the 'solve' route"};
  if (Editor.allDiamonds) Editor.lines.push_back("A: keep them as the 'all' route");
  Editor.lines.push_back("N or Escape: forget them");
}
