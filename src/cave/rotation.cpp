// The cave turning a quarter turn: the angle runs for about 450 ms while the view spins its
// snapshot, then the grid is rebuilt so that "down" is another side of the cave.
#include "cave/rotation.h"

#include <cstring>

#include "cave/cave_sound.h"
#include "cave/cave.h"
#include "cave/game_state.h"
#include "frame/ticks.h"
#include "view/camera.h"

void (*TurnStartedHook)();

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

void TurnCamera(bool clockwise) {
  PlayfieldCamera& c = Camera;
  int32_t maxX = c.maxCamY < 0 ? 0 : c.maxCamY;
  int32_t maxY = c.maxCamX < 0 ? 0 : c.maxCamX;
  int32_t camX = c.camX, camY = c.camY, targetX = c.targetX, targetY = c.targetY;
  if (clockwise) {
    c.camX = maxX - camY - 1;
    c.camY = camX;
    c.targetX = maxX - targetY - 1;
    c.targetY = targetX;
  } else {
    c.camX = camY;
    c.camY = maxY - camX - 1;
    c.targetX = targetY;
    c.targetY = maxY - targetX - 1;
  }
  c.maxCamX = maxX;
  c.maxCamY = maxY;
  c.camX = ClampCamera(c.camX, maxX);
  c.camY = ClampCamera(c.camY, maxY);
  c.targetX = ClampCamera(c.targetX, maxX);
  c.targetY = ClampCamera(c.targetY, maxY);
}

}  // namespace

void StartTurn(int sign) {
  Game.turnAngle = sign;
  CaveSound(28);
  if (TurnStartedHook) TurnStartedHook();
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
  TurnCamera(clockwise);
}

void FinishTurn() {
  if (Game.turnAngle == 0) return;
  bool clockwise = Game.turnAngle < 0;
  Game.turnAngle = 0;
  RebuildTurned(clockwise);
}

void TurnStep() {
  if (Game.turnAngle < 0) {
    Game.turnAngle -= TicksOf(5);
    if (Game.turnAngle < -89) FinishTurn();
  } else if (Game.turnAngle > 0) {
    Game.turnAngle += TicksOf(5);
    if (Game.turnAngle > 89) FinishTurn();
  }
}
