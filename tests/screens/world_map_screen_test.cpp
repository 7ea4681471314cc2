// The world map screen: what a touch picks, starting a cave through its hint, the menu button,
// and what is drawn where.
#include <gtest/gtest.h>

#include <utility>

#include "cave/cave_sound.h"
#include "screens/game_world.h"
#include "screens/screen.h"
#include "screens/world_map.h"
#include "screens/world_map_hooks.h"
#include "store/settings.h"
#include "view/text.h"
#include "view/view_state.h"
#include "world_map_fixture.h"

namespace {

// The map pictures with every pixel telling where it came from: the low 6 bits of its x and
// the low 10 bits of its y.
Pixel MapPixel(int x, int y) { return static_cast<Pixel>((x & 63) | ((y & 1023) << 6)); }

Surface* EncodedPicture(int width, int height) {
  Surface* picture = NewSurface(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) SurfaceRow(picture, y)[x] = MapPixel(x, y);
  }
  return picture;
}

// The map pictures in their real sizes, so that every frame covers the whole view.
class MapScreen : public WorldMapTest {
 protected:
  void SetUp() override {
    WorldMapTest::SetUp();
    FreeSurface(Images[617]);
    FreeSurface(Images[618]);
    Images[617] = EncodedPicture(480, 1294);
    Images[618] = EncodedPicture(760, 240);
  }
  // The view fixed where a test wants it: no glide under way.
  void Look(int camX, int camY) {
    MapState.camX = camX;
    MapState.camY = camY;
    MapState.scrollSpeedX = MapState.scrollSpeedY = 0;
  }
};

TEST_F(MapScreen, ATouchTenPixelsFromAnOpenPointSelectsItElevenSelectsNothing) {
  OpenLevels(0, 99);
  StandOn(45);
  ClearSoundTrail(World);
  Tap(ScreenX(46) + 11, ScreenY(46));
  EXPECT_EQ(MapWalkTarget, -1);  // a standing hero's target is cleared
  EXPECT_EQ(MapState.waypoint, -1);
  EXPECT_FALSE(SoundPlayed(World, 25));
  Tap(ScreenX(46) + 10, ScreenY(46));
  EXPECT_EQ(MapWalkTarget, 46);
  EXPECT_EQ(MapState.waypoint, 46);
  EXPECT_TRUE(SoundPlayed(World, 25));
  EXPECT_EQ(RequestedScreen, WorldMap);
}

TEST_F(MapScreen, ATouchOnAClosedLevelDoesNothing) {
  OpenLevels(0, 45);
  StandOn(45);
  ClearSoundTrail(World);
  Tap(ScreenX(46), ScreenY(46));
  EXPECT_EQ(MapWalkTarget, -1);
  EXPECT_EQ(MapState.waypoint, -1);
  EXPECT_FALSE(SoundPlayed(World, 25));
  Frame();
  EXPECT_EQ(Game.level, 45);
}

TEST_F(MapScreen, AWayIntoAnotherWorldNeedsEveryLevelBetweenOpen) {
  OpenLevels(0, 39);
  OpenLevels(41, 41);
  StandOn(39);
  Look(380, 1000);  // 39 at (495, 1135) and 41 at (566, 1008) both in view
  ClearSoundTrail(World);
  Tap(ScreenX(41), ScreenY(41));
  EXPECT_TRUE(SoundPlayed(World, 25));  // the level was picked, then refused
  EXPECT_EQ(MapWalkTarget, -1);
  EXPECT_EQ(MapState.waypoint, -1);
  OpenLevels(40, 40);
  Tap(ScreenX(41), ScreenY(41));
  EXPECT_EQ(MapWalkTarget, 41);
  EXPECT_EQ(MapState.waypoint, 40);
}

TEST_F(MapScreen, TouchingTheHerosLevelStartsItsCaveThroughTheHintWhenAsked) {
  const struct {
    int showHints;
    bool shownBefore;
    int32_t screen;
  } kCases[] = {{0, false, HintsScreen}, {0, true, HintsScreen}, {1, false, HintsScreen},
                {1, true, CavePlay},     {2, false, CavePlay},   {2, true, CavePlay}};
  for (const auto& c : kCases) {
    OpenLevels(0, 99);
    StandOn(45);
    const int cave = LevelOrder[45];
    for (auto& byte : Game.hintShown) byte = 0;
    if (c.shownBefore) SetMark(Game.hintShown, cave);
    GameSettings.showHints = c.showHints;
    Game.levelToStart = 3;
    const int32_t showHintsBefore = GameSettings.showHints;
    ClearSoundTrail(World);
    Tap(ScreenX(45) + 3, ScreenY(45) - 3);
    EXPECT_EQ(RequestedScreen, c.screen) << c.showHints << " " << c.shownBefore;
    EXPECT_EQ(ReturnScreen, WorldMap);
    EXPECT_EQ(Game.levelToStart, 45);
    EXPECT_EQ(Game.level, 45);
    EXPECT_TRUE(TestMark(Game.hintShown, cave));
    EXPECT_TRUE(SoundPlayed(World, 25));
    GameSettings.showHints = showHintsBefore;
    ShowScreen(WorldMap);
  }
}

TEST_F(MapScreen, TheMenuButtonOpensTheMenuAndTheStatusBarPicksNoLevel) {
  OpenLevels(0, 99);
  StandOn(45);
  // Put level 47's point right under the menu button, below the map window.
  Look(MapPositions[47].x - 230, MapPositions[47].y - 310);
  ClearSoundTrail(World);
  Tap(230, 310);
  EXPECT_EQ(RequestedScreen, GameMenu);
  EXPECT_EQ(ReturnScreen, WorldMap);
  EXPECT_TRUE(SoundPlayed(World, 25));
  EXPECT_EQ(MapWalkTarget, 45);
  EXPECT_EQ(MapState.waypoint, -1);
}

TEST_F(MapScreen, EnteringTheMapMarksTheCaveOverAndPlacesTheLabelAnew) {
  OpenLevels(0, 99);
  StandOn(45);
  MapState.labelX = 3;
  MapState.labelY = 4;
  CaveOver = 0;
  CurrentScreen = RequestedScreen = WorldMap;
  PreviousScreen = CavePlay;
  Frame();
  EXPECT_EQ(CaveOver, 1);
  EXPECT_EQ(MapState.labelX, MapPositions[45].x + 2);
  EXPECT_EQ(MapState.labelY, MapPositions[45].y + 2);
}

TEST_F(MapScreen, OpenLevelsShowAPointAndAllDiamondLevelsALargerOne) {
  OpenLevels(40, 49);
  CloseLevel(48);
  SetMark(Game.allDiamonds, LevelOrder[47]);
  StandOn(45);
  Look(300, 700);
  Frame();
  // The small point's top-left is 2 pixels up and left of the level's position, the large one's 7.
  EXPECT_EQ(PictureAt(ScreenX(46) - 2, ScreenY(46) - 2), 569);
  EXPECT_NE(PictureAt(ScreenX(46) - 3, ScreenY(46) - 3), 569);
  EXPECT_EQ(PictureAt(ScreenX(47) - 7, ScreenY(47) - 7), 570);
  EXPECT_NE(PictureAt(ScreenX(47) - 8, ScreenY(47) - 8), 570);
  EXPECT_NE(PictureAt(ScreenX(48), ScreenY(48)), 569);  // closed
  EXPECT_NE(PictureAt(ScreenX(48), ScreenY(48)), 570);
}

// The map holds still from its first frame: a point the player sees as the map opens is still
// under the pointer when the click comes a moment later, and one click walks there.
TEST_F(MapScreen, OneClickOnAPointSeenAsTheMapOpensWalksThere) {
  OpenLevels(0, 21);
  Game.level = 20;
  MapWalkTarget = 20;
  ResetMapView();  // as a new or loaded game opens the map
  Frame();
  const int x = ScreenX(0), y = ScreenY(0);
  for (int i = 0; i < 15; ++i) Frame(20);  // the hand takes 300 ms
  Tap(x, y);
  EXPECT_EQ(MapWalkTarget, 0);
  EXPECT_EQ(MapState.waypoint, 0);
}

// A won cave's point is ringed, light inside and dark outside, so that finished caves show
// even when diamonds were left behind; a cave that gave up all its diamonds keeps its larger point.
TEST_F(MapScreen, WonCavesAreRingedOpenOnesAreNot) {
  OpenLevels(40, 49);
  SetMark(Game.completed, LevelOrder[48]);
  SetMark(Game.completed, LevelOrder[47]);
  SetMark(Game.allDiamonds, LevelOrder[47]);
  StandOn(45);
  Look(300, 700);
  Frame();
  // The point's picture covers (x - 2, y - 2) onwards: the ring shows left of it and above it.
  const auto mapAt = [](int sx, int sy) {
    return static_cast<int>(MapPixel(sx + MapState.camX - 140, sy + MapState.camY));
  };
  for (int level : {48, 46}) {
    const int x = ScreenX(level), y = ScreenY(level);
    const bool won = level == 48;
    const std::pair<int, int> kRingPoints[] = {{-4, 0}, {-5, 0}, {0, -4}, {0, -5}, {-3, -3}};
    for (const auto& [dx, dy] : kRingPoints) {
      EXPECT_EQ(PictureAt(x + dx, y + dy) != mapAt(x + dx, y + dy), won) << level << " at " << dx << ", " << dy;
    }
    if (won) {
      EXPECT_NE(PictureAt(x - 4, y), PictureAt(x - 5, y));  // light inside, dark outside
      EXPECT_EQ(PictureAt(x - 6, y), mapAt(x - 6, y));
    }
    EXPECT_EQ(PictureAt(x - 2, y - 2), 569) << level;
  }
  EXPECT_EQ(PictureAt(ScreenX(47) - 7, ScreenY(47) - 7), 570);
}

class MapPictures : public MapScreen {
 protected:
  void SetUp() override {
    MapScreen::SetUp();
    for (auto& byte : Game.unlocked) byte = 0;  // no points over the pictures
    Game.level = 30;                             // the hero stands at (555, 1270), out of view
    MapWalkTarget = -1;                          // and no label
  }
  // Checks the view against the map plane: the upper picture at (140, 0), the strip at (0, 1294).
  void ExpectView(int camX, int camY, int fromX) {
    for (int sy = 0; sy < 240; sy += 7) {
      for (int sx = fromX; sx < 240; sx += 7) {
        const int mx = camX + sx, my = camY + sy;
        const Pixel want = my < 1294 ? MapPixel(mx - 140, my) : MapPixel(mx, my - 1294);
        ASSERT_EQ(PictureAt(sx, sy), want) << "at " << sx << ", " << sy;
      }
    }
  }
};

TEST_F(MapPictures, TheViewShowsBothPicturesWhereTheyLieOnTheMap) {
  const struct {
    int level, camX, camY;
  } kCases[] = {{30, 200, 1200}, {30, 380, 0}, {30, 140, 1054}, {30, 300, 1293}, {21, 520, 1294}};
  for (const auto& c : kCases) {
    Game.level = c.level;
    Look(c.camX, c.camY);
    Frame();
    ASSERT_EQ(MapState.camX, c.camX);
    ASSERT_EQ(MapState.camY, c.camY);
    ExpectView(c.camX, c.camY, 0);
  }
}

TEST_F(MapPictures, LeftOfTheUpperPictureTheViewIsBlack) {
  Game.level = 21;  // before level 22 the view may reach left of the upper picture
  Look(100, 1200);
  Frame();
  EXPECT_EQ(PictureAt(0, 0), 0);
  EXPECT_EQ(PictureAt(39, 93), 0);
  ExpectView(100, 1200, 40);
}

TEST_F(MapScreen, TheNameLabelStaysInsideTheScreen) {
  OpenLevels(0, 99);
  StandOn(30);  // the hero out of the way
  names_[LevelOrder[46]] = "!!!!!!!!";  // glyphs the test pictures have: 8 of them, 64 pixels reserved
  LevelTable[LevelOrder[46]].name = names_[LevelOrder[46]].c_str();
  const int width = SmallTextWidth("!!!!!!!!");
  ASSERT_EQ(width, 64);
  const struct {
    int screenX;  // where level 46's point is in the view
    int labelX;   // where its label starts
  } kCases[] = {{100, 102}, {174, 176}, {175, 176}, {230, 176}};
  for (const auto& c : kCases) {
    Look(MapPositions[46].x - c.screenX, MapPositions[46].y - 100);
    MapWalkTarget = 46;
    MapState.labelX = MapState.labelY = 0;
    Frame();
    EXPECT_EQ(MapState.labelX - MapState.camX, c.labelX) << c.screenX;
    EXPECT_EQ(MapState.labelY - MapState.camY, 102);
    // The glyphs: the first one's cell from labelX, the last one's 49 pixels on.
    EXPECT_EQ(PictureAt(c.labelX + 1, 108), kPictureFont0) << c.screenX;
    EXPECT_EQ(PictureAt(c.labelX + 49 + 11, 108), kPictureFont0) << c.screenX;
  }
  // The label stays where it was placed while the view moves on, until a new target.
  const int placed = MapState.labelX;
  Look(MapState.camX - 20, MapState.camY);
  Frame();
  EXPECT_EQ(MapState.labelX, placed);
  // Drawn, though, still inside the view: a view that glides on never cuts the name off.
  EXPECT_EQ(PictureAt(176 + 1, 108), kPictureFont0);
  EXPECT_EQ(PictureAt(176 + 49 + 11, 108), kPictureFont0);
  // A level with all its diamonds has its label 4 pixels lower, clear of the larger point.
  SetMark(Game.allDiamonds, LevelOrder[46]);
  MapState.labelX = MapState.labelY = 0;
  Frame();
  EXPECT_EQ(MapState.labelY, MapPositions[46].y + 6);
}

}  // namespace
