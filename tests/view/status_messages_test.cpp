// Over the playfield on the playing screen: the pulsing hurry clock, "Exit opened" and
// "Bonus life!".
#include <gtest/gtest.h>

#include "cave/cave.h"
#include "screens/game_world.h"
#include "cave/level_rules.h"
#include "kit/backend.h"
#include "kit/ticks.h"
#include "playfield_fixture.h"
#include "screens/cave_frames.h"
#include "screens/screen.h"
#include "screens/screen_looks.h"
#include "view/cave_messages.h"
#include "view/playfield.h"
#include "view/sub_ticks.h"

namespace {

// Each test starts from an empty two-row cave with timeLeft at 50. Tests that want the hurry clock
// lower timeLeft and raise messages.hurry themselves.
class MessagesTest : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    Lay("          \n          ");
    World.timeLeft = 50;
  }
  // One rendered frame: the kit clock moves on by ms, ticks are updated from it, and the playfield
  // is drawn with the current screen's look. The pulse and the message timers see exactly that
  // much elapsed time.
  void Frame(int ms) {
    KitAdvanceClock(static_cast<uint32_t>(ms));
    UpdateTicks();
    DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  }
  // Whether any pixel of the box shows the first font's glyph sheet.
  bool TextIn(int left, int top, int right, int bottom) const {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (PictureAt(x, y) == 565) return true;
      }
    }
    return false;
  }
};

TEST_F(MessagesTest, HurryClockPulsesBetweenHalfAndFullStrength) {
  World.timeLeft = 10;
  World.messages.hurry = 1;
  HurryClock.direction = 1;
  Frame(20);
  EXPECT_EQ(HurryClock.alpha, 128);  // starts at 0 and is held to the lower bound
  EXPECT_EQ(HurryClock.direction, 1);
  // From 128, 40 ms adds 20, so the pulse moves half a step per millisecond; the next 120 ms adds
  // 60 to reach 208.
  Frame(40);
  EXPECT_EQ(HurryClock.alpha, 148);
  Frame(120);
  EXPECT_EQ(HurryClock.alpha, 208);
  // 208 plus 50 would pass 255, so alpha is held at 255 and the direction turns down.
  Frame(100);
  EXPECT_EQ(HurryClock.alpha, 255);
  EXPECT_EQ(HurryClock.direction, -1);
  Frame(20);
  EXPECT_EQ(HurryClock.alpha, 245);
  // 400 ms would take 245 down by 200, below 128, so alpha stops at 128 and turns up again.
  Frame(400);
  EXPECT_EQ(HurryClock.alpha, 128);
  EXPECT_EQ(HurryClock.direction, 1);
}

TEST_F(MessagesTest, HurryClockIsBlendedAtTheTopLeftUntilTimeIsBought) {
  World.timeLeft = 10;
  World.messages.hurry = 1;
  HurryClock.alpha = 200;
  HurryClock.direction = 1;
  SubTicks.frameCounter = 16 * 6;  // clock picture 6 mod 4 = 2
  Frame(20);
  ASSERT_EQ(HurryClock.alpha, 210);
  // Alpha 210 is 200 plus 10 for the 20 ms frame; the pixel blends clock picture 2 over the
  // background at that strength.
  EXPECT_EQ(At(5, 5), BlendPixel(PictureColour(204 + 2), BackgroundColour(5, 5), 210));
  // A point further right lies outside the clock and keeps the background.
  EXPECT_EQ(At(30, 5), BackgroundColour(30, 5));

  World.timeLeft = 15;  // a TimeItem
  Frame(20);
  PassSeconds(World, 0);  // the playing screen's next frame
  EXPECT_EQ(World.messages.hurry, 0);
  Frame(20);
  // Once hurry is cleared, the clock is no longer drawn.
  EXPECT_EQ(At(5, 5), BackgroundColour(5, 5));
}

TEST_F(MessagesTest, ExitOpenedShowsForTwoSeconds) {
  Frame(1);
  World.exitOpen = 1;
  World.exitOpenedAt = NowMs();
  Frame(0);
  EXPECT_TRUE(TextIn(80, 120, 240, 132));
  Frame(1999);
  EXPECT_TRUE(TextIn(80, 120, 240, 132));
  // At exactly 2000 ms after the stamp the message is gone, though at 1999 it still showed.
  Frame(1);
  EXPECT_FALSE(TextIn(80, 120, 240, 132));
  Frame(60000);
  EXPECT_FALSE(TextIn(80, 120, 240, 132));
}

TEST_F(MessagesTest, BonusLifeShowsForTwoSeconds) {
  Frame(1);
  World.messages.bonusLife = 1;
  World.messages.bonusLifeAt = NowMs();
  Frame(1000);
  EXPECT_TRUE(TextIn(80, 140, 240, 152));
  // The bonus-life message has its own band, 20 pixels below the exit message's band, which stays
  // empty.
  EXPECT_FALSE(TextIn(80, 120, 240, 132));
  Frame(1000);
  EXPECT_FALSE(TextIn(80, 140, 240, 152));
  Frame(60000);
  EXPECT_FALSE(TextIn(80, 140, 240, 152));
}

// With the hurry and exit messages both due, none of these other screens draws the clock or the
// exit text.
TEST_F(MessagesTest, OnlyOnThePlayingScreen) {
  World.timeLeft = 5;
  World.messages.hurry = 1;
  World.exitOpen = 1;
  World.exitOpenedAt = NowMs();
  for (int screen : {HeroLost, CaveWon, ExploreScreen}) {
    CurrentScreen = screen;
    Frame(20);
    EXPECT_EQ(At(5, 5), BackgroundColour(5, 5)) << "screen " << screen;
    EXPECT_FALSE(TextIn(80, 120, 240, 132)) << "screen " << screen;
  }
}

}  // namespace
