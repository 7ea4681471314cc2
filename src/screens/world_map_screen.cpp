// The world map, plain for now: a piece of the map picture and the level's name. A touch in the
// picture enters the cave of the level the hero stands on; the status bar's menu button opens
// the in-game menu.
#include "audio/sound.h"
#include "cave/cave.h"
#include "cave/cave_sound.h"
#include "cave/game_state.h"
#include "data/level_table.h"
#include "frame/frame_state.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "screens/world_map_hooks.h"
#include "store/settings.h"
#include "view/camera.h"
#include "screens/dialogs.h"
#include "view/text.h"

int32_t MapWalkTarget = -1;

namespace {

constexpr int kLowerMapStrip = 618;

// The screen after the map by the hint setting: 0 always shows the hint, 2 never, 1 only the
// first time the cave is entered.
int32_t ScreenForHints(int cave) {
  switch (GameSettings.showHints) {
    case 0: return HintsScreen;
    case 1: return TestMark(Game.hintShown, cave) ? CavePlay : HintsScreen;
    default: return CavePlay;
  }
}

void EnterCave() {
  StopSounds();
  Game.levelToStart = Game.level;
  StartCave(false);
  int cave = Game.level >= 0 && Game.level < kLevelsPerGame ? LevelOrder[Game.level] : -1;
  GoToScreen(ScreenForHints(cave), true);
  SetMark(Game.hintShown, cave);
}

}  // namespace

void ResetMapView() {}

void RecentreWorldMap(int) { ResetMapView(); }

void WorldMapDraw(bool first) {
  if (first) {
    if (PreviousScreen == CavePlay) StopSounds();
    CaveOver = 1;
  }
  Rect view{400, 0, 640, kViewSize};
  DrawSurface(0, 0, Images[kLowerMapStrip], &view);
  if (Game.level >= 0 && Game.level < kLevelsPerGame && LevelOrder[Game.level] < LevelRowCount) {
    const char* name = LevelTable[LevelOrder[Game.level]].name;
    if (name != nullptr) DrawText(name, 8, 8, 0);
  }
}

void WorldMapTouch(int px, int py) {
  if (px < kViewSize && py < kViewSize) {
    CaveSound(25);
    EnterCave();
  }
  // The status bar's menu button: the bottom-right 24 x 24 pixels of the screen.
  const int right = DisplayWidth(), bottom = DisplayHeight();
  if (InRect(right - 24, bottom - 24, right, bottom, px, py, true)) GoToScreen(GameMenu, true);
}
