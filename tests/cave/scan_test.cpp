// Gravity, walls, kicked travel and explosions: a cave, some ticks, the cave expected.
#include <gtest/gtest.h>

#include "cave/cave_sound.h"
#include "cave/tick.h"
#include "cave_fixture.h"
#include "screens/screen.h"

namespace {

// '*' steel wall, ' ' empty, '!' dirt, '%' boulder, '$' diamond, '&' falling block, '5' bomb,
// '6' tnt, '(' pass wall, ')' change wall, '0' right creature, '1' left creature,
// 'J' explosion, 'N' diamond inside a change wall, 'O' diamond inside a pass wall, 'I' hero.
struct GridCase {
  // A test name, which must be a valid, unique identifier because it names the generated test,
  // then the grid before, the ticks to run and the grid expected after.
  const char* name;
  const char* before;
  int ticks;
  const char* after;
};

class GridRules : public CaveTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridRules, GridAfterTicks) {
  const GridCase& c = GetParam();
  Play(c.before);
  Tick(c.ticks);
  EXPECT_EQ(Grid(), Rows(c.after)) << c.name;
}

// Each case's grids are laid out in the characters the legend above lists.
const GridCase kGridCases[] = {
    {"BoulderFallsOneCellPerTick", R"(
*****
*%  *
*   *
*   *
*!!!*
*****)", 2, R"(
*****
*   *
*   *
*%  *
*!!!*
*****)"},
    {"BoulderRollsLeftFirst", R"(
*****
* % *
* % *
*****)", 1, R"(
*****
*%  *
* % *
*****)"},
    {"BoulderRollsRightWhenLeftIsBlocked", R"(
*****
*!% *
* % *
*****)", 1, R"(
*****
*! %*
* % *
*****)"},
    {"RollNeedsTheCellBelowTheSideFree", R"(
*****
* % *
*!%!*
*****)", 3, R"(
*****
* % *
*!%!*
*****)"},
    {"RolledBoulderFallsOnTheNextTick", R"(
*****
* % *
* %!*
* !!*
*****)", 2, R"(
*****
*   *
*%%!*
* !!*
*****)"},
    {"FallingBlockNeverRolls", R"(
*****
* & *
* % *
*****)", 3, R"(
*****
* & *
* % *
*****)"},
    {"BoulderRollsOffAWall", R"(
*****
* % *
* ' *
*   *
*****)", 1, R"(
*****
*%  *
* ' *
*   *
*****)"},
    {"RestingBoulderSparesACreatureBelow", R"(
*****
**%**
**0**
*****)", 3, R"(
*****
**%**
**0**
*****)"},
    {"FallingBoulderKillsARightCreature", R"(
*******
***%***
*** ***
***0***
*******
*******)", 2, R"(
*******
*** ***
***J***
***J***
*******
*******)"},
    {"FallingBoulderKillsALeftCreatureIntoDiamonds", R"(
*******
***%***
*** ***
***1***
*******
*******)", 3, R"(
*******
*** ***
***$***
***$***
*******
*******)"},
    {"RestingBombNeverExplodes", R"(
*****
* 5 *
*!!!*
*****)", 6, R"(
*****
* 5 *
*!!!*
*****)"},
    {"DroppedBombExplodesTheTickAfterItLands", R"(
*****
* 5 *
*   *
*!!!*
*****)", 2, R"(
*****
*JJJ*
*JJJ*
*JJJ*
*****)"},
    {"BoulderLandingOnABombSetsItOff", R"(
*******
*  %  *
*     *
*  5  *
*!!!!!*
*!!!!!*
*******)", 2, R"(
*******
*     *
* JJJ *
* JJJ *
*!JJJ!*
*!!!!!*
*******)"},
    {"DiamondThroughAChangeWallBecomesABoulder", R"(
*****
* $ *
* ) *
*   *
*!!!*
*****)", 2, R"(
*****
*   *
* ) *
* % *
*!!!*
*****)"},
    {"DiamondWaitsInsideAChangeWallWithoutRoom", R"(
*****
* $ *
* ) *
*!!!*
*****)", 3, R"(
*****
*   *
* N *
*!!!*
*****)"},
    {"BoulderThroughAPassWallStaysABoulder", R"(
*****
* % *
* ( *
*   *
*!!!*
*****)", 2, R"(
*****
*   *
* ( *
* % *
*!!!*
*****)"},
    {"BoulderThroughAChangeWallBecomesADiamond", R"(
*****
* % *
* ) *
*   *
*!!!*
*****)", 2, R"(
*****
*   *
* ) *
* $ *
*!!!*
*****)"},
};

// Each instance is named by its case's name rather than by its index.
INSTANTIATE_TEST_SUITE_P(Scan, GridRules, ::testing::ValuesIn(kGridCases),
                         [](const ::testing::TestParamInfo<GridCase>& info) { return info.param.name; });

class ScanTest : public CaveTest {};

// Falling from (2, 1), the boulder marks motion 4 in the cell it enters; sound 6 plays on its
// second tick, when only the dirt lies below, and the third tick clears motion.
TEST_F(ScanTest, FallMarksMotionAndSoundsBeforeLanding) {
  Play(R"(
*****
* % *
*   *
*   *
*!!!*
*****)");
  Tick();
  EXPECT_EQ(World.motion[CellIndex(World, 2, 2)], 4);
  EXPECT_FALSE(SoundPlayed(World, 6)) << "still two free cells below";
  Tick();
  EXPECT_EQ(World.motion[CellIndex(World, 2, 3)], 4);
  EXPECT_TRUE(SoundPlayed(World, 6)) << "the tick before it comes to rest";
  ClearSoundTrail(World);
  Tick();
  EXPECT_EQ(World.motion[CellIndex(World, 2, 3)], 0);
  EXPECT_FALSE(SoundPlayed(World, 6));
}

// The diamond and the bomb fall side by side on the same tick, and only the diamond's sound 5 is
// heard.
TEST_F(ScanTest, DiamondLandingSoundAndSilentBomb) {
  Play(R"(
*******
* $ 5 *
*     *
*!!!!!*
*******)");
  Tick();
  EXPECT_TRUE(SoundPlayed(World, 5));
  EXPECT_FALSE(SoundPlayed(World, 6));
}

TEST_F(ScanTest, FallStartingUnderAVacatedCellSounds) {
  // The boulder below falls away; the one above follows into a cell that was full a tick ago.
  Play(R"(
*****
**%**
**%**
** **
** **
** **
*****)");
  Tick();
  EXPECT_EQ(Grid(), Rows(R"(
*****
**%**
** **
**%**
** **
** **
*****)"));
  ClearSoundTrail(World);
  Tick();
  EXPECT_TRUE(SoundPlayed(World, 6)) << "first tick of a fall right after the cell below was vacated";
}

// The lit bomb at (3, 2) with fuse 1 goes off after one second, and the expected grid shows both
// blasts, rows 1 to 5, in that one tick.
TEST_F(ScanTest, ChainedBombTwoRowsBelowExplodesInTheSameTick) {
  Play(R"(
*******
*     *
*  5  *
*     *
*  5  *
*     *
*     *
*******)");
  World.cells[CellIndex(World, 3, 2)] = LitBomb;
  World.prevCells[CellIndex(World, 3, 2)] = LitBomb;
  World.fuse[CellIndex(World, 3, 2)] = 1;
  TickAfter(1000);
  EXPECT_EQ(Grid(), Rows(R"(
*******
* JJJ *
* JJJ *
* JJJ *
* JJJ *
* JJJ *
*     *
*******)"));
}

// The fuse drops by one per whole second: 2 becomes 1 at 1000 ms, stays through four more 200 ms
// ticks, and the fifth tick crosses the next second and sets the bomb off.
TEST_F(ScanTest, LitBombBurnsItsFuseBySeconds) {
  Play(R"(
*****
*   *
*!!!*
*****)");
  int cell = CellIndex(World, 2, 1);
  World.cells[cell] = World.prevCells[cell] = LitBomb;
  World.fuse[cell] = 2;
  TickAfter(1000);
  EXPECT_EQ(World.cells[cell], LitBomb);
  EXPECT_EQ(World.fuse[cell], 1);
  Tick(4);  // 800 ms: not yet a whole second
  EXPECT_EQ(World.cells[cell], LitBomb);
  Tick();
  EXPECT_EQ(World.cells[cell], Explosion);
}

TEST_F(ScanTest, LitBombKeepsItsFuseWhileFalling) {
  Play(R"(
*****
*   *
*   *
*!!!*
*****)");
  int cell = CellIndex(World, 2, 1);
  World.cells[cell] = World.prevCells[cell] = LitBomb;
  World.fuse[cell] = 3;
  World.kick[cell] = 3;  // as pushed: not taken for landed
  TickAfter(1000);
  EXPECT_EQ(World.cells[CellIndex(World, 2, 2)], LitBomb);
  EXPECT_EQ(World.fuse[CellIndex(World, 2, 2)], 2);
}

class KickTest : public CaveTest {
 protected:
  // The tests use 1 for travel left, 2 for travel right and 3 as pushed.
  void Kick(int x, int y, int kick) { World.kick[CellIndex(World, x, y)] = static_cast<uint8_t>(kick); }
};

// Travelling right, the boulder passes over the holes at columns 2, 3 and 5 without falling, keeps
// kick 2, and sets off the bomb at column 7, whose blast leaves the steel border standing.
TEST_F(KickTest, KickedBoulderCrossesHolesAndSetsOffABomb) {
  Play(R"(
*********
*%     5*
*!  ! !!*
*!!!!!!!*
*********)");
  Kick(1, 1, 2);
  Tick(3);
  EXPECT_EQ(Grid(), Rows(R"(
*********
*   %  5*
*!  ! !!*
*!!!!!!!*
*********)"));
  EXPECT_EQ(World.kick[CellIndex(World, 4, 1)], 2);
  Tick(3);
  EXPECT_EQ(Grid(), Rows(R"(
*********
*     JJ*
*!  ! JJ*
*!!!!!!!*
*********)"));
}

// The boulder kicked left reaches (2, 1) after three ticks, and on the fourth tick meets the bomb
// at (1, 1).
TEST_F(KickTest, KickedLeftIntoABomb) {
  Play(R"(
*******
*5   %*
*!!!!!*
*******)");
  Kick(5, 1, 1);
  Tick(3);
  EXPECT_EQ(Grid(), Rows(R"(
*******
*5%   *
*!!!!!*
*******)"));
  Tick();
  EXPECT_EQ(Grid(), Rows(R"(
*******
*JJ   *
*JJ!!!*
*******)"));
}

// The dirt at (4, 1) ends travel and clears kick, and on the next tick the boulder falls into the
// hole below it.
TEST_F(KickTest, KickedBoulderStopsAtDirtThenFalls) {
  Play(R"(
******
*%  !*
*!! !*
*!! !*
******)");
  Kick(1, 1, 2);
  Tick(2);
  EXPECT_EQ(Grid(), Rows(R"(
******
*  %!*
*!! !*
*!! !*
******)"));
  Tick();
  EXPECT_EQ(World.kick[CellIndex(World, 3, 1)], 0) << "travel ends at the dirt";
  EXPECT_EQ(At(3, 1), '%');
  Tick();
  EXPECT_EQ(Grid(), Rows(R"(
******
*   !*
*!!%!*
*!! !*
******)"));
}

TEST_F(KickTest, KickedBoulderIntoACreatureExplodesIt) {
  Play(R"(
*******
*% 0***
*!!*!**
*******)");
  Kick(1, 1, 2);
  Tick(2);
  EXPECT_EQ(Grid(), Rows(R"(
*******
* JJ***
*!J*J**
*******)"));
}

class ExplodeTest : public CaveTest {};

// The blast at (1, 1) reaches only columns and rows 1 and 2, because even dirt on the outermost
// ring of the grid is left alone.
TEST_F(ExplodeTest, NeverReachesTheOutermostRowsAndColumns) {
  Play(R"(
!!!!!
!!!!!
!!!!!
!!!!!)");
  Explode(World, 1, 1, PlainExplosion, false);
  EXPECT_EQ(Grid(), Rows(R"(
!!!!!
!JJ!!
!JJ!!
!!!!!)"));
  Explode(World, 0, 2, PlainExplosion, false);
  EXPECT_EQ(Grid(), Rows(R"(
!!!!!
!JJ!!
!JJ!!
!!!!!)")) << "from column 0 only column 1 is reachable, and it is already exploding";
}

// The characters still standing after the blast are left unchanged; the cells it reached show as
// explosion for one tick and then become diamonds.
TEST_F(ExplodeTest, LeavesIndestructiblesAndMarksDiamonds) {
  Play(R"(
*******
*!4*  *
*?%B  *
*#!9  *
*******)");
  Explode(World, 2, 2, DiamondExplosion, false);
  EXPECT_EQ(Grid(), Rows(R"(
*******
*J4*  *
*?JB  *
*#J9  *
*******)"));
  Tick();
  EXPECT_EQ(Grid(), Rows(R"(
*******
*$4*  *
*?$B  *
*#$9  *
*******)"));
}

// A blast at (1, 1) reaches up to (2, 2) and misses the hero at (3, 2); one at (4, 3) reaches him.
TEST_F(ExplodeTest, LosesTheHeroWithinOneCell) {
  Play(R"(
*******
*     *
*  "  *
*     *
*******)");
  Explode(World, 1, 1, PlainExplosion, false);
  CarryOut();
  EXPECT_EQ(RequestedScreen, CavePlay) << "two columns away";
  Explode(World, 4, 3, PlainExplosion, true);
  CarryOut();
  EXPECT_EQ(RequestedScreen, HeroLost);
  EXPECT_TRUE(SoundPlayed(World, 8));
}

// The 3 by 3 blast around (2, 2) takes in the tnt at (3, 2), which the expected grid shows adding
// no blast of its own.
TEST_F(ExplodeTest, DetonateAllSwallowsAnAdjacentTnt) {
  Play(R"(
********
*      *
* 66   *
*!!!!!!*
*!!!!!!*
********)");
  DetonateAll(World);
  EXPECT_EQ(Grid(), Rows(R"(
********
*JJJ   *
*JJJ   *
*JJJ!!!*
*!!!!!!*
********)"));
}

// The boulder lands on the detonator at (3, 3), which turns to 'T' with motion 6, and the tnt at
// (6, 3) explodes while the boulder stays on top.
TEST_F(ExplodeTest, ObjectLandingOnTheDetonatorSetsOffEveryTnt) {
  Play(R"(
*********
*  %    *
*       *
*  7  6 *
*!!!!!!!*
*!!!!!!!*
*********)");
  Tick(2);
  EXPECT_EQ(At(3, 3), 'T') << "the detonator went down";
  EXPECT_EQ(World.motion[CellIndex(World, 3, 3)], 6);
  EXPECT_EQ(At(6, 3), 'J');
  EXPECT_EQ(At(6, 4), 'J');
  EXPECT_EQ(At(3, 2), '%');
}

TEST_F(ScanTest, HeroNextToDeadlyGrowthIsLost) {
  Play(R"(
******
*    *
* "3 *
*!!!!*
******)");
  Tick();
  EXPECT_EQ(At(2, 2), 'J');
  EXPECT_EQ(RequestedScreen, HeroLost);
  EXPECT_FALSE(SoundPlayed(World, 8)) << "a silent explosion";
}

// The third Play argument starts the cave with the start explosion on the hero's cell; one tick
// later the hero stands there with attr 0.
TEST_F(ScanTest, HeroIsBornOutOfTheStartExplosion) {
  Play(R"(
*****
* " *
*!!!*
*****)", {}, true);
  EXPECT_EQ(At(2, 1), 'J');
  Tick();
  EXPECT_EQ(At(2, 1), 'I');
  EXPECT_EQ(World.attr[CellIndex(World, 2, 1)], 0);
}

}  // namespace

namespace {

// Which layer a rule reads decides who wins a cell; these cases tell the layers apart.
class LayerTest : public CaveTest {};

TEST_F(LayerTest, KickLeftSeesWhatMovedThisTickKickRightDoesNot) {
  // A right follower heading right turns down into the kicked boulder's next cell; the scan
  // meets it (row 1) before the boulder (row 2).
  const char* grid = R"(
*******
**0****
*  %  *
*!!!!!*
*******)";
  Play(grid);
  World.attr[CellIndex(World, 2, 1)] = HeadRight;
  World.kick[CellIndex(World, 3, 2)] = 1;  // travelling left: tests nextCells, meets the creature
  Tick();
  EXPECT_EQ(At(2, 2), 'J');
  EXPECT_EQ(At(3, 2), 'J');

  Play(grid);
  World.attr[CellIndex(World, 2, 1)] = HeadRight;
  World.kick[CellIndex(World, 1, 2)] = 2;  // travelling right: tests cells, where (2, 2) is still empty
  World.cells[CellIndex(World, 1, 2)] = World.prevCells[CellIndex(World, 1, 2)] = Boulder;
  World.cells[CellIndex(World, 3, 2)] = World.prevCells[CellIndex(World, 3, 2)] = Empty;
  Tick();
  EXPECT_EQ(At(2, 2), '%');
  EXPECT_EQ(At(2, 1), ' ');
}

// The left boulder on top rolls right; the right one then finds (2, 1) already taken this tick, so
// it rolls right instead of left.
TEST_F(LayerTest, RollIsBlockedByWhatRolledThereThisTick) {
  Play(R"(
*******
*% %  *
*% %  *
*******)");
  Tick();
  EXPECT_EQ(Grid(), Rows(R"(
*******
* % % *
*% %  *
*******)"));
}

TEST_F(LayerTest, WallFollowerTestsTheWorldAsTheTickBegan) {
  // The boulder leaves (2, 1) before the creature moves, yet the creature still finds it there.
  Play(R"(
******
* %0 *
*! *!*
******)");
  World.attr[CellIndex(World, 3, 1)] = HeadDown;
  Tick();
  EXPECT_EQ(Grid(), Rows(R"(
******
*   0*
*!%*!*
******)"));
}

}  // namespace
