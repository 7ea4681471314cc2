#include <gtest/gtest.h>

#include "kit/backend.h"
#include "kit/ticks.h"

namespace {

// One frame of the given length, as the frame loop sees it.
void Frame(uint32_t ms) {
  KitAdvanceClock(ms);
  UpdateTicks();
}

TEST(Ticks, ShortFramesCarryTheirTime) {
  ResetTicks();
  Frame(15);
  EXPECT_EQ(TicksOf(20), 0);
  Frame(15);
  EXPECT_EQ(TicksOf(20), 1);  // 30 ms: one period, 10 carried
  Frame(10);
  EXPECT_EQ(TicksOf(20), 1);
}

TEST(Ticks, LongFrameLeavesRemainderForTheNext) {
  ResetTicks();
  Frame(45);
  EXPECT_EQ(TicksOf(20), 2);  // a fade would add 20
  Frame(15);
  EXPECT_EQ(TicksOf(20), 1);  // 5 carried + 15: the fade adds 10
}

TEST(Ticks, EveryPeriodCountsExactlyOverManyFrames) {
  const int periods[] = {5, 8, 20, 25, 50, 80, 200, 240, 1000};
  for (int period : periods) {
    ResetTicks();
    long total = 0;
    long elapsed = 0;
    for (int i = 0; i < 1000; ++i) {
      Frame(7 + i % 13);  // ragged frame lengths
      elapsed += 7 + i % 13;
      total += TicksOf(period);
    }
    EXPECT_EQ(total, elapsed / period) << "period " << period;
  }
}

TEST(Ticks, UnknownPeriodAnswersFromTheFiveMillisecondSlot) {
  ResetTicks();
  Frame(17);
  EXPECT_EQ(TicksOf(7), TicksOf(5));
  EXPECT_EQ(TicksOf(7), 3);
}

TEST(Ticks, ResetForgetsCarriesAndElapsedTime) {
  ResetTicks();
  Frame(19);
  KitAdvanceClock(5000);  // time away in the background
  ResetTicks();
  EXPECT_EQ(TicksOf(1000), 0);
  EXPECT_EQ(TicksOf(20), 0);
  Frame(1);
  EXPECT_EQ(TicksOf(20), 0);  // the 19 ms carried before the reset are gone
}

TEST(Ticks, ClockWrapIsHarmless) {
  ResetTicks();
  KitAdvanceClock(0xFFFFFFFFu - 10);  // close to the wrap of the 32-bit counter
  ResetTicks();
  Frame(40);  // crosses the wrap
  EXPECT_EQ(TicksOf(20), 2);
}

// A fade adds 10 per 20 ms and ends once the counter passes 255: 26 increments, 520 ms,
// whatever the frame length.
TEST(Ticks, FadeNeedsTwentySixIncrementsAtAnyFrameRate) {
  for (uint32_t frameMs : {1u, 7u, 16u, 20u, 33u, 45u}) {
    ResetTicks();
    int alpha = 0;
    uint32_t elapsed = 0;
    while (alpha <= 255) {
      Frame(frameMs);
      elapsed += frameMs;
      alpha += 10 * TicksOf(20);
    }
    EXPECT_GE(elapsed, 520u) << frameMs;
    EXPECT_LT(elapsed, 520u + frameMs) << frameMs;
  }
}

}  // namespace
