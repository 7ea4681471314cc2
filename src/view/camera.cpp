/*
 * Keeps the view's pixel offset into the cave within 0..max limits derived from the cave's size.
 * FitCameraToCave sets the limits and centres the view at a cave start; TurnCamera swaps and
 * remaps them when the cave turns. ScrollTrigger only sets a scroll direction and target, and
 * ScrollStep, called each frame, moves the camera there and ends the scroll, so a new trigger
 * waits until the running one finishes.
 */
#include "view/camera.h"

#include "cave/cave.h"
#include "kit/kit.h"
#include "kit/ticks.h"

PlayfieldCamera Camera;

int32_t ClampCamera(int32_t v, int32_t max) {
  if (v > max) v = max;
  if (v < 0) v = 0;
  return v;
}

void FitCameraToCave(const CaveWorld& world) {
  PlayfieldCamera& c = Camera;
  // For a 40-cell-wide cave, maxCamX = 30 × 24 = 720; a cave narrower than 10 cells gets 0, so the
  // view never moves.
  c.maxCamX = (world.width - 10) * kTileSize < 0 ? 0 : (world.width - 10) * kTileSize;
  c.maxCamY = (world.height - 10) * kTileSize < 0 ? 0 : (world.height - 10) * kTileSize;
  c.camX = ClampCamera(world.heroX * kTileSize - DisplayWidth() / 2, c.maxCamX);
  c.camY = ClampCamera(world.heroY * kTileSize - DisplayHeight() / 2, c.maxCamY);
  c.scrollState = NotScrolling;
  c.targetX = c.camX;
  c.targetY = c.camY;
}

void TurnCamera(bool clockwise) {
  PlayfieldCamera& c = Camera;
  // Width and height swap in a quarter turn, so the old vertical limit becomes the new horizontal
  // one.
  int32_t maxX = c.maxCamY < 0 ? 0 : c.maxCamY;
  int32_t maxY = c.maxCamX < 0 ? 0 : c.maxCamX;
  int32_t camX = c.camX, camY = c.camY, targetX = c.targetX, targetY = c.targetY;
  if (clockwise) {
    // Clockwise, the old vertical offset maps to the mirrored horizontal one: with maxX 240 and
    // camY 0, camX becomes 239.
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


void ScrollTrigger(const CaveWorld& world) {
  if (Camera.scrollState != NotScrolling) return;
  constexpr int kStep = 2 * kTileSize;
  PlayfieldCamera& c = Camera;
  // The branches are tried in order, so a horizontal scroll wins over a vertical one. With camX
  // 240, the first visible column is 10, and the hero in column 10, 11 or 12 starts a left scroll
  // to 192.
  if (world.heroX < c.camX / kTileSize + 3 && c.camX > 0) {
    c.scrollState = ScrollingLeft;
    c.targetX = c.camX - kStep < 0 ? 0 : c.camX - kStep;
  } else if (world.heroX > (c.camX + kViewSize) / kTileSize - 4 && c.camX < c.maxCamX) {
    c.scrollState = ScrollingRight;
    c.targetX = c.camX + kStep > c.maxCamX ? c.maxCamX : c.camX + kStep;
  } else if (world.heroY < c.camY / kTileSize + 3 && c.camY > 0) {
    c.scrollState = ScrollingUp;
    c.targetY = c.camY - kStep < 0 ? 0 : c.camY - kStep;
  } else if (world.heroY > (c.camY + kViewSize) / kTileSize - 4 && c.camY < c.maxCamY) {
    c.scrollState = ScrollingDown;
    c.targetY = c.camY + kStep > c.maxCamY ? c.maxCamY : c.camY + kStep;
  }
}

void ScrollStep() {
  int n = TicksOf(8);
  PlayfieldCamera& c = Camera;
  switch (c.scrollState) {
    case ScrollingLeft:
      c.camX -= n;
      // Overshooting is cut back to the target, which also ends the scroll.
      if (c.camX <= c.targetX) c.camX = c.targetX, c.scrollState = NotScrolling;
      break;
    case ScrollingRight:
      c.camX += n;
      if (c.camX >= c.targetX) c.camX = c.targetX, c.scrollState = NotScrolling;
      break;
    case ScrollingUp:
      c.camY -= n;
      if (c.camY <= c.targetY) c.camY = c.targetY, c.scrollState = NotScrolling;
      break;
    case ScrollingDown:
      c.camY += n;
      if (c.camY >= c.targetY) c.camY = c.targetY, c.scrollState = NotScrolling;
      break;
    default:
      break;
  }
}
