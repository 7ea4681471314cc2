/*
 * Runs one frame of a live cave: the clock first, then either a step of a running turn or one tick
 * when due, followed by the time-out and pose hold.
 */
#include "cave/cave_frame.h"

#include "cave/cave_sound.h"
#include "cave/game_state.h"
#include "cave/hero.h"
#include "cave/level_rules.h"
#include "cave/rotation.h"

TickEvents RunCaveFrame(CaveWorld& world, const CaveFrameInput& input) {
  if (input.playingScreen) PassSeconds(world, input.tick.secondsPassed);
  // A turn takes the tick's place: no time-out or pose runs and ticked stays false.
  if (world.turnAngle != 0) {
    TurnStep(world, input.turnSteps);
    return TakeCaveEvents(world);
  }
  if (!input.tickDue) return TakeCaveEvents(world);
  world.pending = CaveTick(world, input.tick);  // what follows the tick adds to its events
  if (input.timeOutLoses) LoseHeroWhenTimeIsUp(world);
  world.actedThisTick = false;
  ApplyPoseHold(world, input.playingScreen, input.tick.nowMs, *input.idleSinceMs);
  TickEvents events = TakeCaveEvents(world);
  events.ticked = true;
  return events;
}
