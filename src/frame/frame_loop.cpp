// One frame: the tick clock, then a fade step or the current screen, then the screen switch
// the screen asked for, then present.
#include "frame/game_app.h"
#include "frame/graphics.h"
#include "frame/orientation.h"
#include "kit/ticks.h"
#include "screens/screen.h"
#include "view/view_state.h"

namespace {

// The old screen's last frame is in the back buffer: keep it, then draw the new screen's
// first frame into NewScreen.
void StartFade() {
  Fading = 1;
  FadeAlpha = 0;
  Rect full{0, 0, DisplayWidth(), DisplayHeight()};
  Surface* back = ScreenSurface();
  SelectTarget(OldScreen);
  DrawSurface(0, 0, back, &full);
  SelectTarget(NewScreen);
  HeaderVariant = NextHeaderVariant;
  CurrentScreen = RequestedScreen;
  FullRedraw = 1;
  ScreenStep(0, 0, false);
}

}  // namespace

void GameApp::OnFrame() {
  UpdateTicks();
  ScreenSurface();
  if (Fading) {
    WasFading = Fading;
    DrawFadeFrame();
    FadeAlpha += 10 * TicksOf(20);
    if (FadeAlpha > 255) Fading = 0;
  } else {
    if (WasFading) {
      ResetTicks();  // the fade's time is not game time
      FullRedraw = 1;
    }
    WasFading = Fading;
    ScreenStep(0, 0, false);
    if (QuitRequested) return;
  }
  if (CurrentScreen != RequestedScreen && !Fading) {
    if (RequestedScreen == HeroLost || RequestedScreen == CaveWon) {
      CurrentScreen = RequestedScreen;  // the cave stays on display: no fade
    } else {
      FollowOrientationSetting();
      StartFade();
      if (QuitRequested) return;
      ScreenSurface();
    }
  }
  PresentFrame();
}
