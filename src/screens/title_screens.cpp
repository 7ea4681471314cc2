// The title menu and the way out of the program: the close-program question and the two
// closing pictures.
#include "audio/sound.h"
#include "kit/ticks.h"
#include "screens/anchored_dialog.h"
#include "screens/new_game.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "screens/screen_focus.h"
#include "view/view_state.h"

namespace {

constexpr int kVersionAnchor = 79;

// The menu's captions are part of the title picture; the program only knows where they are.
struct MenuArea {
  int x, y, width, height;
  int32_t screen;
};

constexpr int kCloseProgramArea = 4;
constexpr MenuArea kTitleAreas[5] = {
    /* 0 */ {75, 25, 90, 25, HeroSelect},
    /* 1 */ {62, 65, 116, 25, LoadGameScreen},
    /* 2 */ {72, 103, 97, 34, HighScoresScreen},
    /* 3 */ {85, 145, 70, 32, SettingsScreen},
    /* 4 */ {62, 185, 117, 31, CloseProgramScreen},
};

// Whole seconds shown on the closing pictures, counted on both and never reset: the second
// picture only gets what is left of the first one's time.
int32_t ClosingSeconds = 0;

// Counts the frame's seconds; past the limit the program ends and nothing more is drawn.
bool ClosingTimeUp(int32_t limit) {
  ClosingSeconds += TicksOf(1000);
  if (ClosingSeconds <= limit) return false;
  EndProgram();
  return true;
}

}  // namespace

void EndProgram() {
  Shutdown();
  QuitRequested = 1;
}

void TitleMenuDraw(bool first) {
  if (first) {
    StopSounds();
    PlayMusic(0);
  }
  DrawSurface(0, 0, Images[kPictureTitle]);
  DrawSmallText("  Version 1.01", ScreenAnchor[kVersionAnchor].x, ScreenAnchor[kVersionAnchor].y);
}

void TitleMenuTouch(int px, int py) {
  for (const MenuArea& area : kTitleAreas) {
    if (!InRect(area.x, area.y, area.x + area.width, area.y + area.height, px, py, true)) continue;
    GoToScreen(area.screen, true);
    if (area.screen == HeroSelect) NewGame(0);
    PickNextHeader();
  }
}

// New Game first; Escape asks to close the program.
void TitleMenuFocus(FocusList& list) {
  for (const MenuArea& area : kTitleAreas) {
    AddFocusArea(list, Rect{area.x, area.y, area.x + area.width, area.y + area.height});
  }
  list.backArea = kCloseProgramArea;
}

void CloseProgramDraw(bool) {
  DrawHeader(kCurrentHeader);
  DrawTitleAt("Close program", 28);
  const AnchorPoint question = ScreenAnchor[29];
  DrawText("   Really close ", question.x, question.y, 0);
  DrawText("     program?", question.x, question.y + 12, 0);
  DrawOkCancel();
}

void CloseProgramTouch(int px, int py) {
  if (OkHit(px, py)) GoToScreen(ClosingPicture1, true);
  if (CancelHit(px, py)) GoToScreen(TitleMenu, true);
}

void ClosingPicture1Draw(bool) {
  if (ClosingTimeUp(4)) return;
  DrawSurface(0, 0, Images[kPictureFirstClosing]);
}

// A click or a key on either picture ends the program at once: nobody waits through them.
void ClosingPictureTouch(int, int) { EndProgram(); }
void ClosingPictureKey() { EndProgram(); }

void ClosingPicture2Draw(bool) {
  if (ClosingTimeUp(3)) return;
  DrawSurface(0, 0, Images[kPictureSecondClosing]);
}
