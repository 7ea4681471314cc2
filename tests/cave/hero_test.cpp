// The hero's walks and actions, carried out at the end of a tick from the move queue.
#include <gtest/gtest.h>

#include <string>

#include "cave/cave_sound.h"
#include "cave/hero.h"
#include "cave_fixture.h"
#include "kit/kit.h"
#include "screens/input.h"
#include "screens/screen.h"

namespace {

class HeroTest : public CaveTest {
 protected:
  // Queues one move and runs one tick, so each call gives at most one step.
  void Walk(int d) {
    QueueMove(d);
    Tick();
  }
  // ActionHeld is raised only around QueueMove, so the command must capture the action flag when
  // it is queued, not when the tick runs.
  void Act(int d) {
    ActionHeld = 1;
    QueueMove(d);
    ActionHeld = 0;
    Tick();
  }
  // Checks both the recorded hero position and the grid, so a hero drawn in one place but recorded
  // in another fails.
  void Hero(int x, int y) {
    EXPECT_EQ(World.heroX, x);
    EXPECT_EQ(World.heroY, y);
    EXPECT_EQ(At(x, y), 'I');
  }
};

// 'I' hero, '?' '@' 'A' doors 1 to 3, 'Q' 'R' 'S' opened doors, 'B' 'C' 'D' keys, 'E' closed
// gate, 'F' open gate, 'G' 'H' gate switches, 'K' open exit, 'L' lit bomb, '4' hammer,
// '5' bomb, '9' boot, '7' detonator, 'T' detonator down.
struct WalkCase {
  // Used as the test name suffix, so each case needs a unique identifier-like name.
  const char* name;
  const char* before;
  int direction;
  const char* after;
};

// Each case plays its before grid, walks once and compares the whole grid.
class WalkRules : public HeroTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkRules, GridAfterOneWalk) {
  const WalkCase& c = GetParam();
  Play(c.before);
  Walk(c.direction);
  EXPECT_EQ(Grid(), Rows(c.after)) << c.name;
}

// In the open door and open gate cases the hero ends beyond the door or gate. Passing needs the
// far cell free or collectable; the '$' beyond the gate is taken in the same step.
const WalkCase kWalkCases[] = {
    {"DigsDirt", "\n*****\n*\"!!*\n*****", DirRight, "\n*****\n* I!*\n*****"},
    {"WalksUp", "\n****\n*!!*\n*\"!*\n****", DirUp, "\n****\n*I!*\n* !*\n****"},
    {"PushesABoulderIntoEmpty", "\n******\n*\"% !*\n******", DirRight, "\n******\n* I%!*\n******"},
    {"DoesNotPushIntoABoulder", "\n******\n*\"%%!*\n******", DirRight, "\n******\n*I%%!*\n******"},
    {"NeverPushesUp", "\n****\n*!!*\n*%!*\n*\"!*\n****", DirUp, "\n****\n*!!*\n*%!*\n*I!*\n****"},
    {"NoPushWithoutACellBeyond", "\n****\n%\"!*\n****", DirLeft, "\n****\n%I!*\n****"},
    {"PushesTnt", "\n******\n* 6\"!*\n******", DirLeft, "\n******\n*6I !*\n******"},
    {"StopsAtAWall", "\n*****\n*\"'!*\n*****", DirRight, "\n*****\n*I'!*\n*****"},
    {"StopsAtAClosedExit", "\n*****\n*\"#!*\n*****", DirRight, "\n*****\n*I#!*\n*****"},
    {"ClosedDoorWithoutKeyStaysShut", "\n******\n*\"@ !*\n******", DirRight, "\n******\n*I@ !*\n******"},
    {"PassesAnOpenDoor", "\n******\n*\"R!!*\n******", DirRight, "\n******\n* RI!*\n******"},
    {"DoorWithABoulderBeyondIsNotPassed", "\n******\n*\"R%!*\n******", DirRight, "\n******\n*IR%!*\n******"},
    {"PassesAnOpenGate", "\n******\n*\"F$!*\n******", DirRight, "\n******\n* FI!*\n******"},
    {"ClosedGateBlocks", "\n******\n*\"E !*\n******", DirRight, "\n******\n*IE !*\n******"},
};

INSTANTIATE_TEST_SUITE_P(Hero, WalkRules, ::testing::ValuesIn(kWalkCases),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

// Walking right from (1,1) marks the new cell (2,1) with the move direction. The walk pose is held
// for one tick and step sound 2 plays.
TEST_F(HeroTest, WalkMarksMotionPoseAndStepSound) {
  Play("\n*****\n*\"!!*\n*****");
  Walk(DirRight);
  EXPECT_EQ(World.motion[CellIndex(World, 2, 1)], DirRight);
  EXPECT_EQ(World.heroPose, DirRight);
  EXPECT_EQ(World.poseHold, 1);
  EXPECT_TRUE(SoundPlayed(World, 2));
}

// Walking pushes the lit bomb from (2,1) to (3,1). Fuse 4 and kick 4 travel with it, and it is
// still 'L' three ticks later.
TEST_F(HeroTest, PushWhileWalkingProtectsALitBombFromLanding) {
  Play("\n******\n*\"L !*\n*!!!!*\n******");
  World.fuse[CellIndex(World, 2, 1)] = 4;
  Walk(DirRight);
  EXPECT_EQ(At(3, 1), 'L');
  EXPECT_EQ(World.kick[CellIndex(World, 3, 1)], 4);
  EXPECT_EQ(World.fuse[CellIndex(World, 3, 1)], 4);
  EXPECT_EQ(World.heroPose, 14);
  Tick(3);
  EXPECT_EQ(At(3, 1), 'L') << "a pushed bomb is not taken for one that landed";
}

// The same push done as an action leaves the hero in place. Here the bomb counts as landed and
// shows 'J' on the next tick.
TEST_F(HeroTest, PushWithoutMovingCountsTheLitBombAsLanded) {
  Play("\n******\n*\"L !*\n*!!!!*\n******");
  World.fuse[CellIndex(World, 2, 1)] = 4;
  Act(DirRight);
  Hero(1, 1);
  EXPECT_EQ(At(3, 1), 'L');
  EXPECT_EQ(World.heroPose, PosePushRight);
  Tick();
  EXPECT_EQ(At(3, 1), 'J');
}

// The second command in the same tick does not add a second step. It is not carried into the next
// tick either, so the hero stays at (2,1).
TEST_F(HeroTest, TwoCommandsInOneTickGiveOneMove) {
  Play("\n******\n*\"!!!*\n******");
  QueueMove(DirRight);
  QueueMove(DirRight);
  Tick();
  Hero(2, 1);
  Tick();
  Hero(2, 1);
}

// The ';' cells are at (2,1) and (5,1), with the hero at (3,1). Left reaches (2,1) and reverses.
// Right then goes to (1,1), and left goes back to the emptied (2,1) without toggling. Three
// reversed lefts reach (5,1) and restore normal controls.
TEST_F(HeroTest, ReversedControlsSwapDirectionsUntilTheNextReverseItem) {
  Play("\n*******\n*!;\"!;*\n*******");
  World.reversedControls = 0;
  Walk(DirLeft);
  Hero(2, 1);
  EXPECT_EQ(World.reversedControls, 1);
  Walk(DirRight);  // reversed: walks left
  Hero(1, 1);
  Walk(DirLeft);  // reversed: walks right
  Hero(2, 1);
  Walk(DirLeft);
  Walk(DirLeft);
  Walk(DirLeft);  // the second ReverseItem at (5, 1)
  Hero(5, 1);
  EXPECT_EQ(World.reversedControls, 0);
  Walk(DirLeft);
  Hero(4, 1);
}

// The diamond adds diamondValue 7 to the score and plays sound 4. 'B' adds to keys[0], and the
// boot sets boots to 1 and selects item 3.
TEST_F(HeroTest, CollectingScoresAndCounts) {
  LevelRules rules;
  rules.diamondValue = 7;
  Play("\n******\n*\"$B9*\n******", rules);
  Walk(DirRight);
  EXPECT_EQ(World.diamondsCollected, 1);
  EXPECT_EQ(World.diamondsNeeded, 9);
  EXPECT_EQ(Game.score, 7);
  EXPECT_TRUE(SoundPlayed(World, 4));
  Walk(DirRight);
  EXPECT_EQ(World.keys[0], 1);
  Walk(DirRight);
  EXPECT_EQ(World.boots, 1);
  EXPECT_EQ(World.selectedItem, 3);
}

// A pointer to member lets one loop preset and check a different CaveWorld counter for each item.
struct ItemCase {
  char item;
  int32_t CaveWorld::*field;
  int32_t before;
  int32_t after;
};

// Worked values: double time turns 45 into 90, the bonus adds timeBonus 20 to make 65, and freeze
// takes effectTime 6. Lives, bombs and hammers each rise by one.
TEST_F(HeroTest, EffectItems) {
  LevelRules rules;
  rules.timeBonus = 20;
  rules.effectTime = 6;
  const ItemCase cases[] = {
      {'<', &CaveWorld::timeLeft, 45, 90},   // double time
      {'>', &CaveWorld::timeLeft, 45, 65},   // time bonus
      {':', &CaveWorld::freezeLeft, 0, 6},   // freeze for the effect time
      {'=', &CaveWorld::lives, 3, 4},        // one more life
      {'5', &CaveWorld::bombs, 0, 1},
      {'4', &CaveWorld::hammers, 2, 3},
  };
  for (const ItemCase& c : cases) {
    std::string grid = "\n*****\n*\" !*\n*****";
    // Index 9 of this string is cell (2,1), just right of the hero: a newline, five '*', a
    // newline, '*' and the hero come first.
    grid[9] = c.item;
    Play(grid.c_str(), rules);
    World.*c.field = c.before;
    Walk(DirRight);
    EXPECT_EQ(World.*c.field, c.after) << "item " << c.item;
  }
}

// Acting on the diamond takes it without a step. Acting left on dirt clears (1,1) and plays sound
// 13.
TEST_F(HeroTest, GrabbingCollectsWithoutMoving) {
  Play("\n******\n*!\"$!*\n******");
  Act(DirRight);
  Hero(2, 1);
  EXPECT_EQ(At(3, 1), ' ');
  EXPECT_EQ(World.diamondsCollected, 1);
  EXPECT_EQ(World.heroPose, PoseGrabBase + DirRight);
  Act(DirLeft);
  EXPECT_EQ(At(1, 1), ' ');
  EXPECT_TRUE(SoundPlayed(World, 13));
}

// Selection numbers: 1 places a bomb, 2 a hammer, 3 a boot. When a stock runs out, the selection
// moves to the next item still held. With nothing selected, acting into empty space only sets the
// grab pose.
TEST_F(HeroTest, ActionIntoEmptyPlacesTheSelectedItem) {
  Play("\n*******\n*  \"  *\n*!!!!!*\n*******");
  Act(DirRight);
  EXPECT_EQ(At(4, 1), ' ') << "nothing selected: nothing placed";
  EXPECT_EQ(World.heroPose, PoseGrabBase + DirRight);
  World.bombs = 1;
  World.hammers = 1;
  World.selectedItem = 1;
  Act(DirRight);
  EXPECT_EQ(At(4, 1), 'L');
  EXPECT_EQ(World.fuse[CellIndex(World, 4, 1)], 4);
  EXPECT_EQ(World.bombs, 0);
  EXPECT_EQ(World.selectedItem, 2) << "the next item still held";
  World.boots = 1;
  Act(DirLeft);
  EXPECT_EQ(At(2, 1), '4');
  EXPECT_EQ(World.selectedItem, 3);
  Act(DirUp);
  EXPECT_EQ(At(3, 0), '*') << "steel cannot be grabbed";
  // Walking onto the placed hammer picks it up. The next left action therefore places the still
  // selected boot at (1,1).
  Walk(DirLeft);  // onto the hammer: picked up again
  Act(DirLeft);
  EXPECT_EQ(At(1, 1), '9');
  EXPECT_EQ(World.boots, 0);
  Tick(3);
  EXPECT_EQ(At(4, 1), 'L') << "a placed bomb does not go off for resting on the ground";
}

// The bomb at (4,1) has fuse 4. It stays 'L' through three one-second steps and blows up in the
// fourth, next to the hero at (3,1).
TEST_F(HeroTest, PlacedBombExplodesAfterFourSeconds) {
  Play("\n*******\n*  \"  *\n*!!!!!*\n*******");
  World.bombs = 1;
  World.selectedItem = 1;
  Act(DirRight);
  for (int second = 1; second < 4; ++second) {
    TickAfter(1000);
    EXPECT_EQ(At(4, 1), 'L') << second;
  }
  TickAfter(1000);
  EXPECT_EQ(At(4, 1), 'J');
  EXPECT_EQ(RequestedScreen, HeroLost);
}

// The boulder becomes 'J' and is empty a tick later. With no hammers left, the selection moves to
// the boots (3).
TEST_F(HeroTest, HammerSmashesABoulderAndTheLastOneDeselects) {
  Play("\n******\n*\"% !*\n******");
  World.hammers = 1;
  World.boots = 1;
  World.selectedItem = 2;
  Act(DirRight);
  EXPECT_EQ(At(2, 1), 'J');
  EXPECT_EQ(World.heroPose, PoseHammerBase + DirRight);
  EXPECT_EQ(World.hammers, 0);
  EXPECT_EQ(World.selectedItem, 3);
  Tick();
  EXPECT_EQ(At(2, 1), ' ');
}

// The kick moves the boulder to (3,1) with kick 2 and uses up the only item, so the selection
// drops to 0. Over three ticks it travels on to (6,1) and crosses the holes in the row below
// without falling.
TEST_F(HeroTest, BootKicksAnObjectThatTravelsOn) {
  Play("\n********\n*\"%    *\n*!!!  !*\n********");
  World.boots = 1;
  World.selectedItem = 3;
  Act(DirRight);
  EXPECT_EQ(At(3, 1), '%');
  EXPECT_EQ(World.kick[CellIndex(World, 3, 1)], 2);
  EXPECT_EQ(World.heroPose, PosePushRight);
  EXPECT_EQ(World.boots, 0);
  EXPECT_EQ(World.selectedItem, 0);
  Tick(3);
  EXPECT_EQ(Grid(), Rows("\n********\n*I    %*\n*!!!  !*\n********"));
}

// Key index 1 opens door '@' into 'R', and the hero ends beyond it at (3,1). The door cell gets
// motion 6 and sound 17 plays.
TEST_F(HeroTest, KeyOpensADoorAndTheHeroEndsBeyondIt) {
  Play("\n******\n*\"@ !*\n******");
  World.keys[1] = 1;
  Walk(DirRight);
  EXPECT_EQ(Grid(), Rows("\n******\n* RI!*\n******"));
  EXPECT_EQ(World.keys[1], 0);
  EXPECT_EQ(World.motion[CellIndex(World, 2, 1)], 6);
  EXPECT_TRUE(SoundPlayed(World, 17));
}

// The far side holds a boulder, so the door stays shut and the key is kept.
TEST_F(HeroTest, DoorWithBlockedFarSideIsNotOpened) {
  Play("\n******\n*\"@%!*\n******");
  World.keys[1] = 1;
  Walk(DirRight);
  EXPECT_EQ(At(2, 1), '@');
  EXPECT_EQ(World.keys[1], 1);
}

// Pulling the switch at (1,1) turns it to 'H' and swaps every closed gate with every open one.
// Sounds 11 and 12 play. The gate at (3,1) is now open, so walking right passes it to (4,1).
TEST_F(HeroTest, GateSwitchTogglesEveryGate) {
  Play("\n********\n*G\"E F!*\n********");
  Act(DirLeft);
  EXPECT_EQ(Grid(), Rows("\n********\n*HIF E!*\n********"));
  EXPECT_TRUE(SoundPlayed(World, 11));
  EXPECT_TRUE(SoundPlayed(World, 12));
  EXPECT_EQ(World.motion[CellIndex(World, 3, 1)], 6);
  Walk(DirRight);
  Hero(4, 1);
}

// Pressing down on '7' at (2,2) sets off the '6' at (6,1). The detonator keeps its code; only its
// motion changes to 5.
TEST_F(HeroTest, DetonatorOnlyPressedDownwards) {
  Play("\n********\n* \"   6*\n* 7   !*\n********");
  Act(DirRight);  // an empty cell: only the grab pose
  Act(DirDown);
  EXPECT_EQ(At(6, 1), 'J');
  EXPECT_EQ(At(2, 2), '7') << "the detonator does not change";
  EXPECT_EQ(World.heroPose, PoseDetonator);
  EXPECT_EQ(World.motion[CellIndex(World, 2, 2)], 5);
}

TEST_F(HeroTest, FrozenWandererBlocksTheWay) {
  Play("\n*****\n*\"U**\n*****");
  World.freezeLeft = 5;  // otherwise it would explode the hero first
  Walk(DirRight);
  EXPECT_EQ(Grid(), Rows("\n*****\n*IU**\n*****"));
}

// The hero moves into the creature's cell (x 2) and is lost there.
TEST_F(HeroTest, WalkingIntoACreatureLosesTheHero) {
  Play("\n******\n*\"0***\n******");
  World.freezeLeft = 5;  // the creature stands still, so the hero walks into it
  Walk(DirRight);
  EXPECT_EQ(World.heroX, 2);
  EXPECT_EQ(RequestedScreen, HeroLost);
}

TEST_F(HeroTest, WalkingIntoTheOpenExitWinsAndMarks) {
  LevelRules rules;
  rules.levelIndex = 30;
  rules.diamondsTotal = 0;
  Play("\n*****\n*\"K!*\n*****", rules);
  // LevelOrder is set after Play, so the marks are taken from it when the win is booked. With
  // diamondsTotal 0, the allDiamonds mark is set as well.
  LevelOrder[30] = 7;
  LevelOrder[31] = 8;
  Walk(DirRight);
  EXPECT_TRUE(World.heroExited);
  EXPECT_EQ(At(2, 1), 'K');
  EXPECT_EQ(At(1, 1), ' ');
  // The win is booked on the tick after the step into the exit, which also clears heroExited.
  Tick();
  EXPECT_EQ(RequestedScreen, CaveWon);
  EXPECT_TRUE(TestMark(Game.completed, 7));
  EXPECT_TRUE(TestMark(Game.unlocked, 8));
  EXPECT_TRUE(TestMark(Game.allDiamonds, 7));
  EXPECT_FALSE(World.heroExited);
}

TEST_F(HeroTest, NoMovesOffThePlayingScreen) {
  Play("\n*****\n*\"!!*\n*****");
  // A requested HeroLost alone already stops the walk. With the current screen also HeroLost, the
  // command is dropped outright.
  RequestedScreen = HeroLost;
  Walk(DirRight);
  Hero(1, 1);
  CurrentScreen = RequestedScreen = HeroLost;
  Walk(DirRight);
  Hero(1, 1);
  EXPECT_EQ(MoveQueue.command, 0) << "dropped, not kept for later";
}

// A hero lost earlier in the same tick (the screen switch is only asked for) acts no more.
struct LostActCase {
  const char* name;
  const char* grid;
  int direction;
};

class ActAfterLoss : public HeroTest, public ::testing::WithParamInterface<LostActCase> {};

// The hero counts as lost before the action runs. The grid, turnAngle, the bomb stock and sound 28
// must all stay as they were.
TEST_P(ActAfterLoss, LeavesTheCaveAsItWas) {
  const LostActCase& c = GetParam();
  Play(c.grid);
  std::string before = Grid();
  RequestedScreen = HeroLost;
  Act(c.direction);
  EXPECT_EQ(Grid(), before);
  EXPECT_EQ(World.turnAngle, 0);
  EXPECT_EQ(World.bombs, 0);
  EXPECT_FALSE(SoundPlayed(World, 28));
}

const LostActCase kLostActCases[] = {
    {"PullsNoLever", "\n******\n*8\"  *\n******", DirLeft},
    {"SwitchesNoGate", "\n******\n*G\"E *\n******", DirLeft},
    {"PressesNoDetonator", "\n*****\n*\" 6*\n*7 !*\n*****", DirDown},
    {"TakesNoItem", "\n*****\n*\"5 *\n*****", DirRight},
};

INSTANTIATE_TEST_SUITE_P(Hero, ActAfterLoss, ::testing::ValuesIn(kLostActCases),
                         [](const ::testing::TestParamInfo<LostActCase>& info) { return info.param.name; });

// The creature beside the hero loses it during the scan; the lever pull queued for the same tick
// comes after the scan and is refused: the lever (which no blast destroys) stays unpulled.
TEST_F(HeroTest, LostDuringTheScanTheHeroPullsNoLeverInTheSameTick) {
  // Lever at (1,1), hero at (2,1) and creature at (3,1).
  Play("\n******\n*8\"0 *\n******");
  Act(DirLeft);
  EXPECT_EQ(RequestedScreen, HeroLost);
  EXPECT_EQ(World.turnAngle, 0);
  EXPECT_FALSE(SoundPlayed(World, 28));
}

// Calls the free Act twice with no tick between. The first empties (1,1); the second is refused,
// so the dirt at (3,1) stays.
TEST_F(HeroTest, OneActionPerTick) {
  Play("\n******\n*!\"!!*\n******");
  ::Act(World, DirLeft);
  ::Act(World, DirRight);
  EXPECT_EQ(At(1, 1), ' ');
  EXPECT_EQ(At(3, 1), '!');
}

TEST_F(HeroTest, PoseLastsOneTickThenIdlesAfterFiveSeconds) {
  Play("\n*****\n*\"!!*\n*****");
  MoveQueue.lastAcceptedMs = NowMs();
  Walk(DirRight);
  // The walk holds its pose through the first ApplyPoseHold and falls back to standing after the
  // next tick.
  ApplyPoseHold(World, true, NowMs(), MoveQueue.lastAcceptedMs);
  EXPECT_EQ(World.heroPose, DirRight);
  Tick();
  ApplyPoseHold(World, true, NowMs(), MoveQueue.lastAcceptedMs);
  EXPECT_EQ(World.heroPose, PoseStanding);
  // Standing since the command 400 ms ago: the idle pose comes once more than 5000 ms passed.
  int ticks = 0;
  while (World.heroPose == PoseStanding && ticks < 40) {
    Tick();
    ApplyPoseHold(World, true, NowMs(), MoveQueue.lastAcceptedMs);
    ++ticks;
  }
  // At 200 ms a tick, 23 more ticks reach exactly 5000 ms, which is not more. The idle pose comes
  // on the 24th tick, at 5200 ms.
  EXPECT_EQ(ticks, 24);
  // One of four idle poses, each with its own sound, lasting a single tick.
  EXPECT_GE(World.heroPose, PoseIdleFirst);
  EXPECT_LE(World.heroPose, PoseIdleFirst + 3);
  EXPECT_TRUE(SoundPlayed(World, 32) || SoundPlayed(World, 16) || SoundPlayed(World, 20) || SoundPlayed(World, 31));
  Tick();
  ApplyPoseHold(World, true, NowMs(), MoveQueue.lastAcceptedMs);
  EXPECT_EQ(World.heroPose, PoseStanding);
}

TEST_F(HeroTest, NoIdlePosesOnTheEndScreens) {
  Play("\n*****\n*\"!!*\n*****");
  MoveQueue.lastAcceptedMs = NowMs();
  for (int i = 0; i < 40; ++i) {
    Tick();
    // Passing false never lets the idle pose start, however long the hero stands.
    ApplyPoseHold(World, false, NowMs(), MoveQueue.lastAcceptedMs);
    EXPECT_EQ(World.heroPose, PoseStanding);
  }
}

}  // namespace
