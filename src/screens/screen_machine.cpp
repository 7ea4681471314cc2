
#include "frame/frame_state.h"
#include "frame/random.h"
#include "screens/screen.h"

int32_t PreviousScreen = 0;
int32_t ReturnScreen = 1;
uint8_t CaveOver;

namespace {

constexpr int kTitlePicture = 619;
constexpr int kLastLoadingPicture = 2;

void DrawScreen(int32_t screen) {
  switch (screen) {
    case StartScreen: DrawSurface(0, 0, Images[kLastLoadingPicture]); break;
    case TitleMenu: DrawSurface(0, 0, Images[kTitlePicture]); break;
    default: FillSurface(0); break;
  }
}

}  // namespace

void ScreenStep(int x, int y, bool touched) {
  (void)x;
  (void)y;
  if (!GraphicsLoaded) return;
  if (touched) return;
  DrawScreen(CurrentScreen);
  PreviousScreen = CurrentScreen;
  FullRedraw = 0;
}

void GoToScreen(int32_t screen, bool remember) {
  RequestedScreen = screen;
  if (remember) ReturnScreen = CurrentScreen;
}

void GoBack() { GoToScreen(ReturnScreen, true); }

void PickNextHeader() {
  int variant = static_cast<int>(5 * RandomFraction());
  NextHeaderVariant = variant == 5 ? 4 : variant;
}
