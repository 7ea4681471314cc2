#include "view/camera.h"

#include "cave/cave.h"
#include "frame/ticks.h"

PlayfieldCamera Camera;

int32_t ClampCamera(int32_t v, int32_t max) {
  if (v > max) v = max;
  if (v < 0) v = 0;
  return v;
}

void ScrollTrigger() {
  if (Camera.scrollState != NotScrolling) return;
  constexpr int kStep = 2 * kTileSize;
  PlayfieldCamera& c = Camera;
  if (Cave.heroX < c.camX / kTileSize + 3 && c.camX > 0) {
    c.scrollState = ScrollingLeft;
    c.targetX = c.camX - kStep < 0 ? 0 : c.camX - kStep;
  } else if (Cave.heroX > (c.camX + kViewSize) / kTileSize - 4 && c.camX < c.maxCamX) {
    c.scrollState = ScrollingRight;
    c.targetX = c.camX + kStep > c.maxCamX ? c.maxCamX : c.camX + kStep;
  } else if (Cave.heroY < c.camY / kTileSize + 3 && c.camY > 0) {
    c.scrollState = ScrollingUp;
    c.targetY = c.camY - kStep < 0 ? 0 : c.camY - kStep;
  } else if (Cave.heroY > (c.camY + kViewSize) / kTileSize - 4 && c.camY < c.maxCamY) {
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
