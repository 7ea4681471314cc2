// The explore screen: the playfield scrolls under the arrow pad while the cave stands still;
// leaving puts the view back where it was.
#include <algorithm>

#include "cave/cave_sound.h"
#include "kit/ticks.h"
#include "screens/game_world.h"
#include "screens/cave_frames.h"
#include "screens/dialogs.h"
#include "screens/explore_hooks.h"
#include "screens/input.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "screens/screen_looks.h"
#include "view/camera.h"
#include "view/playfield.h"
#include "view/status_bar.h"
#include "view/sub_ticks.h"
#include "view/view_state.h"

namespace {

struct PadPart {
  int left, top, width, height;  // relative to ArrowPadOrigin
  int32_t bit;                   // in ScrollFlags
};

// The four arrows, then the centre dot, which no touch presses but which has a picture too; the
// pressed pictures follow kPicturePressedArrows in this order.
constexpr int kArrowCount = 4;
constexpr PadPart kPadParts[5] = {
    {2, 24, 28, 26, 1},   // left
    {41, 24, 28, 26, 4},  // right
    {25, 2, 23, 28, 2},   // up
    {25, 42, 23, 31, 8},  // down
    {30, 30, 12, 12, 16}, // centre
};

int32_t SavedViewX, SavedViewY;

// The pad covers the playfield from its origin to the bottom-right corner: the view may pass the
// cave's right and bottom edges by that much, so that no cell stays hidden under it.
void ScrollView(int32_t flags) {
  const int32_t maxX = Camera.maxCamX + std::max(kViewSize - ArrowPadOrigin[0], 0);
  const int32_t maxY = Camera.maxCamY + std::max(kViewSize - ArrowPadOrigin[1], 0);
  int32_t t = TicksOf(5);  // 200 pixels a second
  if (flags & 1) Camera.camX = ClampCamera(Camera.camX - t, maxX);
  if (flags & 4) Camera.camX = ClampCamera(Camera.camX + t, maxX);
  if (flags & 2) Camera.camY = ClampCamera(Camera.camY - t, maxY);
  if (flags & 8) Camera.camY = ClampCamera(Camera.camY + t, maxY);
}

}  // namespace

void RestoreExploreView() {
  Camera.camX = SavedViewX;
  Camera.camY = SavedViewY;
}

void ExploreDraw(bool first) {
  if (first) {
    ScrollFlags = 0;
    SavedViewX = Camera.camX;
    SavedViewY = Camera.camY;
  }
  SubTicks = SubTickClock{};  // the cave holds still: every object rests in its cell
  ScrollView(ScrollFlags);
  DrawPlayfield(World, PlayfieldLookOf(ExploreScreen));
  FullRedraw = 1;
  DrawStatusBar(World, Game, StatusBarLookOf(ExploreScreen));
  const int x = ArrowPadOrigin[0], y = ArrowPadOrigin[1];
  DrawSurface(x, y, Images[kPictureExplorePad]);
  for (int i = 0; i < 5; ++i) {
    if (ScrollFlags & kPadParts[i].bit) DrawSurface(x + kPadParts[i].left, y + kPadParts[i].top, Images[kPicturePressedArrows + i]);
  }
}

void ExploreTouch(int px, int py) {
  bool onArrow = false;
  for (int i = 0; i < kArrowCount; ++i) {
    const PadPart& part = kPadParts[i];
    int left = ArrowPadOrigin[0] + part.left, top = ArrowPadOrigin[1] + part.top;
    if (InRect(left, top, left + part.width, top + part.height, px, py, true)) {
      ScrollFlags |= part.bit;
      onArrow = true;
    }
  }
  if (onArrow) return;
  PlayTrailedSound(25);
  GoToScreen(CavePlay, true);
  RestoreExploreView();
}
