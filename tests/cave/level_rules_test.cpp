// The rules around the tick: the exit, scoring and bonus lives, the clock, losing and winning,
// and the per-frame bodies of the playing, hero-lost and cave-won screens.
#include <gtest/gtest.h>

#include <cstring>

#include "cave/cave_sound.h"
#include "cave/level_rules.h"
#include "cave/tick.h"
#include "cave_fixture.h"
#include "data/level_table.h"
#include "screens/cave_frames.h"
#include "screens/input.h"
#include "screens/screen.h"
#include "store/settings.h"
#include "view/sub_ticks.h"

namespace {

class LevelRulesTest : public CaveTest {
 protected:
  // Queues one move and runs a single tick.
  void Walk(int d) {
    QueueMove(d);
    Tick();
  }
  // One frame of the playing screen after ms of clock.
  void PlayFrame(int ms, bool first = false) {
    Advance(ms);
    CavePlayFrame(first);
  }
};

// One needed diamond scores diamondValue 5 and brings the need to 0. The exit opens on the next
// tick with sound 10. The second diamond then adds extraDiamondValue 8, making 13.
TEST_F(LevelRulesTest, ExitOpensOnTheTickAfterTheLastNeededDiamond) {
  LevelRules rules;
  rules.diamondsNeeded = 1;
  rules.diamondValue = 5;
  rules.extraDiamondValue = 8;
  Play("\n*******\n*\"$$!#*\n*******", rules);
  Walk(DirRight);
  EXPECT_EQ(World.diamondsNeeded, 0);
  EXPECT_EQ(Game.score, 5);
  EXPECT_EQ(At(5, 1), '#') << "collected at the end of the tick, after the exit step";
  Tick();
  EXPECT_EQ(At(5, 1), 'K');
  EXPECT_TRUE(World.exitOpen);
  EXPECT_EQ(World.exitOpenedAt, NowMs());
  EXPECT_TRUE(SoundPlayed(World, 10));
  Walk(DirRight);
  EXPECT_EQ(Game.score, 13) << "diamonds after the exit opened score the extra value";
  EXPECT_EQ(World.diamondsNeeded, 0) << "never below 0";
  EXPECT_EQ(World.diamondsCollected, 2);
}

TEST_F(LevelRulesTest, ExitOpensOnTheFirstTickWhenNoDiamondIsNeeded) {
  LevelRules rules;
  rules.diamondsNeeded = 0;
  Play("\n******\n*\" !#*\n******", rules);
  Tick();
  EXPECT_EQ(At(4, 1), 'K');
}

struct BonusCase {
  int32_t score;
  int diamondValue;
  int32_t livesGained;
};

// Worked values: 495+10=505 and 990+20=1010 each cross a multiple of 500, while 490 does not.
// 200+900=1100 crosses two multiples but still gives one life. previousScore keeps the score
// before the addition.
TEST_F(LevelRulesTest, BonusLifeEveryFiveHundredPointsAtMostOnePerAddition) {
  const BonusCase cases[] = {
      {495, 10, 1},   // 505
      {990, 20, 1},   // 1010
      {480, 10, 0},   // 490
      {200, 900, 1},  // 1100: two multiples passed, still one life
  };
  for (const BonusCase& c : cases) {
    LevelRules rules;
    rules.diamondValue = c.diamondValue;
    Play("\n*****\n*\"$!*\n*****", rules);
    World.score = c.score;  // the campaign's, while a cave of the main worlds runs
    World.lives = 3;
    Walk(DirRight);
    EXPECT_EQ(Game.lives, 3 + c.livesGained) << c.score << " + " << c.diamondValue;
    EXPECT_EQ(World.messages.bonusLife, c.livesGained) << "the \"Bonus life!\" message";
    EXPECT_EQ(World.previousScore, c.score);
  }
}

// On level 5 the diamond and the '=' item change only the World counters; Game keeps 495 points
// and 3 lives.
TEST_F(LevelRulesTest, FirstWorldKeepsItsOwnScoreAndLives) {
  LevelRules rules;
  rules.levelIndex = 5;
  rules.diamondValue = 10;
  Play("\n*****\n*\"$=*\n*****", rules);
  Game.score = 495;
  Game.lives = 3;
  Walk(DirRight);
  Walk(DirRight);
  EXPECT_EQ(World.score, 10);
  EXPECT_EQ(World.lives, 6) << "the LifeItem";
  EXPECT_EQ(Game.score, 495);
  EXPECT_EQ(Game.lives, 3);
}

// The first frame zeroes all held input and CaveOver and stamps lastAcceptedMs. With a growth mass
// present, it plays sound 9.
TEST_F(LevelRulesTest, FirstFrameClearsInputAndStartsTheGrowthLoop) {
  Play("\n******\n*\"  2*\n******");
  StylusHeld = DirectionBits = ActionHeld = 1;
  HeldDirection = DirLeft;
  CaveOver = 1;
  PlayFrame(0, true);
  EXPECT_EQ(StylusHeld + DirectionBits + ActionHeld + HeldDirection + CaveOver, 0);
  EXPECT_EQ(MoveQueue.lastAcceptedMs, NowMs());
  EXPECT_TRUE(SoundPlayed(World, 9));
}

// From 12 s, one second gives 11 with no warning. The next second reaches 10 and sets hurry with
// sound 7. A half second more adds no sound.
TEST_F(LevelRulesTest, HurryWarningTicksEverySecondBelowEleven) {
  LevelRules rules;
  rules.timeLimit = 12;
  Play("\n*****\n*\"!!*\n*****", rules);
  PlayFrame(1000, true);
  EXPECT_EQ(World.timeLeft, 11);
  EXPECT_FALSE(World.messages.hurry);
  EXPECT_FALSE(SoundPlayed(World, 7));
  PlayFrame(1000);
  EXPECT_EQ(World.timeLeft, 10);
  EXPECT_TRUE(World.messages.hurry);
  EXPECT_TRUE(SoundPlayed(World, 7));
  ClearSoundTrail(World);
  PlayFrame(500);
  EXPECT_FALSE(SoundPlayed(World, 7)) << "only when a whole second passed";
}

// A one-second limit runs out on the first whole second. The hero is lost and its cell shows 'J'.
TEST_F(LevelRulesTest, RunningOutOfTimeLosesTheHeroWithinOneTick) {
  LevelRules rules;
  rules.timeLimit = 1;
  Play("\n*****\n*\"!!*\n*****", rules);
  PlayFrame(1000, true);
  EXPECT_EQ(World.timeLeft, 0);
  EXPECT_EQ(RequestedScreen, HeroLost);
  EXPECT_EQ(At(1, 1), 'J');
}

// A whole game's progress: from the hero's own world on, winning each level in turn opens the
// next one, up to the last level, for both heroes.
TEST_F(LevelRulesTest, WinningEachLevelInTurnOpensTheNextUpToTheLast) {
  // For each hero the level order is rebuilt and the marks are cleared. The levels from 20 on are
  // then won one after another.
  for (int hero : {0, 1}) {
    BuildLevelOrder(hero);
    std::memset(Game.unlocked, 0, sizeof Game.unlocked);
    std::memset(Game.completed, 0, sizeof Game.completed);
    for (int level = 20; level < kLevelsPerGame; ++level) {
      World.level = level;
      CompleteCave(World);
      CarryOut();
      EXPECT_TRUE(TestMark(Game.completed, LevelOrder[level])) << "hero " << hero << ", level " << level;
      if (level + 1 < kLevelsPerGame) {
        EXPECT_TRUE(TestMark(Game.unlocked, LevelOrder[level + 1])) << "hero " << hero << ", level " << level;
      }
    }
  }
}

TEST_F(LevelRulesTest, ClockRunningOutAfterTheHeroExitedStillWins) {
  LevelRules rules;
  rules.levelIndex = 30;
  Play("\n*****\n*\"K!*\n*****", rules);
  LevelOrder[30] = 7;
  World.lives = 3;
  PlayFrame(0, true);
  // The one second left runs out on the frame after the hero steps into the exit.
  World.timeLeft = 1;
  QueueMove(DirRight);
  PlayFrame(200);
  ASSERT_TRUE(World.heroExited);
  PlayFrame(1000);  // the clock reaches 0 and the next tick books the win
  EXPECT_EQ(World.timeLeft, 0);
  EXPECT_EQ(RequestedScreen, CaveWon);
  EXPECT_TRUE(TestMark(Game.completed, 7));
  EXPECT_EQ(At(2, 1), 'K') << "no time-out explosion at the exit";
  EXPECT_EQ(Game.lives, 3);
}

// Whichever way the win shows (the hero in the exit, the win booked, the won screen shown), an
// explosion at the hero's cell no longer loses it.
TEST_F(LevelRulesTest, NoExplosionLosesAHeroThatHasWon) {
  const struct {
    const char* name;
    bool exited, booked;
    int32_t current;
  } kCases[] = {
      {"InTheExit", true, false, CavePlay},
      {"WinBooked", false, true, CavePlay},
      {"OnTheWonScreen", false, true, CaveWon},
  };
  // Each case starts a fresh cave, sets the winning state and then blasts the hero's own cell. The
  // screens are reset at the end so the next case starts on CavePlay.
  for (const auto& c : kCases) {
    Play("\n*****\n*\"!!*\n*****");
    World.heroExited = c.exited;
    if (c.booked) CompleteCave(World);
    CarryOut();
    CurrentScreen = c.current;
    Explode(World, World.heroX, World.heroY, PlainExplosion, false);
    CarryOut();
    EXPECT_NE(RequestedScreen, HeroLost) << c.name;
    EXPECT_FALSE(World.heroLost) << c.name;
    CurrentScreen = RequestedScreen = CavePlay;
  }
}

// The cave tells what took the hero, for the words the lost screen shows; the first cause stays
// whatever blasts follow.
TEST_F(LevelRulesTest, TheCaveReportsWhatTookTheHero) {
  const struct {
    const char* name;
    const char* grid;
    // The clock case plays a first frame, then a full second with one second left.
    int ticks;  // 0: the clock runs out
    HeroLossCause cause;
  } kCases[] = {
      {"ClockRanOut", "\n*****\n*\"!!*\n*****", 0, LostToTime},
      {"BoulderFell", "\n*****\n*!%!*\n*! !*\n*!\"!*\n*****", 3, LostToFall},
      {"CreatureBeside", "\n******\n*\"0!!*\n******", 2, LostToCreature},
      {"DroppedBombNearby", "\n******\n*!5!!*\n*! !!*\n*!!\"!*\n******", 3, LostToBlast},
      {"DeadlyGrowthBeside", "\n******\n*\"3!!*\n******", 2, LostToGrowth},
  };
  for (const auto& c : kCases) {
    Play(c.grid);
    EXPECT_EQ(World.heroLostTo, LostToNothing) << c.name;
    if (c.ticks == 0) {
      PlayFrame(0, true);
      World.timeLeft = 1;
      PlayFrame(1000);
    } else {
      Tick(c.ticks);
    }
    EXPECT_TRUE(World.heroLost) << c.name;
    EXPECT_EQ(World.heroLostTo, c.cause) << c.name << "\n" << Grid();
    // Passes LostToCreature on purpose, to show that the first recorded cause is not overwritten.
    Explode(World, World.heroX, World.heroY, PlainExplosion, false, LostToCreature);
    EXPECT_EQ(World.heroLostTo, c.cause) << c.name << ": a later blast does not change the cause";
  }
}

TEST_F(LevelRulesTest, GivingUpLosesTheHeroAsTheSkullSays) {
  Play("\n*****\n*\"!!*\n*****");
  GiveUpHero(World);
  CarryOut();
  EXPECT_EQ(RequestedScreen, HeroLost);
  EXPECT_EQ(World.heroLostTo, LostByGivingUp);
  Play("\n*****\n*\"!!*\n*****");
  EXPECT_EQ(World.heroLostTo, LostToNothing) << "a cave start forgets the last loss";
}

TEST_F(LevelRulesTest, FreezeCountsDownWithTheClock) {
  Play("\n*****\n*\"!!*\n*****");
  // The clock counts freeze down by one per second. Starting from 1, three seconds end at 0, not
  // below.
  World.freezeLeft = 2;
  PlayFrame(1000, true);
  EXPECT_EQ(World.freezeLeft, 1);
  PlayFrame(3000);
  EXPECT_EQ(World.freezeLeft, 0);
}

TEST_F(LevelRulesTest, SlowFrameRunsOneTickOnly) {
  Play("\n*****\n*\"!!*\n*****");
  int before = World.tickCount;
  // A 900 ms frame still runs only one tick. Another 100 ms adds one more, and the next 100 ms
  // adds none.
  PlayFrame(900, true);
  EXPECT_EQ(World.tickCount, before + 1);
  EXPECT_EQ(SubTicks.slide, 24);
  PlayFrame(100);
  EXPECT_EQ(World.tickCount, before + 2);
  PlayFrame(100);
  EXPECT_EQ(World.tickCount, before + 2);
  EXPECT_EQ(SubTicks.slide, 12) << "100 ms: four 25 ms steps of 3 pixels";
  EXPECT_EQ(SubTicks.step4, 2);
  EXPECT_EQ(SubTicks.step8, 4);
}

// Each 200 ms frame feeds the held direction once, so the hero goes 2, 3, 4.
TEST_F(LevelRulesTest, PlayingScreenFeedsTheHeldDirectionOncePerTick) {
  Play("\n*******\n*\"!!!!*\n*******");
  GameSettings.controlMethod = 0;
  PlayFrame(0, true);
  HeldDirection = DirRight;
  DirectionBits = HeadRight;
  for (int x = 2; x <= 4; ++x) {
    PlayFrame(200);
    EXPECT_EQ(World.heroX, x);
  }
}

class EndScreenTest : public LevelRulesTest {
 protected:
  void LostFrames(int ms, bool first) {
    Advance(ms);
    HeroLostFrame(first);
  }
};

// The lost screen sets CaveOver at once. At 2000 ms it still shows; by 3000 ms the cave restarts.
// On the first world, World.lives becomes 5 while Game.lives stays 4, and later frames change
// nothing.
TEST_F(EndScreenTest, LosingOnTheFirstWorldRestartsWithFiveLivesThere) {
  LevelRules rules;
  rules.levelIndex = 5;
  Play("\n*****\n*\"!!*\n*****", rules);
  World.lives = 2;
  Game.lives = 4;
  CurrentScreen = RequestedScreen = HeroLost;
  LostFrames(0, true);
  EXPECT_EQ(CaveOver, 1);
  LostFrames(2000, false);
  EXPECT_EQ(RequestedScreen, HeroLost);
  LostFrames(1000, false);
  EXPECT_EQ(RequestedScreen, CavePlay);
  EXPECT_EQ(Game.lives, 4);
  EXPECT_EQ(World.lives, 5);
  EXPECT_EQ(At(1, 1), 'J') << "the level started again: the hero is born anew";
  LostFrames(1000, false);
  EXPECT_EQ(Game.lives, 4) << "decided once";
}

// Losing the last life leaves Game.lives at 0 and asks for the game-over screen.
TEST_F(EndScreenTest, LosingTheLastLifeEndsTheGame) {
  LevelRules rules;
  rules.levelIndex = 20;
  Play("\n*****\n*\"!!*\n*****", rules);
  World.lives = 1;
  CurrentScreen = RequestedScreen = HeroLost;
  LostFrames(0, true);
  LostFrames(3000, false);
  EXPECT_EQ(Game.lives, 0);
  EXPECT_EQ(RequestedScreen, GameOverScreen);
}

// Outside the first world a loss costs one campaign life, from 3 to 2, and replays the level.
TEST_F(EndScreenTest, LosingALifeRestartsTheLevel) {
  Play("\n*****\n*\"!!*\n*****");
  World.lives = 3;
  CurrentScreen = RequestedScreen = HeroLost;
  LostFrames(0, true);
  LostFrames(3000, false);
  EXPECT_EQ(Game.lives, 2);
  EXPECT_EQ(RequestedScreen, CavePlay);
}

class WonScreenTest : public LevelRulesTest {
 protected:
  // The identity level order makes level n set mark n. The 30-second limit feeds the time bonus.
  void SetUp() override {
    LevelRulesTest::SetUp();
    LevelRules rules;
    rules.diamondValue = 5;
    rules.timeLimit = 30;
    Play("\n*****\n*\"!!*\n*****", rules);
    for (int level = 0; level < kLevelsPerGame; ++level) LevelOrder[level] = static_cast<uint8_t>(level);
    CurrentScreen = RequestedScreen = CaveWon;
  }
  // Three seconds of 50 ms frames.
  void RunWonScreen() {
    Advance(0);
    CaveWonFrame(true);
    for (int i = 0; i < 60; ++i) {
      Advance(50);
      CaveWonFrame(false);
    }
  }
};

// Turning 30 s over gives 39 steps of 3.75 points: 146.25, truncated to 146.
TEST_F(WonScreenTest, TimeBonusTurnsSecondsIntoPoints) {
  World.score = 100;
  RunWonScreen();
  // 3.75 points and 0.75 seconds per step; after 39 steps 0.75 s truncate to 0 and it stops.
  EXPECT_EQ(Game.score, 100 + 146);
  EXPECT_EQ(World.timeLeft, 0);
  EXPECT_EQ(CaveOver, 1);
  EXPECT_TRUE(SoundPlayed(World, 0));
  EXPECT_EQ(RequestedScreen, WorldMap);
}

// 400 + 146 = 546 passes 500, so lives go from 2 to 3.
TEST_F(WonScreenTest, TimeBonusPassingFiveHundredGivesALife) {
  World.score = 400;
  World.lives = 2;
  RunWonScreen();
  EXPECT_EQ(Game.lives, 3);
}

// With every level from 20 on completed, the first win shows the completion screen and sets mark
// 127. A second win goes to the world map instead.
TEST_F(WonScreenTest, CompletingEveryLevelShowsTheCompletionOnce) {
  for (int level = 20; level < kLevelsPerGame; ++level) SetMark(Game.completed, level);
  RunWonScreen();
  EXPECT_EQ(RequestedScreen, GameCompletedScreen);
  EXPECT_TRUE(TestMark(Game.unlocked, 127));
  CurrentScreen = RequestedScreen = CaveWon;
  RunWonScreen();
  EXPECT_EQ(RequestedScreen, WorldMap);
}

// When all diamonds are marked everywhere too, the all-diamonds screen is shown instead.
TEST_F(WonScreenTest, AllDiamondsEverywhereShowsTheFinalScreen) {
  for (int level = 20; level < kLevelsPerGame; ++level) {
    SetMark(Game.completed, level);
    SetMark(Game.allDiamonds, level);
  }
  RunWonScreen();
  EXPECT_EQ(RequestedScreen, AllDiamondsScreen);
}

}  // namespace
