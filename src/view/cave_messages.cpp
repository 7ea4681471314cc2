#include "view/cave_messages.h"

#include <algorithm>
#include <cstdio>

#include "cave/cave.h"
#include "cave/game_state.h"
#include "cave/level_rules.h"
#include "data/level_table.h"
#include "kit/kit.h"
#include "kit/ticks.h"
#include "view/camera.h"
#include "view/note_panel.h"
#include "view/sub_ticks.h"
#include "view/text.h"
#include "view/view_state.h"

namespace {

constexpr uint32_t kMessageMs = 2000;
constexpr int kHurrySeconds = 10;
constexpr int kLeftDiamondsNoteY = 134;
constexpr int kBonusLifeBelowNoteY = 150;
constexpr int kLossBoxTop = 96;
constexpr int kLossLineHeight = 14;
constexpr int kLossBoxMargin = 6;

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
  DrawSurface(0, 0, Images[kPictureTimeItem + picture]);
  SetAlpha(255);
  if (Game.timeLeft > kHurrySeconds) m.hurry = 0;  // a TimeItem bought more time
}

void DrawCentred(const char* text, int y) { DrawCentredLabel(text, kViewSize, y); }

// Once the exit is open the diamond counter shows the diamonds left with ':' in front; the first
// time it does, this says what the number is.
void DrawLeftDiamondsNote() {
  const int32_t total = CurrentLevel ? CurrentLevel->diamondsTotal : 0;
  const int32_t left = std::max(total - Game.diamondsCollected, 0);
  char note[40];
  std::snprintf(note, sizeof note, ":%d = diamonds left", static_cast<int>(left));
  DrawCentred(note, kLeftDiamondsNoteY);
}

}  // namespace

void DrawCaveMessages() {
  if (Messages.hurry) DrawHurryClock();
  // Unsigned differences stay right when the millisecond clock wraps.
  const bool exitMessage = Cave.exitOpen && NowMs() - Game.exitOpenedAt < kMessageMs;
  if (exitMessage) {
    DrawText("Exit opened", 80, 120, 0);
    DrawLeftDiamondsNote();
  }
  if (Messages.bonusLife) {
    if (NowMs() - Messages.bonusLifeAt < kMessageMs) {
      DrawText("Bonus life!", 80, exitMessage ? kBonusLifeBelowNoteY : 140, 0);
    } else {
      Messages.bonusLife = 0;
    }
  }
}

const char* LossMessage() {
  if (!Cave.heroLost) return "";
  switch (Cave.heroLostTo) {
    case LostToTime: return "Out of time!";
    case LostToFall: return "Crushed!";
    case LostToCreature: return "Caught!";
    case LostToGrowth: return "Caught by the growth!";
    case LostByGivingUp: return "You gave up.";
    default: return "Blown up!";
  }
}

void DrawLossMessage() {
  const char* message = LossMessage();
  if (message[0] == 0) return;
  const bool practice = InFirstWorld();
  const int lines = practice ? 2 : 1;
  const int textWidth = std::max(LabelWidth(message), practice ? LabelWidth(kPracticeLossNote) : 0);
  const int width = textWidth + 2 * kLossBoxMargin;
  const int left = (kViewSize - width) / 2;
  const Rect box{left, kLossBoxTop, left + width, kLossBoxTop + lines * kLossLineHeight + 2 * kLossBoxMargin};
  DrawNotePanel(box);
  const int top = kLossBoxTop + kLossBoxMargin + 1;
  DrawCentred(message, top);
  if (practice) DrawCentred(kPracticeLossNote, top + kLossLineHeight);
}
