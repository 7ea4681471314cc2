// The cave turning a quarter turn: the angle runs for about 450 ms while the view spins its
// snapshot, then the grid is rebuilt so that "down" is another side of the cave.
#include "cave/rotation.h"

#include <cstring>

#include "cave/cave.h"
#include "cave/cave_sound.h"
#include "cave/game_state.h"

namespace {

uint8_t scratch[kCaveCells];

// Index of (x, y) after the turn, with w and h the size before it.
int TurnedIndex(int x, int y, int w, int h, bool clockwise) {
  return clockwise ? x * h + (h - 1 - y) : (w - 1 - x) * h + y;
}

void TurnLayer(uint8_t* layer, int w, int h, bool clockwise, bool turnWallPieces) {
  std::memcpy(scratch, layer, sizeof scratch);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t v = scratch[y * w + x];
      layer[TurnedIndex(x, y, w, h, clockwise)] = turnWallPieces ? TurnedWallPiece(v) : v;
    }
  }
  // The row under the turned cave reads as Empty, as after a cave start.
  for (int i = w * h; i < w * h + h && i < kCaveCells; ++i) layer[i] = 0;
}

void TurnPosition(int32_t& x, int32_t& y, int w, int h, bool clockwise) {
  int32_t ox = x, oy = y;
  if (clockwise) {
    x = h - 1 - oy;
    y = ox;
  } else {
    x = oy;
    y = w - 1 - ox;
  }
}

}  // namespace

void StartTurn(int sign) {
  Game.turnAngle = sign;
  CaveSound(28);
  PendingEvents.turnStarted = true;
}

void RebuildTurned(bool clockwise) {
  int w = Cave.width, h = Cave.height;
  TurnLayer(Cave.cells, w, h, clockwise, true);
  TurnLayer(Cave.nextCells, w, h, clockwise, true);
  TurnLayer(Cave.prevCells, w, h, clockwise, true);
  TurnLayer(Cave.attr, w, h, clockwise, false);
  TurnLayer(Cave.fuse, w, h, clockwise, false);
  TurnLayer(Cave.kick, w, h, clockwise, false);
  Cave.width = h;
  Cave.height = w;
  TurnPosition(Cave.heroX, Cave.heroY, w, h, clockwise);
  TurnPosition(Cave.exitX, Cave.exitY, w, h, clockwise);
  PendingEvents.turned = static_cast<int8_t>(clockwise ? -1 : 1);
}

void FinishTurn() {
  if (Game.turnAngle == 0) return;
  bool clockwise = Game.turnAngle < 0;
  Game.turnAngle = 0;
  RebuildTurned(clockwise);
}

void TurnStep(int fiveMsSteps) {
  if (Game.turnAngle < 0) {
    Game.turnAngle -= fiveMsSteps;
    if (Game.turnAngle < -89) FinishTurn();
  } else if (Game.turnAngle > 0) {
    Game.turnAngle += fiveMsSteps;
    if (Game.turnAngle > 89) FinishTurn();
  }
}
