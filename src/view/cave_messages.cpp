/*
 * Draws the overlays on the playfield: the pulsing hurry clock, the timed "Exit opened" and "Bonus
 * life!" messages, and the boxed loss message. Each message's timing comes from timestamps kept in
 * the CaveWorld, compared against NowMs. The only state of its own is HurryClock's alpha and
 * direction, which DrawHurryClock advances on every call and RestartHurryClock resets.
 */
#include "view/cave_messages.h"

#include <algorithm>
#include <cstdio>

#include "cave/cave.h"
#include "cave/game_state.h"
#include "kit/kit.h"
#include "kit/ticks.h"
#include "view/camera.h"
#include "view/note_panel.h"
#include "view/sub_ticks.h"
#include "view/text.h"
#include "view/view_state.h"

HurryPulse HurryClock;

namespace {

constexpr uint32_t kMessageMs = 2000;
constexpr int kLeftDiamondsNoteY = 134;
constexpr int kBonusLifeBelowNoteY = 150;
constexpr int kLossBoxTop = 96;
constexpr int kLossLineHeight = 14;
constexpr int kLossBoxMargin = 6;

// The clock fades between half and full strength and back, 10 alpha steps per 20 ms.
void DrawHurryClock() {
  HurryPulse& m = HurryClock;
  // From the default alpha of 0, the first draw falls below 128 and is raised to 128, so the clock
  // never shows fainter than half strength.
  m.alpha += TicksOf(20) * 10 * m.direction;
  if (m.alpha > 255) {
    m.alpha = 255;
    m.direction = -1;
  }
  if (m.alpha < 128) {
    m.alpha = 128;
    m.direction = 1;
  }
  // The picture moves on every 16 frames and cycles through four pictures starting at
  // kPictureTimeItem.
  const uint32_t picture = (static_cast<uint32_t>(SubTicks.frameCounter) / 16) % 4;
  SetAlpha(m.alpha);
  DrawSurface(0, 0, Images[kPictureTimeItem + picture]);
  // Alpha is restored so that everything drawn afterwards is fully opaque.
  SetAlpha(255);
}

void DrawCentred(const char* text, int y) { DrawCentredLabel(text, kViewSize, y); }

// Once the exit is open the diamond counter shows the diamonds left with ':' in front; the first
// time it does, this says what the number is.
void DrawLeftDiamondsNote(const CaveWorld& world) {
  // More diamonds collected than the total needs shows 0 rather than a negative count.
  const int32_t left = std::max(world.values.diamondsTotal - world.diamondsCollected, 0);
  char note[40];
  std::snprintf(note, sizeof note, ":%d = diamonds left", static_cast<int>(left));
  DrawCentred(note, kLeftDiamondsNoteY);
}

}  // namespace

void RestartHurryClock() { HurryClock = HurryPulse{}; }

void DrawCaveMessages(const CaveWorld& world) {
  if (world.messages.hurry) DrawHurryClock();
  // Unsigned differences stay right when the millisecond clock wraps.
  const bool exitMessage = world.exitOpen && NowMs() - world.exitOpenedAt < kMessageMs;
  if (exitMessage) {
    DrawText("Exit opened", 80, 120, 0);
    DrawLeftDiamondsNote(world);
  }
  if (world.messages.bonusLife && NowMs() - world.messages.bonusLifeAt < kMessageMs) {
    // While the exit note sits at y 134, the bonus message moves down to 150 so the two do not
    // overlap.
    DrawText("Bonus life!", 80, exitMessage ? kBonusLifeBelowNoteY : 140, 0);
  }
}

const char* LossMessage(const CaveWorld& world) {
  if (!world.heroLost) return "";
  switch (world.heroLostTo) {
    case LostToTime: return "Out of time!";
    case LostToFall: return "Crushed!";
    case LostToCreature: return "Caught!";
    case LostToGrowth: return "Caught by the growth!";
    case LostByGivingUp: return "You gave up.";
    // Any other value of heroLostTo falls through to "Blown up!".
    default: return "Blown up!";
  }
}

void DrawLossMessage(const CaveWorld& world) {
  const char* message = LossMessage(world);
  if (message[0] == 0) return;
  const bool practice = InFirstWorld(world.level);
  const int lines = practice ? 2 : 1;
  const int textWidth = std::max(LabelWidth(message), practice ? LabelWidth(kPracticeLossNote) : 0);
  const int width = textWidth + 2 * kLossBoxMargin;
  const int left = (kViewSize - width) / 2;
  // The box is the wider of the two lines plus a 6-pixel margin each side, centred in the
  // 240-pixel view. Its height is 2 × 14 + 12 = 40 in the practice world, and 26 otherwise.
  const Rect box{left, kLossBoxTop, left + width, kLossBoxTop + lines * kLossLineHeight + 2 * kLossBoxMargin};
  DrawNotePanel(box);
  const int top = kLossBoxTop + kLossBoxMargin + 1;
  DrawCentred(message, top);
  if (practice) DrawCentred(kPracticeLossNote, top + kLossLineHeight);
}
