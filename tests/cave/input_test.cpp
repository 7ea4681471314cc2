// Keys and stylus on the cave screen and elsewhere: both control methods, the Action and Select
// Buttons, landscape keys, redefinition and stylus steering.
#include <gtest/gtest.h>

#include "cave/cave_sound.h"
#include "cave_fixture.h"
#include "screens/input.h"
#include "screens/screen.h"
#include "store/settings.h"
#include "view/camera.h"
#include "view/view_state.h"

namespace {

// The common browser key codes for the arrows, space and Enter.
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kSelect = 32, kAction = 13;

class InputTest : public CaveTest {
 protected:
  // Binds the actions in slot order left, right, up, down, select, unused, action, unused, using
  // continuous control. TearDown restores the saved settings so later tests see the originals.
  void SetUp() override {
    CaveTest::SetUp();
    savedSettings_ = GameSettings;
    const int keys[8] = {kLeft, kRight, kUp, kDown, kSelect, 0, kAction, 0};
    for (int i = 0; i < 8; ++i) GameSettings.actionKeys[i] = keys[i];
    GameSettings.controlMethod = 0;
    Landscape = 0;
    RedefineSlot = 0;
    ScrollFlags = 0;
    NameCursor = {};
  }
  void TearDown() override {
    GameSettings = savedSettings_;
    Landscape = 0;
    CaveTest::TearDown();
  }
  // The hero starts at (3,2) with dirt on all sides, so any direction gives a step.
  void Open() { Play("\n*******\n*!!!!!*\n*!!\"!!*\n*!!!!!*\n*******"); }
  static ::testing::AssertionResult HeroAt(int x, int y) {
    if (World.heroX == x && World.heroY == y) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "hero at (" << World.heroX << ", " << World.heroY << ")";
  }
  Settings savedSettings_;
};

// Step-by-step control moves once per press, and never while another direction is held. Only after
// both keys are released does a new up press move the hero to (2,1).
TEST_F(InputTest, StepByStepMovesOneCellPerPress) {
  GameSettings.controlMethod = 1;
  Open();
  InputKeyDown(kLeft);
  Tick();
  EXPECT_TRUE(HeroAt(2, 2));
  Tick(2);
  EXPECT_TRUE(HeroAt(2, 2)) << "holding does not repeat";
  InputKeyDown(kUp);
  Tick();
  EXPECT_TRUE(HeroAt(2, 2)) << "a press while another direction is held does nothing";
  InputKeyUp(kUp);
  InputKeyUp(kLeft);
  InputKeyDown(kUp);
  Tick();
  EXPECT_TRUE(HeroAt(2, 1));
}

TEST_F(InputTest, ContinuousRepeatsTheHeldDirectionOncePerTick) {
  Open();
  InputKeyDown(kRight);
  Tick();
  EXPECT_TRUE(HeroAt(4, 2));
  Tick();
  EXPECT_TRUE(HeroAt(5, 2));
  InputKeyUp(kRight);
  Tick();
  EXPECT_TRUE(HeroAt(5, 2));
}

// With left held, pressing up gives one step up. After that the hero stands, and HeldDirection
// stays left.
TEST_F(InputTest, ContinuousSecondDirectionMovesOnceThenStands) {
  Open();
  InputKeyDown(kLeft);
  Tick();
  EXPECT_TRUE(HeroAt(2, 2));
  InputKeyDown(kUp);
  Tick();
  EXPECT_TRUE(HeroAt(2, 1));
  Tick(2);
  EXPECT_TRUE(HeroAt(2, 1)) << "both keys down, yet the hero stands";
  EXPECT_EQ(HeldDirection, DirLeft);
}

// The action key held while pressing right queues DirRight plus kActFlag. The hero digs (4,2) but
// stays at (3,2).
TEST_F(InputTest, ActionButtonAddsTheActFlag) {
  Open();
  InputKeyDown(kAction);
  InputKeyDown(kRight);
  EXPECT_EQ(MoveQueue.command, DirRight + kActFlag);
  Tick();
  EXPECT_TRUE(HeroAt(3, 2));
  EXPECT_EQ(At(4, 2), ' ') << "dug without moving";
  InputKeyUp(kAction);
  EXPECT_EQ(ActionHeld, 0);
}

// Two full presses before one tick give a single step.
TEST_F(InputTest, TwoPressesBetweenTicksGiveOneMove) {
  GameSettings.controlMethod = 1;
  Open();
  InputKeyDown(kRight);
  InputKeyUp(kRight);
  InputKeyDown(kRight);
  InputKeyUp(kRight);
  Tick();
  EXPECT_TRUE(HeroAt(4, 2));
  Tick();
  EXPECT_TRUE(HeroAt(4, 2));
}

TEST_F(InputTest, QueueRecordsTheTickAndTheTime) {
  Open();
  Tick(3);
  InputKeyDown(kDown);
  EXPECT_EQ(MoveQueue.queuedAtTick, World.tickCount);
  EXPECT_EQ(MoveQueue.lastAcceptedMs, NowMs());
}

// With two bombs and a boot but no hammers, Select cycles 1, 3, 0, 1 and skips item 2. The first
// press, with nothing held, stays at 0.
TEST_F(InputTest, SelectCyclesThroughTheItemsHeld) {
  Open();
  InputKeyDown(kSelect);
  EXPECT_EQ(World.selectedItem, 0) << "no items: nothing to choose";
  World.bombs = 2;
  World.boots = 1;
  const int expected[] = {1, 3, 0, 1};
  for (int item : expected) {
    InputKeyDown(kSelect);
    InputKeyUp(kSelect);
    EXPECT_EQ(World.selectedItem, item);
  }
}

// The key shown for a direction moves that way on the screen in both orientations, in the cave
// and on the explore screen, with the arrows and with keys of the player's own. (On the name
// entry the arrows move the menu focus over the keyboard and letters type: see the focus tests.)
TEST_F(InputTest, EachDirectionKeyGoesItsOwnWayInBothOrientations) {
  struct Direction {
    int action;
    int dx, dy;         // the hero's step
    int32_t scrollBit;  // explore
  };
  // Each action indexes both the key set and actionKeys, so ActionLeft..ActionDown must be slots
  // 0..3 in the order the keys are listed.
  const Direction directions[4] = {
      {ActionLeft, -1, 0, HeadLeft}, {ActionRight, 1, 0, HeadRight}, {ActionUp, 0, -1, HeadUp}, {ActionDown, 0, 1, HeadDown}};
  const int keySets[2][4] = {{kLeft, kRight, kUp, kDown}, {'A', 'D', 'W', 'S'}};
  // Each key must step the hero from (3,2) by its own (dx, dy) in both landscape values. On
  // release, HeldDirection clears. On the explore screen the same key sets only its own scroll
  // bit.
  for (int landscape : {0, 3}) {
    for (const auto& keys : keySets) {
      for (const Direction& d : directions) {
        SCOPED_TRACE(::testing::Message() << "landscape " << landscape << ", key " << keys[d.action]);
        for (int i = 0; i < 4; ++i) GameSettings.actionKeys[i] = keys[i];
        const int key = keys[d.action];
        Open();
        CurrentScreen = RequestedScreen = CavePlay;
        Landscape = landscape;
        InputKeyDown(key);
        Tick();
        EXPECT_TRUE(HeroAt(3 + d.dx, 2 + d.dy));
        InputKeyUp(key);
        EXPECT_EQ(HeldDirection, 0);

        CurrentScreen = RequestedScreen = ExploreScreen;
        ScrollFlags = 0;
        InputKeyDown(key);
        EXPECT_EQ(ScrollFlags, d.scrollBit);
        InputKeyUp(key);
      }
    }
  }
}

// Codes 91 and 132 are bound yet do nothing on key-down. A key-up with one of them still clears
// HeldDirection.
TEST_F(InputTest, IgnoredKeyCodesNeverActWhenGoingDown) {
  Open();
  GameSettings.actionKeys[ActionLeft] = 91;
  GameSettings.actionKeys[ActionRight] = 132;
  InputKeyDown(91);
  InputKeyDown(132);
  EXPECT_EQ(MoveQueue.command, 0);
  EXPECT_EQ(HeldDirection, 0);
  HeldDirection = DirLeft;
  InputKeyUp(91);  // released like any other key
  EXPECT_EQ(HeldDirection, 0);
}

// While fading, neither keys nor the stylus are taken in: no command is queued and the stylus
// position is not recorded.
TEST_F(InputTest, NothingHappensWhileFading) {
  Open();
  Fading = 1;
  InputKeyDown(kLeft);
  InputStylusMove(100, 100);
  Fading = 0;
  EXPECT_EQ(MoveQueue.command, 0);
  EXPECT_NE(StylusX, 100);
}

// Pressing space while slot 1+ActionUp waits binds it to up and unbinds select, which held it. The
// slot then clears, so the next press changes no binding.
TEST_F(InputTest, RedefiningTakesTheKeyFromTheOtherAction) {
  CurrentScreen = DefineControls;
  RedefineSlot = 1 + ActionUp;
  InputKeyDown(kSelect);
  EXPECT_EQ(GameSettings.actionKeys[ActionUp], kSelect);
  EXPECT_EQ(GameSettings.actionKeys[ActionSelect], 0);
  EXPECT_EQ(RedefineSlot, 0);
  InputKeyDown(kLeft);
  EXPECT_EQ(GameSettings.actionKeys[ActionLeft], kLeft) << "no slot waiting: nothing changes";
}

TEST_F(InputTest, ExploreKeysScrollAndActionReturnsToTheCave) {
  CurrentScreen = RequestedScreen = ExploreScreen;
  InputKeyDown(kLeft);
  InputKeyDown(kDown);
  // Scroll bits combine. Releasing down clears all of them, the still-held left included.
  EXPECT_EQ(ScrollFlags, HeadLeft | HeadDown);
  InputKeyUp(kDown);
  EXPECT_EQ(ScrollFlags, 0);
  InputKeyDown(kAction);
  EXPECT_EQ(RequestedScreen, CavePlay);
  EXPECT_EQ(ReturnScreen, ExploreScreen);
  EXPECT_TRUE(SoundPlayed(World, 25));
}

// A stylus that slid off its arrow before the lift stops the view too; only a lift on an arrow
// clicks.
TEST_F(InputTest, AnyStylusLiftOnTheExploreScreenStopsScrolling) {
  // The pad origin is (160,150). A lift at (201,174) lands on an arrow and clicks with sound 25. A
  // lift at (10,10) only stops the scrolling.
  CurrentScreen = ExploreScreen;
  ArrowPadOrigin[0] = 160;
  ArrowPadOrigin[1] = 150;
  ScrollFlags = HeadRight;
  InputStylusUp(10, 10);
  EXPECT_EQ(ScrollFlags, 0) << "outside the arrows";
  EXPECT_FALSE(SoundPlayed(World, 25));
  ScrollFlags = HeadRight;
  InputStylusUp(160 + 41, 150 + 24);
  EXPECT_EQ(ScrollFlags, 0);
  EXPECT_TRUE(SoundPlayed(World, 25));
}

class SteerTest : public InputTest {
 protected:
  // Sets the stylus position before SteerStart, which reads the touch as a new hold.
  void Touch(int x, int y) {
    StylusX = x;
    StylusY = y;
    SteerStart(x, y);
  }
};

TEST_F(SteerTest, TouchBelowThePlayfieldDoesNotSteer) {
  Open();
  Touch(50, 250);
  EXPECT_EQ(StylusHeld, 0);
}

// With the camera at 0 and 24-pixel cells, (74,50) is the hero's cell (3,2). Moving within that
// cell gives no step, and x 97 gives one step to column 4. The target row 0 is two rows up, yet
// the hero climbs only one row per tick.
TEST_F(SteerTest, HeroFollowsTheStylusInWholeCells) {
  Open();
  ASSERT_EQ(Camera.camX, 0);
  ASSERT_EQ(Camera.camY, 0);
  Touch(3 * 24 + 2, 2 * 24 + 2);  // on the hero's own cell
  EXPECT_EQ(StylusHeld, 1);
  InputStylusMove(3 * 24 + 20, 2 * 24 + 20);
  Tick();
  EXPECT_TRUE(HeroAt(3, 2));
  InputStylusMove(4 * 24 + 1, 2 * 24 + 20);
  Tick();
  EXPECT_TRUE(HeroAt(4, 2));
  Tick();
  EXPECT_TRUE(HeroAt(4, 2)) << "it caught up with the stylus";
  InputStylusMove(4 * 24 + 1, 0);  // two rows up, no column apart: vertical wins
  Tick();
  EXPECT_TRUE(HeroAt(4, 1));
  InputStylusUp(4 * 24 + 1, 0);
  EXPECT_EQ(StylusHeld, 0);
}

TEST_F(SteerTest, SteeringKeepsTheOffsetOfTheTouch) {
  Open();
  // The touch is at cell (1,2), two cells left of the hero. Moving it to cell (2,2) moves the hero
  // one cell, from 3 to 4.
  Touch(24 + 5, 2 * 24 + 5);  // two cells left of the hero
  InputStylusMove(2 * 24 + 5, 2 * 24 + 5);
  Tick();
  EXPECT_TRUE(HeroAt(4, 2)) << "the stylus moved one cell right, so does the hero";
}

// The stylus points right, but the up key decides the step.
TEST_F(SteerTest, KeyPressWinsOverTheStylus) {
  Open();
  Touch(3 * 24 + 2, 2 * 24 + 2);
  InputStylusMove(4 * 24 + 2, 2 * 24 + 2);
  InputKeyDown(kUp);
  Tick();
  EXPECT_TRUE(HeroAt(3, 1));
}

}  // namespace
