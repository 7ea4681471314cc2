// The screen state machine: runs the current screen's branch, keeps the first-frame rule, and
// carries the return register that every Cancel uses.
#include "screens/game_world.h"
#include "cave/random.h"
#include "cave/rotation.h"
#include "screens/cave_frames.h"
#include "screens/focus.h"
#include "screens/game_progress.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "screens/screen_looks.h"
#include "screens/store_notice.h"
#include "screens/world_map_hooks.h"
#include "view/view_state.h"

int32_t PreviousScreen = 0;
int32_t ReturnScreen = 1;
uint8_t CaveOver;
int32_t PendingWorldLevel;

namespace {

void StartScreenDraw(bool) { DrawSurface(0, 0, Images[kPictureSecondLoading]); }

struct ScreenBranches {
  void (*draw)(bool first);
  void (*touch)(int x, int y);  // nullptr: the screen ignores touches
};

// Indexed by ScreenId; the unused numbers have no branches and the machine does nothing there.
constexpr ScreenBranches kScreens[kScreenIdLimit] = {
    /* 0 */ {StartScreenDraw, nullptr},
    /* 1 */ {TitleMenuDraw, TitleMenuTouch},
    /* 2 */ {NameEntryDraw, NameEntryTouch},
    /* 3 */ {HeroSelectDraw, HeroSelectTouch},
    /* 4 */ {HighScoresDraw, HighScoresTouch},
    /* 5 */ {LoadGameDraw, LoadGameTouch},
    /* 6 */ {SettingsDraw, SettingsTouch},
    /* 7 */ {DefineControlsDraw, DefineControlsTouch},
    /* 8 */ {ControlMethodDraw, ControlMethodTouch},
    /* 9 */ {CloseProgramDraw, CloseProgramTouch},
    /* 10 */ {IntroPictureDraw, IntroPictureTouch},
    /* 11 */ {WorldMapDraw, WorldMapTouch},
    /* 12 */ {HintsDraw, HintsTouch},
    /* 13 */ {CavePlayDraw, CavePlayTouch},
    /* 14 */ {HeroLostDraw, nullptr},
    /* 15 */ {CaveWonDraw, nullptr},
    /* 16 */ {GameOverDraw, GameOverTouch},
    /* 17 */ {ExploreDraw, ExploreTouch},
    /* 18 */ {AnotherWorldDraw, AnotherWorldTouch},
    /* 19 */ {GameMenuDraw, GameMenuTouch},
    /* 20 */ {ToMapDraw, ToMapTouch},
    /* 21 */ {SaveGameDraw, SaveGameTouch},
    /* 22 */ {HelpDraw, HelpTouch},
    /* 23 */ {ExitGameDraw, ExitGameTouch},
    /* 24 */ {LeaveGameDraw, LeaveGameTouch},
    /* 25 */ {GiveUpDraw, GiveUpTouch},
    /* 26 */ {nullptr, nullptr},
    /* 27 */ {GameCompletedDraw, GameCompletedTouch},
    /* 28 */ {AllDiamondsDraw, AllDiamondsTouch},
    /* 29 */ {nullptr, nullptr},
    /* 30 */ {ClosingPicture1Draw, ClosingPictureTouch},
    /* 31 */ {ClosingPicture2Draw, ClosingPictureTouch},
};

const ScreenBranches* BranchesOf(int32_t screen) {
  if (screen < 0 || screen >= kScreenIdLimit) return nullptr;
  const ScreenBranches& branches = kScreens[screen];
  return branches.draw != nullptr ? &branches : nullptr;
}

// The status bar fills its part of the screen on every screen but the start, the closing
// pictures and the explore screen (which draws its own over the playfield).
bool ShowsStatusBar(int32_t screen) { return screen >= 1 && screen <= 29 && screen != ExploreScreen; }

}  // namespace

void ScreenStep(int x, int y, bool touched) {
  if (!GraphicsLoaded) return;
  const ScreenBranches* branches = BranchesOf(CurrentScreen);
  if (branches == nullptr) return;
  if (touched) {
    // Once a touch asked for another screen, later touches of the same frame wait for it.
    if (branches->touch != nullptr && RequestedScreen == CurrentScreen) branches->touch(x, y);
    return;
  }
  if (PreviousScreen == CavePlay && CurrentScreen != CavePlay) EndTurnOnLeaving();
  const bool first = PreviousScreen != CurrentScreen;
  if (first) {
    ResetFocus();
    NoteScreenEntered(CurrentScreen);
  }
  branches->draw(first);
  if (QuitRequested) return;  // the closing pictures shut the program down: nothing is left to draw on
  if (ShowsStatusBar(CurrentScreen)) {
    DrawStatusBar(World, Game, StatusBarLookOf(CurrentScreen));
  }
  DrawFocus();
  DrawStoreNotice();
  PreviousScreen = CurrentScreen;
  FullRedraw = 0;
}

void AskForScreen(int32_t screen) { RequestedScreen = screen; }

void GoToScreen(int32_t screen, bool remember) {
  RequestedScreen = screen;
  // Staying where we are must not make Cancel lead back to this very screen.
  if (remember && screen != CurrentScreen) ReturnScreen = CurrentScreen;
}

void GoBack() { GoToScreen(ReturnScreen, true); }

void PickNextHeader() {
  int variant = static_cast<int>(5 * RandomFraction(MenuRandom));
  NextHeaderVariant = variant == 5 ? 4 : variant;
}

void JumpToWorld(int32_t level) {
  if (CaveOver || Game.level < 20) {
    Game.level = level;
    MapWalkTarget = level;
    ResetMapView();
    GoToScreen(WorldMap, true);
  } else {
    PendingWorldLevel = level;
    GoToScreen(AnotherWorldScreen, true);
  }
}
