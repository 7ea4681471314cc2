// Keys and stylus, per screen. Callbacks only record state and fill the one-command move queue;
// the game tick takes at most one command.
#include "screens/input.h"

#include <cstdlib>

#include "cave/cave.h"
#include "cave/cave_sound.h"
#include "screens/game_world.h"
#include "kit/kit.h"
#include "screens/cave_buttons.h"
#include "screens/cave_frames.h"
#include "screens/explore_hooks.h"
#include "screens/focus.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "store/settings.h"
#include "view/camera.h"

namespace {

// The choices the Select Button steps through: 0 (no item), then 1 bomb, 2 hammer, 3 boot for
// each kind the hero holds.
struct ItemChoiceList {
  int32_t entries[4];
  int32_t count;
  int32_t position;
};

ItemChoiceList ItemChoices;
int32_t SteerOffset[2];  // hero column and row minus the touched column and row

void BuildItemChoices();

}  // namespace

HeroMoveQueue MoveQueue;
int32_t HeldDirection;
uint8_t DirectionBits;
uint8_t ActionHeld;
int32_t StylusX, StylusY;
uint8_t StylusHeld;
int32_t ScrollFlags;
int32_t RedefineSlot;
KeyboardCursor NameCursor;

namespace {

// These two key codes never act when they go down, on any screen.
bool IsIgnoredKey(int key) { return key == 91 || key == 132; }

bool IsKey(int key, int action) { return key != 0 && key == KeyForAction(action); }

// The direction number of a direction key (1 left, 2 right, 3 up, 4 down), 0 for other keys.
int DirectionOfKey(int key) {
  if (IsKey(key, ActionLeft)) return DirLeft;
  if (IsKey(key, ActionRight)) return DirRight;
  if (IsKey(key, ActionUp)) return DirUp;
  if (IsKey(key, ActionDown)) return DirDown;
  return DirNone;
}

uint8_t HeadingOfDirection(int d) {
  constexpr uint8_t kHeading[5] = {HeadNone, HeadLeft, HeadRight, HeadUp, HeadDown};
  return d >= 0 && d <= 4 ? kHeading[d] : 0;
}

bool Continuous() { return GameSettings.controlMethod == 0; }

// The cave's fixed keys for the status bar's buttons; a key the player gave an action keeps it.
constexpr int kMenuKeys[] = {kKeyEscape, 'P', kKeyPause};
constexpr int kHintKeys[] = {kKeyF1, 'H'};
constexpr int kSkullKey = kKeyBackspace;

bool IsAssigned(int key) {
  for (int32_t assigned : GameSettings.actionKeys) {
    if (assigned == key) return true;
  }
  return false;
}

template <size_t N>
bool IsOneOf(int key, const int (&keys)[N]) {
  for (int k : keys) {
    if (k == key) return true;
  }
  return false;
}

// True when the key was one of the buttons' keys.
bool PressButtonKey(int key) {
  if (IsAssigned(key)) return false;
  if (IsOneOf(key, kMenuKeys)) {
    PressMenuButton();
  } else if (IsOneOf(key, kHintKeys)) {
    PressHintButton();
  } else if (key == kSkullKey) {
    PressSkullButton();
  } else {
    return false;
  }
  return true;
}

void CaveKeyDown(int key) {
  if (PressButtonKey(key)) return;
  BuildItemChoices();
  if (IsKey(key, ActionButton)) {
    ActionHeld = 1;
  } else if (IsKey(key, ActionSelect)) {
    if (ItemChoices.count > 1) {
      ItemChoices.position = (ItemChoices.position + 1) % ItemChoices.count;
      World.selectedItem = ItemChoices.entries[ItemChoices.position];
    }
  } else if (int d = DirectionOfKey(key)) {
    DirectionBits = HeadingOfDirection(d);
    int before = HeldDirection;
    if (before == 0) HeldDirection = d;
    // Step by step: a press while another direction is held does nothing.
    if (Continuous() || before == 0) QueueMove(d);
  }
}

// The arrows scroll; the Action Button, Escape, Return and Space go back to the cave.
void ExploreKeyDown(int key) {
  if (IsKey(key, ActionLeft)) {
    ScrollFlags |= HeadLeft;
  } else if (IsKey(key, ActionRight)) {
    ScrollFlags |= HeadRight;
  } else if (IsKey(key, ActionUp)) {
    ScrollFlags |= HeadUp;
  } else if (IsKey(key, ActionDown)) {
    ScrollFlags |= HeadDown;
  } else if (IsKey(key, ActionButton) || key == kKeyEscape || key == kKeyReturn || key == kKeySpace) {
    PlayTrailedSound(25);
    GoToScreen(CavePlay, true);
    RestoreExploreView();
  }
}

void RedefineKey(int key) {
  if (RedefineSlot == 0) return;
  int action = RedefineSlot - 1;
  if (action >= 0 && action < 8) {
    for (int i = 0; i < 8; ++i) {
      if (i != action && GameSettings.actionKeys[i] == key) GameSettings.actionKeys[i] = 0;
    }
    GameSettings.actionKeys[action] = key;
  }
  RedefineSlot = 0;
}

struct ArrowRect {
  int left, top, width, height;
};

// The explore screen's arrows, relative to ArrowPadOrigin: left, right, up, down.
constexpr ArrowRect kArrows[4] = {{2, 24, 28, 26}, {41, 24, 28, 26}, {25, 2, 23, 28}, {25, 42, 23, 31}};

bool OnArrow(int x, int y) {
  for (const ArrowRect& r : kArrows) {
    int left = ArrowPadOrigin[0] + r.left, top = ArrowPadOrigin[1] + r.top;
    if (x >= left && x < left + r.width && y >= top && y < top + r.height) return true;
  }
  return false;
}

int StylusCell(int point, int camera) { return ((point < kViewSize ? point : kViewSize) + camera) / kTileSize; }

// Rebuilds the Select Button's list from the inventory, positioned on the selected item.
void BuildItemChoices() {
  ItemChoiceList& list = ItemChoices;
  list.count = 0;
  list.entries[list.count++] = 0;
  if (World.bombs > 0) list.entries[list.count++] = 1;
  if (World.hammers > 0) list.entries[list.count++] = 2;
  if (World.boots > 0) list.entries[list.count++] = 3;
  list.position = 0;
  for (int i = 0; i < list.count; ++i) {
    if (list.entries[i] == World.selectedItem) list.position = i;
  }
}

}  // namespace

void InputKeyDown(int key) {
  if (Fading || IsIgnoredKey(key)) return;
  switch (CurrentScreen) {
    case CavePlay: CaveKeyDown(key); break;
    case ExploreScreen: ExploreKeyDown(key); break;
    case DefineControls:
      // While a key is awaited, every key but Escape is the one the action gets.
      if (RedefineSlot != 0 && key != kKeyEscape) {
        RedefineKey(key);
      } else {
        FocusKeyDown(key);
      }
      break;
    case ClosingPicture1:
    case ClosingPicture2: ClosingPictureKey(); break;
    default: FocusKeyDown(key); break;
  }
}

void InputKeyUp(int key) {
  FocusKeyUp(key);
  if (Fading) return;
  if (CurrentScreen == CavePlay) {
    if (IsKey(key, ActionButton)) {
      ActionHeld = 0;
    } else if (int d = DirectionOfKey(key)) {
      DirectionBits = 0;
      if (HeldDirection == d) HeldDirection = 0;
    }
  } else if (CurrentScreen == ExploreScreen) {
    if (DirectionOfKey(key) != DirNone) ScrollFlags = 0;
  }
}

void InputStylusDown(int x, int y) {
  if (Fading) return;
  StylusX = x;
  StylusY = y;
  ScreenStep(x, y, true);
}

void InputStylusMove(int x, int y) {
  if (Fading) return;
  StylusX = x;
  StylusY = y;
}

void InputStylusUp(int x, int y) {
  StylusX = x;
  StylusY = y;
  if (CurrentScreen == CavePlay) {
    StylusHeld = 0;
  } else if (CurrentScreen == ExploreScreen) {
    if (OnArrow(x, y)) PlayTrailedSound(25);
    ScrollFlags = 0;  // a stylus that slid off its arrow still stops the view
  }
}

void QueueMove(int direction) {
  if (direction == 0 || MoveQueue.command != 0) return;
  MoveQueue.command = direction + (ActionHeld ? kActFlag : 0);
  MoveQueue.queuedAtTick = World.tickCount;
  MoveQueue.lastAcceptedMs = NowMs();
}

namespace {

// Queues the direction if forced, or if it is the held direction.
void ContinueMove(int direction, bool forced) {
  if (direction == 0 || (!forced && direction != HeldDirection)) return;
  QueueMove(direction);
}

}  // namespace

int32_t LastTakenMove;

int TakeQueuedMove() {
  int command = MoveQueue.command;
  MoveQueue.command = 0;
  LastTakenMove = command;
  return command;
}

void ClearMoveQueue() { MoveQueue.command = 0; }

void SteerStart(int x, int y) {
  if (x >= kViewSize || y >= kViewSize) return;  // only touches inside the playfield steer
  SteerOffset[0] = World.heroX - (x + Camera.camX) / kTileSize;
  SteerOffset[1] = World.heroY - (y + Camera.camY) / kTileSize;
  StylusHeld = 1;
}

void SteerTick() {
  if (CurrentScreen != CavePlay) return;
  if (Continuous()) {
    // A held key repeats one cell per tick; only the held direction passes ContinueMove.
    constexpr struct { uint8_t bit; int direction; } kOrder[4] = {
        {HeadLeft, DirLeft}, {HeadUp, DirUp}, {HeadDown, DirDown}, {HeadRight, DirRight}};
    for (const auto& o : kOrder) {
      if (DirectionBits & o.bit) ContinueMove(o.direction, false);
    }
  }
  if (!StylusHeld) return;
  // The hero follows the stylus's movement since the touch, in whole cells, along the axis of
  // the larger difference (horizontal on ties).
  int dx = SteerOffset[0] + StylusCell(StylusX, Camera.camX) - World.heroX;
  int dy = SteerOffset[1] + StylusCell(StylusY, Camera.camY) - World.heroY;
  int direction = DirNone;
  if (std::abs(dx) < std::abs(dy)) {
    direction = dy < 0 ? DirUp : DirDown;
  } else if (dx != 0) {
    direction = dx < 0 ? DirLeft : DirRight;
  }
  ContinueMove(direction, true);
}
