// The playfield camera: which 240 x 240 pixels of the cave the view shows, and the smooth
// two-cell scroll that keeps the hero away from the view's edges.
#pragma once

#include <cstdint>

#include "cave/cave_world.h"

constexpr int kTileSize = 24;
constexpr int kViewSize = 240;  // the playfield square, 10 x 10 cells

enum ScrollState : uint8_t { NotScrolling = 0, ScrollingLeft, ScrollingRight, ScrollingUp, ScrollingDown };

struct PlayfieldCamera {
  int32_t camX, camY;        // pixel position in the cave of the view's top-left corner
  int32_t maxCamX, maxCamY;  // (width - 10) x 24 and (height - 10) x 24, not below 0
  uint8_t scrollState;       // ScrollState
  int32_t targetX, targetY;  // where a running scroll stops
};

extern PlayfieldCamera Camera;

// At a cave start: the limits of the new cave's size, and the view centred on the hero.
void FitCameraToCave(const CaveWorld& world);
// After the cave was rebuilt a quarter turn: the view turns with it.
void TurnCamera(bool clockwise);
// After a walk attempt: starts a two-cell scroll when the hero is within three cells of an edge
// of the view (one axis at a time, only when no scroll runs).
void ScrollTrigger(const CaveWorld& world);
// Once per frame: moves a running scroll on by one pixel per 8 ms.
void ScrollStep();
// Clamps v to 0 .. max (max itself not below 0).
int32_t ClampCamera(int32_t v, int32_t max);
