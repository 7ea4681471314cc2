#include "view/cave_messages.h"

#include "cave/cave.h"
#include "cave/game_state.h"
#include "cave/level_rules.h"
#include "frame/kit/kit.h"
#include "frame/kit/ticks.h"
#include "view/sub_ticks.h"
#include "view/text.h"
#include "view/view_state.h"

namespace {

constexpr int kClockPictures = 204;  // the time item's four clock pictures
constexpr uint32_t kMessageMs = 2000;
constexpr int kHurrySeconds = 10;

// The clock fades between half and full strength and back, 10 alpha steps per 20 ms.
void DrawHurryClock() {
  CaveMessages& m = Messages;
  m.hurryPulse += TicksOf(20) * 10 * m.pulseDirection;
  if (m.hurryPulse > 255) {
    m.hurryPulse = 255;
    m.pulseDirection = -1;
  }
  if (m.hurryPulse < 128) {
    m.hurryPulse = 128;
    m.pulseDirection = 1;
  }
  const uint32_t picture = (static_cast<uint32_t>(SubTicks.frameCounter) / 16) % 4;
  SetAlpha(m.hurryPulse);
  DrawSurface(0, 0, Images[kClockPictures + picture]);
  SetAlpha(255);
  if (Game.timeLeft > kHurrySeconds) m.hurry = 0;  // a TimeItem bought more time
}

}  // namespace

void DrawCaveMessages() {
  if (Messages.hurry) DrawHurryClock();
  // Unsigned differences stay right when the millisecond clock wraps.
  if (Cave.exitOpen && NowMs() - Game.exitOpenedAt < kMessageMs) DrawText("Exit opened", 80, 120, 0);
  if (Messages.bonusLife) {
    if (NowMs() - Messages.bonusLifeAt < kMessageMs) {
      DrawText("Bonus life!", 80, 140, 0);
    } else {
      Messages.bonusLife = 0;
    }
  }
}
