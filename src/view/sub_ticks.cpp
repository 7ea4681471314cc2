/*
 * Restarting sets slide to one tile and both steps to 0. Each advance lowers slide and raises the
 * steps, clamping each to its range so a long gap between frames stops at the last picture.
 */
#include "view/sub_ticks.h"

#include "kit/ticks.h"
#include "view/camera.h"

SubTickClock SubTicks;

void RestartSubTicks() {
  SubTicks.slide = kTileSize;
  SubTicks.step4 = 0;
  SubTicks.step8 = 0;
}

void AdvanceSubTicks() {
  SubTicks.slide -= 3 * TicksOf(25);
  if (SubTicks.slide < 0) SubTicks.slide = 0;
  SubTicks.step4 += TicksOf(50);
  if (SubTicks.step4 > 3) SubTicks.step4 = 3;
  SubTicks.step8 += TicksOf(25);
  if (SubTicks.step8 > 7) SubTicks.step8 = 7;
}
