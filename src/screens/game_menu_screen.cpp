// The in-game menu: back to the game, to the map, save, help, explore, settings, leave; and the
// world arrows that jump to the previous or next world. It opens from a cave (CaveOver clear)
// or from the map (CaveOver set).
#include <algorithm>

#include "audio/sound.h"
#include "cave/cave_sound.h"
#include "screens/game_world.h"
#include "screens/cave_frames.h"
#include "screens/dialogs.h"
#include "screens/leave_game.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "screens/screen_focus.h"
#include "view/text.h"
#include "view/view_state.h"

namespace {

constexpr int kRowCount = 7;
constexpr int kExploreRow = 4;
constexpr int kExitRow = 6;
constexpr int kLevelsPerWorld = 20;

// Where each row leads (rows 0 and 1 decide by CaveOver and the level).
constexpr int32_t kRowScreens[kRowCount] = {CavePlay, WorldMap, SaveGameScreen, HelpScreen,
                                            ExploreScreen, SettingsScreen, ExitGameScreen};

Rect RowBox(int row) { return Rect{40, 38 + 28 * row, 200, 66 + 28 * row}; }

bool InRow(int row, int px, int py) {
  const Rect box = RowBox(row);
  return InRect(box.left, box.top, box.right, box.bottom, px, py, false);
}

void ChooseRow(int row) {
  TextPager.currentPage = 0;
  switch (row) {
    case 0:
      GoToScreen(CaveOver ? WorldMap : CavePlay, true);
      PlayTrailedSound(25);
      break;
    case 1:
      // From the map, or in the first world, the map costs nothing and asks nothing.
      if (CaveOver || Game.level < kLevelsPerWorld) {
        GoToScreen(WorldMap, true);
      } else {
        PlayTrailedSound(25);
        GoToScreen(ToMapScreen, true);
      }
      break;
    case kExitRow:
      // With progress not saved the player is asked to save first, else only whether to leave.
      PlayTrailedSound(25);
      if (!AskToSaveBeforeLeaving(LeaveIntent::ToTitle)) GoToScreen(ExitGameScreen, true);
      break;
    default:
      PlayTrailedSound(25);
      GoToScreen(kRowScreens[row], true);
      break;
  }
}

// The world areas: top-left for the previous world, top-right (anchor 58, size anchor 59) for
// the next one. From the first two worlds the next one is world 2; world 0 is never a target.
// A level beyond the last world (a damaged saved game) counts as the last world.
int MenuWorld() { return std::clamp(Game.level / kLevelsPerWorld, 1, 4); }
Rect PreviousWorldBox() { return Rect{0, 0, ScreenAnchor[59].x, ScreenAnchor[59].y}; }
Rect NextWorldBox() {
  const AnchorPoint next = ScreenAnchor[58], size = ScreenAnchor[59];
  return Rect{next.x, next.y, next.x + size.x, next.y + size.y};
}

bool TouchWorldAreas(int px, int py) {
  const int w = MenuWorld();
  const Rect previous = PreviousWorldBox(), next = NextWorldBox();
  if (w > 1 && InRect(previous.left, previous.top, previous.right, previous.bottom, px, py, false)) {
    JumpToWorld(kLevelsPerWorld * (w - 1));
    return true;
  }
  if (w < 4 && InRect(next.left, next.top, next.right, next.bottom, px, py, false)) {
    JumpToWorld(kLevelsPerWorld * (w + 1));
    return true;
  }
  return false;
}

}  // namespace

void GameMenuDraw(bool first) {
  if (first) StopSounds();
  DrawSurface(0, 0, Images[kPictureGameMenu]);
  // The first two worlds show the hero's own second world.
  int world = Game.level / kLevelsPerWorld;
  if (world < 2) world = 1 - Game.hero;
  world = std::clamp(world, 0, 4);  // a damaged saved level cannot reach past the pictures
  const AnchorPoint picture = ScreenAnchor[57], next = ScreenAnchor[58], cover = ScreenAnchor[56];
  DrawSurface(picture.x, picture.y, Images[kPictureWorldBanners + world]);
  if (world >= 2) {
    int previous = world == 2 ? 1 - Game.hero : world - 1;
    DrawSurface(0, 0, Images[kPicturePreviousWorldButtons + std::clamp(previous, 0, 3)]);
  }
  if (world < 4) DrawSurface(next.x, next.y, Images[kPictureNextWorldButtons + std::max(world - 1, 0)]);
  if (CaveOver) DrawSurface(cover.x, cover.y, Images[kPictureExploreCover]);
}

void GameMenuTouch(int px, int py) {
  for (int row = 0; row < kRowCount; ++row) {
    if (row == kExploreRow && CaveOver) continue;  // no cave to explore from the map
    if (InRow(row, px, py)) {
      ChooseRow(row);
      break;
    }
  }
  TouchWorldAreas(px, py);
}

// The rows from the top, the explore row only from a cave, then the world areas that lead
// somewhere. Escape goes back as the first row does.
void GameMenuFocus(FocusList& list) {
  for (int row = 0; row < kRowCount; ++row) {
    if (row != kExploreRow || !CaveOver) AddFocusArea(list, RowBox(row));
  }
  list.backArea = 0;
  if (MenuWorld() > 1) AddFocusArea(list, PreviousWorldBox());
  if (MenuWorld() < 4) AddFocusArea(list, NextWorldBox());
}
