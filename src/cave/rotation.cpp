// The cave turning a quarter turn: the angle runs for about 450 ms while the view spins its
// snapshot, then the grid is rebuilt so that "down" is another side of the cave.
#include "cave/rotation.h"

#include <cstring>

#include "cave/cave.h"
#include "cave/cave_sound.h"
#include "cave/game_state.h"

namespace {

// Index of (x, y) after the turn, with w and h the size before it.
int TurnedIndex(int x, int y, int w, int h, bool clockwise) {
  return clockwise ? x * h + (h - 1 - y) : (w - 1 - x) * h + y;
}

void TurnLayer(uint8_t* layer, int w, int h, bool clockwise, bool turnWallPieces) {
  uint8_t before[kCaveCells];
  std::memcpy(before, layer, sizeof before);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t v = before[y * w + x];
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

void StartTurn(CaveWorld& world, int sign) {
  world.turnAngle = sign;
  CaveSound(world, 28);
  world.pending.turnStarted = true;
}

void RebuildTurned(CaveWorld& world, bool clockwise) {
  int w = world.width, h = world.height;
  TurnLayer(world.cells, w, h, clockwise, true);
  TurnLayer(world.nextCells, w, h, clockwise, true);
  TurnLayer(world.prevCells, w, h, clockwise, true);
  TurnLayer(world.attr, w, h, clockwise, false);
  TurnLayer(world.fuse, w, h, clockwise, false);
  TurnLayer(world.kick, w, h, clockwise, false);
  world.width = h;
  world.height = w;
  TurnPosition(world.heroX, world.heroY, w, h, clockwise);
  TurnPosition(world.exitX, world.exitY, w, h, clockwise);
  world.pending.turned = static_cast<int8_t>(clockwise ? -1 : 1);
}

void FinishTurn(CaveWorld& world) {
  if (world.turnAngle == 0) return;
  bool clockwise = world.turnAngle < 0;
  world.turnAngle = 0;
  RebuildTurned(world, clockwise);
}

void TurnStep(CaveWorld& world, int fiveMsSteps) {
  if (world.turnAngle < 0) {
    world.turnAngle -= fiveMsSteps;
    if (world.turnAngle < -89) FinishTurn(world);
  } else if (world.turnAngle > 0) {
    world.turnAngle += fiveMsSteps;
    if (world.turnAngle > 89) FinishTurn(world);
  }
}
