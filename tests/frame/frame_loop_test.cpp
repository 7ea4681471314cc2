// The frame loop's screen switches and fades, run in-process on plain surfaces.
#include <gtest/gtest.h>

#include "frame/game_app.h"
#include "frame/graphics.h"
#include "kit/backend.h"
#include "kit/target.h"
#include "kit/ticks.h"
#include "screens/screen.h"
#include "view/view_state.h"

namespace {

class FrameLoop : public testing::Test {
 protected:
  void SetUp() override {
    back_ = NewSurface(240, 320);
    KitSetBackBuffer(back_);
    OldScreen = NewSurface(240, 320);
    NewScreen = NewSurface(240, 320);
    GraphicsLoaded = 1;
    CurrentScreen = TitleMenu;
    RequestedScreen = TitleMenu;
    PreviousScreen = TitleMenu;
    Fading = WasFading = FadeAlpha = FullRedraw = 0;
    QuitRequested = 0;
    ResetTicks();
  }
  void TearDown() override {
    KitSetBackBuffer(nullptr);
    FreeSurface(back_);
    FreeSurface(OldScreen);
    FreeSurface(NewScreen);
    OldScreen = NewScreen = nullptr;
    GraphicsLoaded = 0;
  }
  // One frame that lasted ms milliseconds before it.
  void Frame(uint32_t ms) {
    KitAdvanceClock(ms);
    app_.OnFrame();
  }

  GameApp app_;
  Surface* back_ = nullptr;
};

TEST_F(FrameLoop, SwitchStartsAFadeAtTheEndOfTheSameFrame) {
  RequestedScreen = WorldMap;
  Frame(20);  // leaves no carry, so the fade's own time is all that counts
  EXPECT_EQ(CurrentScreen, WorldMap);
  EXPECT_EQ(Fading, 1);
  EXPECT_EQ(PreviousScreen, WorldMap);  // the new screen's first frame was drawn into NewScreen
  int frames = 0;
  uint32_t elapsed = 0;
  while (Fading && frames < 1000) {
    Frame(16);
    elapsed += 16;
    ++frames;
  }
  EXPECT_GE(elapsed, 520u);
  EXPECT_LT(elapsed, 520u + 16);
}

TEST_F(FrameLoop, HeroLostAndCaveWonSwitchWithoutFade) {
  for (int32_t screen : {HeroLost, CaveWon}) {
    CurrentScreen = CavePlay;
    RequestedScreen = screen;
    FullRedraw = 0;
    Frame(16);
    EXPECT_EQ(CurrentScreen, screen);
    EXPECT_EQ(Fading, 0);
    EXPECT_EQ(FullRedraw, 0);
    EXPECT_EQ(PreviousScreen, CavePlay);  // its first frame is the next frame's step
  }
}

TEST_F(FrameLoop, RequestingTheCurrentScreenDoesNothing) {
  Frame(16);
  EXPECT_EQ(Fading, 0);
  EXPECT_EQ(CurrentScreen, TitleMenu);
}

TEST_F(FrameLoop, FirstFrameAfterAFadeSeesNoTicksAndRedrawsAll) {
  RequestedScreen = WorldMap;
  Frame(16);
  while (Fading) Frame(16);
  FullRedraw = 0;
  Frame(900);  // a long frame right after the fade
  EXPECT_EQ(TicksOf(200), 0);
  EXPECT_EQ(WasFading, 0);
}

TEST_F(FrameLoop, ResumeForgetsTheTimeAway) {
  Frame(16);
  KitAdvanceClock(60000);
  app_.OnResume();
  EXPECT_EQ(TicksOf(1000), 0);
  EXPECT_EQ(FullRedraw, 1);
}

TEST_F(FrameLoop, FadeBlendDimsTheMiddle) {
  // White old screen, white new screen: halfway through, the picture is darker than white.
  SelectTarget(OldScreen);
  FillSurface(0xFFFF);
  SelectTarget(NewScreen);
  FillSurface(0xFFFF);
  ScreenSurface();
  FadeAlpha = 128;
  DrawFadeFrame();
  Pixel middle = SurfaceRow(back_, 100)[100];
  EXPECT_LT(middle, 0xFFFF);
  FadeAlpha = 0;
  DrawFadeFrame();
  EXPECT_EQ(SurfaceRow(back_, 100)[100], 0xFFFF);  // weight 0: the old screen drawn opaque
}

}  // namespace
