#include "cave/cave_frame.h"

#include "cave/cave_sound.h"
#include "cave/game_state.h"
#include "cave/hero.h"
#include "cave/level_rules.h"
#include "cave/rotation.h"

TickEvents RunCaveFrame(const CaveFrameInput& input) {
  if (input.playingScreen) PassSeconds(input.tick.secondsPassed);
  if (Game.turnAngle != 0) {
    TurnStep(input.turnSteps);
    return TakeCaveEvents();
  }
  if (!input.tickDue) return TakeCaveEvents();
  PendingEvents = CaveTick(input.tick);  // what follows the tick adds to its events
  if (input.timeOutLoses) LoseHeroWhenTimeIsUp();
  ActedThisTick = false;
  ApplyPoseHold(input.playingScreen, input.tick.nowMs, *input.idleSinceMs, *input.tick.random);
  TickEvents events = TakeCaveEvents();
  events.ticked = true;
  return events;
}
