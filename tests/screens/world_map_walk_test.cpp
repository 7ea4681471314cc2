// The hero's walk over the map, frame by frame, and the camera that follows it.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cave/cave_sound.h"
#include "screens/game_world.h"
#include "screens/world_map.h"
#include "screens/world_map_hooks.h"
#include "world_map_fixture.h"

namespace {

using MapWalk = WorldMapTest;

TEST_F(MapWalk, BothHeroesWalkTheWaysPointByPoint) {
  const struct {
    int from, to;
    std::vector<int> reached;
  } kCases[] = {
      {21, 5, {20, 0, 1, 2, 3, 4, 5}},
      {58, 44, {59, 40, 41, 42, 43, 44}},
      {45, 58, {44, 43, 42, 41, 40, 59, 58}},
      {45, 50, {46, 47, 48, 49, 50}},
      {50, 65, {49, 48, 47, 60, 61, 62, 63, 64, 65}},
  };
  for (int hero : {0, 1}) {
    UseHero(hero);
    OpenLevels(0, 99);
    for (const auto& c : kCases) {
      StandOn(c.from);
      ASSERT_TRUE(PathOpen(c.to, c.from));
      EXPECT_EQ(WalkTo(c.to), c.reached) << "hero " << hero << ": " << c.from << " -> " << c.to;
      EXPECT_EQ(Game.level, c.to);
      EXPECT_EQ(MapState.heroX, MapPositions[c.to].x);
      EXPECT_EQ(MapState.heroY, MapPositions[c.to].y);
      Frame();
      EXPECT_EQ(MapState.directionX, 0);  // standing
      EXPECT_EQ(MapState.directionY, 0);
    }
  }
}

TEST_F(MapWalk, FiftyToSixtyFiveIsRefusedUnlessEveryLevelBetweenIsOpen) {
  OpenLevels(0, 99);
  EXPECT_TRUE(PathOpen(65, 50));
  CloseLevel(55);
  EXPECT_FALSE(PathOpen(65, 50));
  EXPECT_TRUE(PathOpen(52, 50));  // within world 2 the closed level is no obstacle
}

TEST_F(MapWalk, TheHeroWalksOnePixelPerTwentyMilliseconds) {
  OpenLevels(0, 99);
  StandOn(45);
  MapWalkTarget = 46;
  NextLeg();
  const MapPoint from = MapPositions[45];
  for (int i = 0; i < 25; ++i) Frame(20);
  const double dx = MapState.heroX - from.x, dy = MapState.heroY - from.y;
  EXPECT_NEAR(dx * dx + dy * dy, 25.0 * 25.0, 1e-6);
  EXPECT_EQ(Game.level, 45);  // the level changes on arrival only
}

TEST_F(MapWalk, LongFramesDoNotCarryTheHeroPastItsPoint) {
  OpenLevels(0, 99);
  for (int frameMs : {16, 20, 50, 100, 250, 1000}) {
    StandOn(45);
    EXPECT_EQ(WalkTo(50, frameMs), (std::vector<int>{46, 47, 48, 49, 50})) << frameMs << " ms frames";
  }
}

TEST_F(MapWalk, TheWayBackToLevelTwentyLeadsOverClosedLevels) {
  // A new game jumped to world 2 through the in-game menu: world 1 is still closed.
  for (auto& byte : Game.unlocked) byte = 0;
  OpenLevels(0, 20);
  OpenLevels(40, 40);
  StandOn(40);
  ASSERT_TRUE(PathOpen(20, 40));
  std::vector<int> expected;
  for (int level = 39; level >= 20; --level) expected.push_back(level);
  EXPECT_EQ(WalkTo(20), expected);
}

TEST_F(MapWalk, ATouchWhileWalkingTurnsTheHeroAtTheNextPoint) {
  OpenLevels(0, 99);
  StandOn(45);
  MapWalkTarget = 50;
  NextLeg();
  for (int i = 0; i < 10; ++i) Frame();
  ClearSoundTrail(World);
  Tap(ScreenX(44), ScreenY(44));
  EXPECT_EQ(MapWalkTarget, 44);
  EXPECT_TRUE(SoundPlayed(World, 25));
  EXPECT_EQ(MapState.waypoint, 46);  // the leg under way is finished first
  EXPECT_EQ(WalkOn(), (std::vector<int>{46, 45, 44}));
}

TEST_F(MapWalk, ATouchWhileWalkingNeedsNoOpenPathway) {
  OpenLevels(0, 99);
  StandOn(45);
  MapState.camX = 380;  // levels 30 and 31 in view
  MapState.camY = 1100;
  CloseLevel(40);
  ASSERT_FALSE(PathOpen(30, 45));
  MapWalkTarget = 46;
  NextLeg();
  Tap(ScreenX(30), ScreenY(30));
  EXPECT_EQ(MapWalkTarget, 30);
  EXPECT_EQ(MapState.waypoint, 46);
  CloseLevel(31);
  Tap(ScreenX(31), ScreenY(31));  // a closed level is still no target
  EXPECT_EQ(MapWalkTarget, 30);
}

TEST_F(MapWalk, FootstepsSoundEvery240MillisecondsWhileWalking) {
  OpenLevels(0, 99);
  StandOn(45);
  ClearSoundTrail(World);
  for (int i = 0; i < 50; ++i) Frame(20);
  EXPECT_EQ(World.sounds.count, 0);  // standing: no steps
  MapWalkTarget = 50;
  NextLeg();
  for (int i = 0; i < 120; ++i) Frame(20);  // 2400 ms, well short of level 50
  ASSERT_NE(MapState.waypoint, -1);
  EXPECT_EQ(World.sounds.count, 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(World.sounds.ids[i], 2);
}

TEST_F(MapWalk, TheHeroPictureShowsTheWayItWalks) {
  // The first of the eight walking pictures, after the hero's standing picture: 8 up, 16 down,
  // 24 right, 56 left. The second hero walks the loop of world 2 the other way round.
  const struct {
    int from, to;
    int first[2];
  } kCases[] = {{45, 46, {56, 24}}, {46, 45, {24, 56}}, {41, 42, {8, 8}}, {42, 41, {16, 16}}};
  for (int hero : {0, 1}) {
    UseHero(hero);
    OpenLevels(0, 99);
    const int standing = hero == 0 ? 240 : 412;
    for (const auto& c : kCases) {
      StandOn(c.from);
      // The picture's middle column, ten pixels above the hero's feet.
      auto heroPicture = [&] {
        return PictureAt(static_cast<int>(MapState.heroX) - MapState.camX,
                         static_cast<int>(MapState.heroY) - MapState.camY - 10);
      };
      EXPECT_EQ(heroPicture(), standing);
      MapWalkTarget = c.to;
      NextLeg();
      const int base = standing + c.first[hero];
      std::set<int> seen;
      for (int i = 0; i < 20; ++i) {
        Frame(25);
        const int picture = heroPicture();
        EXPECT_GE(picture, base) << hero << ": " << c.from << " -> " << c.to;
        EXPECT_LT(picture, base + 8) << hero << ": " << c.from << " -> " << c.to;
        seen.insert(picture);
      }
      EXPECT_EQ(seen.size(), 8u);  // 500 ms at one picture per 50 ms: round all eight
      WalkTo(c.to);
    }
  }
}

TEST_F(MapWalk, TheFirstWorldIsSeenOnTheLowerStripAlone) {
  for (int hero : {0, 1}) {
    UseHero(hero);
    OpenLevels(0, 99);
    StandOn(0);
    EXPECT_EQ(MapState.camY, 1294);
    MapWalkTarget = 19;
    NextLeg();
    for (int i = 0; i < 20000 && MapState.waypoint != -1; ++i) {
      Frame();
      ASSERT_EQ(MapState.camY, 1294) << "hero " << hero << " near level " << Game.level;
    }
    EXPECT_EQ(Game.level, 19);
  }
}

TEST_F(MapWalk, TheCameraGlidesUntilTheHeroIsInTheMiddleThird) {
  OpenLevels(0, 99);
  StandOn(80);  // the first hero's level 80 stands at (421, 412), far from the view's limits
  MapState.camX = 380;  // the hero at the view's corner
  MapState.camY = 412;
  Frame(20);
  for (int i = 0; i < 10; ++i) Frame(20);
  EXPECT_EQ(MapState.camX, 360);  // 2 pixels per 20 ms
  EXPECT_EQ(MapState.camY, 392);
  for (int i = 0; i < 200; ++i) Frame(20);
  const int settledX = MapState.camX, settledY = MapState.camY;
  Frame(20);
  EXPECT_EQ(MapState.camX, settledX);
  EXPECT_EQ(MapState.camY, settledY);
  for (int screen : {ScreenX(80), ScreenY(80)}) {
    EXPECT_GE(screen, 80);
    EXPECT_LE(screen, 160);
  }
}

// A new, loaded or restarted game shows the hero in the middle of the view at once, so that the
// map holds still under the pointer from the first frame; at the map's edges the view stops there.
TEST_F(MapWalk, ResettingTheViewShowsTheHeroAtOnceWithNothingGliding) {
  OpenLevels(0, 99);
  const struct {
    int level, camX, camY;
  } kCases[] = {{80, 301, 292}, {20, 401, 1294}, {14, 520, 1294}, {60, 269, 610}};
  for (const auto& c : kCases) {
    Game.level = c.level;
    MapWalkTarget = c.level;
    MapState.scrollSpeedX = MapState.scrollSpeedY = 2;
    ResetMapView();
    EXPECT_EQ(MapState.camX, c.camX) << c.level;
    EXPECT_EQ(MapState.camY, c.camY) << c.level;
    EXPECT_EQ(MapState.heroX, MapPositions[c.level].x);
    EXPECT_EQ(MapState.heroY, MapPositions[c.level].y);
    for (int i = 0; i < 50; ++i) Frame(20);
    EXPECT_EQ(MapState.camX, c.camX) << c.level << " glides";
    EXPECT_EQ(MapState.camY, c.camY) << c.level << " glides";
  }
}

TEST_F(MapWalk, ClampingHoldsTheViewOnTheMapAndStopsItsGlide) {
  const struct {
    int level, camX, camY;
    int wantX, wantY;
    bool stopX, stopY;
  } kCases[] = {
      {5, 600, 100, 520, 1294, true, true},    // the first world: lower strip only
      {5, -4, 1294, 0, 1294, true, false},
      {21, 50, 1000, 50, 1000, false, false},  // levels 20 and 21 may look left of the upper picture
      {21, 50, 1400, 50, 1294, false, true},
      {22, 50, 1000, 140, 1000, true, false},  // from 22 on: the upper picture's width
      {60, 400, -5, 380, 0, true, true},
      {99, 200, 700, 200, 700, false, false},
  };
  for (const auto& c : kCases) {
    Game.level = c.level;
    MapState.camX = c.camX;
    MapState.camY = c.camY;
    MapState.scrollSpeedX = MapState.scrollSpeedY = 2;
    ClampMapCamera();
    EXPECT_EQ(MapState.camX, c.wantX) << c.level << " " << c.camX << " " << c.camY;
    EXPECT_EQ(MapState.camY, c.wantY) << c.level << " " << c.camX << " " << c.camY;
    EXPECT_EQ(MapState.scrollSpeedX, c.stopX ? 0 : 2) << c.level << " " << c.camX;
    EXPECT_EQ(MapState.scrollSpeedY, c.stopY ? 0 : 2) << c.level << " " << c.camY;
  }
}

TEST_F(MapWalk, ResettingTheViewStopsTheWalk) {
  OpenLevels(0, 99);
  StandOn(45);
  MapWalkTarget = 50;
  NextLeg();
  for (int i = 0; i < 10; ++i) Frame();
  MapState.labelX = MapState.labelY = 7;
  Game.level = 30;
  ResetMapView();
  EXPECT_EQ(MapState.waypoint, -1);
  EXPECT_EQ(MapState.directionX, 0);
  EXPECT_EQ(MapState.directionY, 0);
  EXPECT_EQ(MapState.labelX, 0);
  EXPECT_EQ(MapState.labelY, 0);
  EXPECT_EQ(MapState.camX, 380);  // (555, 1270) in the middle, held to the upper picture
  EXPECT_EQ(MapState.camY, 1150);
  Frame();
  EXPECT_EQ(Game.level, 30);
  EXPECT_EQ(MapState.heroX, 555);
  EXPECT_EQ(MapState.heroY, 1270);
}

}  // namespace
