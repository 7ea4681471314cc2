// Over the playfield on the playing screen: the pulsing hurry clock, "Exit opened" and
// "Bonus life!".
#include <gtest/gtest.h>

#include "cave/cave.h"
#include "cave/game_state.h"
#include "cave/level_rules.h"
#include "kit/backend.h"
#include "kit/ticks.h"
#include "playfield_fixture.h"
#include "screens/cave_frames.h"
#include "screens/screen.h"
#include "screens/screen_looks.h"
#include "view/playfield.h"
#include "view/sub_ticks.h"

namespace {

class MessagesTest : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    Lay("          \n          ");
    Game.timeLeft = 50;
  }
  void Frame(int ms) {
    KitAdvanceClock(static_cast<uint32_t>(ms));
    UpdateTicks();
    DrawPlayfield(PlayfieldLookOf(CurrentScreen));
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
  Game.timeLeft = 10;
  Messages.hurry = 1;
  Messages.pulseDirection = 1;
  Frame(20);
  EXPECT_EQ(Messages.hurryPulse, 128);  // starts at 0 and is held to the lower bound
  EXPECT_EQ(Messages.pulseDirection, 1);
  Frame(40);
  EXPECT_EQ(Messages.hurryPulse, 148);
  Frame(120);
  EXPECT_EQ(Messages.hurryPulse, 208);
  Frame(100);
  EXPECT_EQ(Messages.hurryPulse, 255);
  EXPECT_EQ(Messages.pulseDirection, -1);
  Frame(20);
  EXPECT_EQ(Messages.hurryPulse, 245);
  Frame(400);
  EXPECT_EQ(Messages.hurryPulse, 128);
  EXPECT_EQ(Messages.pulseDirection, 1);
}

TEST_F(MessagesTest, HurryClockIsBlendedAtTheTopLeftUntilTimeIsBought) {
  Game.timeLeft = 10;
  Messages.hurry = 1;
  Messages.hurryPulse = 200;
  Messages.pulseDirection = 1;
  SubTicks.frameCounter = 16 * 6;  // clock picture 6 mod 4 = 2
  Frame(20);
  ASSERT_EQ(Messages.hurryPulse, 210);
  EXPECT_EQ(At(5, 5), BlendPixel(PictureColour(204 + 2), BackgroundColour(5, 5), 210));
  EXPECT_EQ(At(30, 5), BackgroundColour(30, 5));

  Game.timeLeft = 15;  // a TimeItem
  Frame(20);
  EXPECT_EQ(Messages.hurry, 0);
  Frame(20);
  EXPECT_EQ(At(5, 5), BackgroundColour(5, 5));
}

TEST_F(MessagesTest, ExitOpenedShowsForTwoSeconds) {
  Frame(1);
  Cave.exitOpen = 1;
  Game.exitOpenedAt = NowMs();
  Frame(0);
  EXPECT_TRUE(TextIn(80, 120, 240, 132));
  Frame(1999);
  EXPECT_TRUE(TextIn(80, 120, 240, 132));
  Frame(1);
  EXPECT_FALSE(TextIn(80, 120, 240, 132));
  Frame(60000);
  EXPECT_FALSE(TextIn(80, 120, 240, 132));
}

TEST_F(MessagesTest, BonusLifeShowsForTwoSecondsThenItsFlagIsCleared) {
  Frame(1);
  Messages.bonusLife = 1;
  Messages.bonusLifeAt = NowMs();
  Frame(1000);
  EXPECT_TRUE(TextIn(80, 140, 240, 152));
  EXPECT_FALSE(TextIn(80, 120, 240, 132));
  Frame(1000);
  EXPECT_FALSE(TextIn(80, 140, 240, 152));
  EXPECT_EQ(Messages.bonusLife, 0);
}

TEST_F(MessagesTest, OnlyOnThePlayingScreen) {
  Game.timeLeft = 5;
  Messages.hurry = 1;
  Cave.exitOpen = 1;
  Game.exitOpenedAt = NowMs();
  for (int screen : {HeroLost, CaveWon, ExploreScreen}) {
    CurrentScreen = screen;
    Frame(20);
    EXPECT_EQ(At(5, 5), BackgroundColour(5, 5)) << "screen " << screen;
    EXPECT_FALSE(TextIn(80, 120, 240, 132)) << "screen " << screen;
  }
}

}  // namespace
