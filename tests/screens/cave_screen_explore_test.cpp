// The explore screen's pad and the playing screen's touches.
#include <gtest/gtest.h>

#include <string>

#include "cave/cave.h"
#include "screens/game_world.h"
#include "cave/rotation.h"
#include "screen_fixture.h"
#include "screens/cave_frames.h"
#include "screens/input.h"
#include "screens/screen.h"
#include "store/settings.h"
#include "view/camera.h"
#include "view/sub_ticks.h"

namespace {

// 30 x 30 cells inside a steel border, the hero in the middle: the view can move both ways.
std::string WideCave() {
  std::string grid;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      bool border = x == 0 || y == 0 || x == 29 || y == 29;
      grid += border ? '*' : (x == 15 && y == 15 ? '"' : '!');
    }
    if (y < 29) grid += '\n';
  }
  return grid;
}

// The pad at ArrowPadOrigin (164, 162), over the playfield's bottom-right corner: a point inside
// each part.
constexpr int kPadX = 164, kPadY = 162;
constexpr int kLeftArrow[2] = {kPadX + 10, kPadY + 30};
constexpr int kRightArrow[2] = {kPadX + 50, kPadY + 30};
constexpr int kUpArrow[2] = {kPadX + 35, kPadY + 10};
constexpr int kDownArrow[2] = {kPadX + 35, kPadY + 60};
constexpr int kCentre[2] = {kPadX + 36, kPadY + 36};

class Explore : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    grid_ = WideCave();
    StartTestCave(grid_.c_str(), 25, 3);
    ShowScreen(GameMenu);
    CaveOver = 0;
    Tap(100, 38 + 28 * 4 + 14);  // the explore row
    Settle();
    ASSERT_EQ(CurrentScreen, ExploreScreen);
    startX_ = Camera.camX;
    startY_ = Camera.camY;
  }
  std::string grid_;
  int startX_ = 0, startY_ = 0;
};

TEST_F(Explore, ArrowsScrollTheViewTwoHundredPixelsASecond) {
  const struct {
    const int* arrow;
    int32_t bit;
    int dx, dy;
    int pressedPicture, pictureX, pictureY;
  } kCases[] = {
      {kLeftArrow, 1, -20, 0, 575, 2, 24},
      {kRightArrow, 4, 20, 0, 576, 41, 24},
      {kUpArrow, 2, 0, -20, 577, 25, 2},
      {kDownArrow, 8, 0, 20, 578, 25, 42},
  };
  for (const auto& c : kCases) {
    Camera.camX = startX_;
    Camera.camY = startY_;
    app_.OnStylusDown(c.arrow[0], c.arrow[1]);
    EXPECT_EQ(ScrollFlags, c.bit);
    Frame(100);
    EXPECT_EQ(Camera.camX, startX_ + c.dx);
    EXPECT_EQ(Camera.camY, startY_ + c.dy);
    EXPECT_EQ(PictureAt(kPadX, kPadY), 574);  // the pad
    EXPECT_EQ(PictureAt(kPadX + c.pictureX, kPadY + c.pictureY), c.pressedPicture);
    app_.OnStylusUp(c.arrow[0], c.arrow[1]);
    EXPECT_EQ(ScrollFlags, 0);
    EXPECT_EQ(CurrentScreen, ExploreScreen);
  }
}

// Right and down the view passes the cave's edges by the pad's reach into the playfield, so the
// cave's last cells come out from under the pad; left and up it stops at the edges.
TEST_F(Explore, ScrollingStopsWhereTheCaveCornerClearsThePad) {
  app_.OnStylusDown(kRightArrow[0], kRightArrow[1]);
  app_.OnStylusDown(kDownArrow[0], kDownArrow[1]);
  for (int i = 0; i < 50; ++i) Frame(100);
  EXPECT_EQ(Camera.camX, Camera.maxCamX + 240 - kPadX);
  EXPECT_EQ(Camera.camY, Camera.maxCamY + 240 - kPadY);
  app_.OnStylusUp(kDownArrow[0], kDownArrow[1]);
  app_.OnStylusDown(kLeftArrow[0], kLeftArrow[1]);
  app_.OnStylusDown(kUpArrow[0], kUpArrow[1]);
  for (int i = 0; i < 50; ++i) Frame(100);
  EXPECT_EQ(Camera.camX, 0);
  EXPECT_EQ(Camera.camY, 0);
}

TEST_F(Explore, TheCaveHoldsStill) {
  std::string before(reinterpret_cast<const char*>(World.cells), sizeof World.cells);
  int32_t time = World.timeLeft;
  for (int i = 0; i < 10; ++i) Frame(200);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(World.cells), sizeof World.cells), before);
  EXPECT_EQ(World.timeLeft, time);
  EXPECT_EQ(SubTicks.slide, 0);
  EXPECT_EQ(SubTicks.frameCounter, 0);
}

TEST_F(Explore, CentreOrAnywhereElseReturnsWithTheViewWhereItWas) {
  for (const int* point : {kCentre, static_cast<const int*>(nullptr)}) {
    ShowScreen(ExploreScreen);
    PreviousScreen = CavePlay;  // entered afresh
    Frame();
    app_.OnStylusDown(kRightArrow[0], kRightArrow[1]);
    Frame(500);
    ASSERT_NE(Camera.camX, startX_);
    if (point != nullptr) {
      Tap(point[0], point[1]);
    } else {
      Tap(120, 120);  // the playfield
    }
    EXPECT_EQ(RequestedScreen, CavePlay);
    EXPECT_EQ(Camera.camX, startX_);
    EXPECT_EQ(Camera.camY, startY_);
  }
}

TEST_F(Explore, AnyLiftStopsTheScrolling) {
  app_.OnStylusDown(kRightArrow[0], kRightArrow[1]);
  Frame(100);
  app_.OnStylusMove(120, 120);  // slid off the arrow
  app_.OnStylusUp(120, 120);
  EXPECT_EQ(ScrollFlags, 0);
  int x = Camera.camX;
  Frame(500);
  EXPECT_EQ(Camera.camX, x);
}

// The way out by keys: the Action Button, and Escape, Return and Space as on every other screen.
TEST_F(Explore, TheActionButtonEscapeReturnAndSpaceReturnToo) {
  GameSettings.actionKeys[ActionButton] = 16;
  for (int key : {16, 27, 13, 32}) {
    ShowScreen(ExploreScreen);
    PreviousScreen = CavePlay;  // entered afresh
    Frame();
    app_.OnStylusDown(kDownArrow[0], kDownArrow[1]);
    Frame(500);
    app_.OnStylusUp(kDownArrow[0], kDownArrow[1]);
    ASSERT_NE(Camera.camY, startY_);
    app_.OnKeyDown(key);
    EXPECT_EQ(RequestedScreen, CavePlay) << key;
    EXPECT_EQ(Camera.camY, startY_) << key;
    app_.OnKeyUp(key);
  }
  ShowScreen(ExploreScreen);
  app_.OnKeyDown('Q');  // any other key stays
  EXPECT_EQ(RequestedScreen, ExploreScreen);
}

class PlayingTouches : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartTestCave("*****\n*\" !*\n*****", 25, 3);
    ShowScreen(CavePlay);
    CaveOver = 0;
  }
};

TEST_F(PlayingTouches, PlayfieldSteersAndTheBarActs) {
  const struct {
    int x, y;
    int32_t screen;
    uint8_t steering;
    int selected;
  } kCases[] = {
      {60, 30, CavePlay, 1, 2},            // the playfield: steering starts
      {120, 290, CavePlay, 0, 0},          // the bar away from every icon: deselects
      {29, 277, CavePlay, 0, 2},           // the hammer icon
      {29, 297, CavePlay, 0, 0},           // the boot icon without boots
      {228, 310, GameMenu, 0, 2},          // menu
      {228, 280, HintsScreen, 0, 2},       // hint
      {228, 250, GiveUpScreen, 0, 2},      // skull: asks before the hero is given up
  };
  for (const auto& c : kCases) {
    RequestedScreen = CavePlay;
    StylusHeld = 0;
    World.hammers = 1;
    World.selectedItem = 2;
    app_.OnStylusDown(c.x, c.y);
    EXPECT_EQ(RequestedScreen, c.screen) << c.x << "," << c.y;
    EXPECT_EQ(StylusHeld, c.steering) << c.x << "," << c.y;
    EXPECT_EQ(World.selectedItem, c.selected) << c.x << "," << c.y;
  }
}

// A quarter turn runs for about 450 ms after a lever pull: the skull waits for it, and leaving
// the playing screen ends it with the grid rebuilt, so no other screen shows a tilted cave.
class TurningCave : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartTurning();
  }
  // The lever pulled left on the playing screen: the cave turns counter-clockwise.
  void StartTurning() {
    StartTestCave("*******\n*8\"   *\n*   % *\n*******", 25, 3);
    ShowScreen(CavePlay);
    CaveOver = 0;
    Frame();
    StartTurn(World, 1);
  }
};

TEST_F(TurningCave, SkullIsRefusedWhileTheCaveTurns) {
  app_.OnStylusDown(228, 250);
  EXPECT_EQ(RequestedScreen, CavePlay);
  EXPECT_EQ(World.cells[CellIndex(World, World.heroX, World.heroY)], Hero);
}

TEST_F(TurningCave, LeavingThePlayingScreenFinishesTheTurn) {
  for (int32_t screen : {HeroLost, GameMenu}) {
    StartTurning();
    RequestedScreen = screen;
    Frame(10);
    Frame(10);
    EXPECT_EQ(CurrentScreen, screen);
    EXPECT_EQ(World.turnAngle, 0) << screen;
    EXPECT_EQ(World.width, 4) << screen;
    EXPECT_EQ(World.height, 7) << screen;
    EXPECT_EQ(World.cells[CellIndex(World, World.heroX, World.heroY)], Hero) << screen;
  }
}

}  // namespace

namespace {

// The status bar's buttons have fixed keys as well; a key the player gave an action keeps that
// action.
TEST_F(PlayingTouches, FixedKeysPressTheBarsButtons) {
  const int32_t defaults[8] = {37, 39, 38, 40, 32, 17, 16, 13};
  for (int i = 0; i < 8; ++i) GameSettings.actionKeys[i] = defaults[i];
  const struct {
    int key;
    int32_t screen;
  } kCases[] = {
      {27, GameMenu},     // Escape
      {'P', GameMenu},    {19, GameMenu},  // Pause
      {112, HintsScreen},  // F1
      {'H', HintsScreen}, {8, GiveUpScreen},  // Backspace: the skull's question
      {'Q', CavePlay},    {9, CavePlay},
  };
  for (const auto& c : kCases) {
    RequestedScreen = CavePlay;
    ReturnScreen = TitleMenu;
    app_.OnKeyDown(c.key);
    app_.OnKeyUp(c.key);
    EXPECT_EQ(RequestedScreen, c.screen) << c.key;
    if (c.screen == GameMenu || c.screen == HintsScreen) {
      EXPECT_EQ(ReturnScreen, CavePlay) << c.key;
    }
  }
  GameSettings.actionKeys[ActionLeft] = 'H';
  RequestedScreen = CavePlay;
  app_.OnKeyDown('H');
  EXPECT_EQ(RequestedScreen, CavePlay) << "H walks left now";
  EXPECT_EQ(HeldDirection, DirLeft);
}

}  // namespace
