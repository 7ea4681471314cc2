// The status bar: digits at their places in both orientations, the ':' form of the diamond
// count, the selection icons, and the cache that redraws only what changed.
#include <gtest/gtest.h>

#include "screens/game_world.h"
#include "data/level_table.h"
#include "playfield_fixture.h"
#include "screens/screen.h"
#include "screens/screen_looks.h"
#include "view/status_bar.h"

namespace {

class StatusBarTest : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    level_ = LevelInfo{};
    level_.diamondsTotal = 12;
    CurrentLevel = &level_;
    Game.levelToStart = Game.level = 30;
    World.diamondsNeeded = 4;
  }
  void TearDown() override {
    CurrentLevel = nullptr;
    PictureTest::TearDown();
  }
  // The bar origin's absolute position of a point given relative to the bar.
  int BarX(int x) const { return Landscape ? 240 + x : x; }
  int BarY(int y) const { return Landscape ? y : 240 + y; }
  Pixel BarAt(int x, int y) const { return At(BarX(x), BarY(y)); }
  // Whether the bar at (x, y), relative to the bar, shows the bar picture itself.
  bool ShowsBar(int x, int y) const { return BarAt(x, y) == BarColour(x, y); }
  // Each character's first column shows its glyph, 6 pixels apart, after 4 pixels of margin.
  void ExpectSmall(int x, int y, const char* text) const {
    for (int i = 0; text[i]; ++i) {
      EXPECT_EQ(At(x + 4 + 6 * i, y), SmallGlyphColour(text[i] - '0')) << "'" << text << "' char " << i;
    }
  }
  void Draw(bool full) {
    FullRedraw = full ? 1 : 0;
    DrawStatusBar(World, Game, StatusBarLookOf(CurrentScreen));
  }

  LevelInfo level_;
};

TEST_F(StatusBarTest, LargeDigitsInPortraitAtTheirScreenPositions) {
  World.bombs = 12;
  Draw(true);
  EXPECT_EQ(At(43, 256), LargeGlyphColour(1));
  EXPECT_EQ(At(50, 267), LargeGlyphColour(1));
  EXPECT_EQ(At(51, 256), LargeGlyphColour(2));
  EXPECT_EQ(At(62, 267), LargeGlyphColour(2));
  EXPECT_EQ(At(63, 256), BarColour(63, 16));
  EXPECT_EQ(At(42, 256), BarColour(42, 16));
  // The keys, in the right column.
  World.keys[2] = 7;
  Draw(true);
  EXPECT_EQ(At(199, 240 + 52), LargeGlyphColour(7));
}

TEST_F(StatusBarTest, SmallDigitsForTheCounters) {
  Game.score = 1305;
  Game.lives = 4;
  World.timeLeft = 87;
  Draw(true);
  ExpectSmall(95, 240 + 49, "1305");
  ExpectSmall(142, 240 + 49, "4");
  ExpectSmall(142, 240 + 66, "87");
  ExpectSmall(95, 240 + 66, "4");
  // The last glyph's seventh column shows; beyond it the bar.
  EXPECT_EQ(At(95 + 4 + 18 + 6, 289), SmallGlyphColour(5));
  EXPECT_EQ(At(95 + 4 + 18 + 7, 289), BarColour(95 + 4 + 18 + 7, 49));
}

TEST_F(StatusBarTest, LandscapeUsesSmallDigitsBesideThePlayfield) {
  UseOrientation(true);
  Game.score = 250;
  World.bombs = 12;
  World.keys[0] = 3;
  Draw(true);
  ExpectSmall(240 + 26, 70, "250");
  ExpectSmall(240 + 22, 154, "12");
  ExpectSmall(240 + 57, 154, "3");
  EXPECT_EQ(At(240, 0), BarColour(0, 0));
  EXPECT_EQ(At(319, 239), BarColour(79, 239));
}

// Once no diamond is needed the bar counts the ones still in the cave, after a ':'.
TEST_F(StatusBarTest, DiamondCountTurnsIntoTheRemainingOnes) {
  struct Case {
    int needed, collected;
    const char* shown;
  };
  const Case cases[] = {{1, 8, "1"}, {0, 9, ":3"}, {0, 11, ":1"}, {0, 12, ":0"}, {0, 14, ":0"}};
  Draw(true);
  for (const Case& c : cases) {
    World.diamondsNeeded = c.needed;
    World.diamondsCollected = c.collected;
    Draw(false);
    ExpectSmall(95, 240 + 66, c.shown);
  }
}

// "1" still needed and then ":1" left in the cave are different texts of the same number.
TEST_F(StatusBarTest, SameNumberWithTheColonIsRedrawn) {
  World.diamondsNeeded = 1;
  World.diamondsCollected = 10;
  Draw(true);
  World.diamondsNeeded = 0;
  World.diamondsCollected = 11;
  Draw(false);
  EXPECT_EQ(At(99, 306), SmallGlyphColour(10));
  EXPECT_EQ(At(105, 306), SmallGlyphColour(1));
}

TEST_F(StatusBarTest, NegativeValuesShowAsZero) {
  World.timeLeft = -5;
  World.bombs = -2;
  Draw(true);
  EXPECT_EQ(At(146, 306), SmallGlyphColour(0));
  EXPECT_EQ(At(153, 306), BarColour(153, 66));  // past the glyph's seventh column
  EXPECT_EQ(At(43, 256), LargeGlyphColour(0));
}

// The first world keeps its own score and lives, except on the world map.
TEST_F(StatusBarTest, FirstWorldCountersExceptOnTheMap) {
  Game.levelToStart = Game.level = 5;
  Game.score = 700;
  Game.lives = 3;
  World.score = 20;
  World.lives = 5;
  Draw(true);
  EXPECT_EQ(At(99, 289), SmallGlyphColour(2));
  EXPECT_EQ(At(146, 289), SmallGlyphColour(5));
  CurrentScreen = WorldMap;
  Draw(false);
  EXPECT_EQ(At(99, 289), SmallGlyphColour(7));
  EXPECT_EQ(At(146, 289), SmallGlyphColour(3));
}

// On the map the bar tells what the cave under the hero asks for, not what the last cave left:
// its time and its diamonds, and nothing carried yet. The score and lives stay the game's.
TEST_F(StatusBarTest, TheMapShowsTheOpeningNumbersOfTheCaveUnderTheHero) {
  BuildLevelOrder(0);
  const int savedRowCount = LevelRowCount;
  LevelRowCount = kMaxLevelRows;
  const LevelInfo savedRows[2] = {LevelTable[LevelOrder[30]], LevelTable[LevelOrder[31]]};
  LevelTable[LevelOrder[30]].timeLimit = 87;
  LevelTable[LevelOrder[30]].diamondsNeeded = 6;
  LevelTable[LevelOrder[31]].timeLimit = 45;
  LevelTable[LevelOrder[31]].diamondsNeeded = 12;
  Game.score = 1305;
  World.timeLeft = 3;  // what the last cave left
  World.diamondsNeeded = 0;
  World.diamondsCollected = 9;
  World.bombs = 4;
  World.keys[2] = 7;
  CurrentScreen = WorldMap;
  Draw(true);
  ExpectSmall(95, 240 + 49, "1305");
  ExpectSmall(142, 240 + 66, "87");
  ExpectSmall(95, 240 + 66, "6");
  EXPECT_EQ(At(43, 256), LargeGlyphColour(0));
  EXPECT_EQ(At(199, 240 + 52), LargeGlyphColour(0));
  Game.level = 31;  // the hero walked on
  Draw(false);
  ExpectSmall(142, 240 + 66, "45");
  ExpectSmall(95, 240 + 66, "12");
  CurrentScreen = CavePlay;  // in the cave, the cave's own numbers again
  Draw(true);
  ExpectSmall(142, 240 + 66, "3");
  ExpectSmall(95, 240 + 66, ":3");
  LevelTable[LevelOrder[30]] = savedRows[0];
  LevelTable[LevelOrder[31]] = savedRows[1];
  LevelRowCount = savedRowCount;
}

TEST_F(StatusBarTest, NumbersOnlyOnTheGameScreens) {
  Game.score = 123;
  World.bombs = 4;
  for (int screen : {TitleMenu, SettingsScreen, GameMenu, HelpScreen}) {
    CurrentScreen = screen;
    FillSurface(kUntouched);
    Draw(false);
    EXPECT_TRUE(ShowsBar(99, 49)) << "screen " << screen;
    EXPECT_TRUE(ShowsBar(43, 16)) << "screen " << screen;
  }
  for (int screen : {WorldMap, HintsScreen, CavePlay, HeroLost, CaveWon, GameOverScreen, ExploreScreen}) {
    CurrentScreen = screen;
    FillSurface(kUntouched);
    Draw(true);
    EXPECT_EQ(At(99, 289), SmallGlyphColour(1)) << "screen " << screen;
  }
}

// Between full redraws only what changed is drawn again, over the bar picture restored under it.
TEST_F(StatusBarTest, OnlyChangedNumbersAreRedrawn) {
  Game.score = 40;
  Game.lives = 3;
  World.bombs = 5;
  Draw(true);
  const Pixel scribble = 0x0F0F;
  FillBox(Rect{99, 289, 141, 296}, scribble);  // over the score
  FillBox(Rect{146, 289, 188, 296}, scribble);  // over the lives
  Game.lives = 10;
  Draw(false);
  EXPECT_EQ(At(99, 289), scribble);  // unchanged score: left alone
  EXPECT_EQ(At(146, 289), SmallGlyphColour(1));
  EXPECT_EQ(At(152, 289), SmallGlyphColour(0));
  EXPECT_EQ(At(160, 289), BarColour(160, 49));  // the restored rest of its box

  // A shorter number leaves no trace of the longer one.
  Game.lives = 2;
  Draw(false);
  EXPECT_EQ(At(146, 289), SmallGlyphColour(2));
  EXPECT_EQ(At(153, 289), BarColour(153, 49));

  // Full redraws: asked for, during a turn, and on any screen but the playing one.
  FillBox(Rect{99, 289, 141, 296}, scribble);
  Draw(true);
  EXPECT_EQ(At(99, 289), SmallGlyphColour(4));
  FillBox(Rect{99, 289, 141, 296}, scribble);
  World.turnAngle = 30;
  Draw(false);
  EXPECT_EQ(At(99, 289), SmallGlyphColour(4));
  World.turnAngle = 0;
  FillBox(Rect{99, 289, 141, 296}, scribble);
  CurrentScreen = CaveWon;
  Draw(false);
  EXPECT_EQ(At(99, 289), SmallGlyphColour(4));
}

TEST_F(StatusBarTest, SelectedItemIsHighlighted) {
  World.selectedItem = 2;
  Draw(true);
  EXPECT_EQ(PictureAt(15, 240 + 25), 5);
  EXPECT_EQ(PictureAt(15 + 26, 240 + 25 + 25), 5);
  EXPECT_TRUE(ShowsBar(14, 4));
  EXPECT_TRUE(ShowsBar(14, 69));

  // A new selection restores the others; the selected one is drawn last, over the overlap.
  World.selectedItem = 1;
  Draw(false);
  EXPECT_EQ(PictureAt(14, 240 + 4), 4);
  EXPECT_EQ(PictureAt(20, 240 + 28), 4);  // where the bomb and hammer slots overlap
  EXPECT_TRUE(ShowsBar(20, 40));
  EXPECT_TRUE(ShowsBar(41, 50));

  World.selectedItem = 0;
  Draw(false);
  EXPECT_TRUE(ShowsBar(14, 4));
  EXPECT_TRUE(ShowsBar(20, 28));

  UseOrientation(true);
  World.selectedItem = 3;
  Draw(true);
  EXPECT_EQ(PictureAt(240, 184), 6);
  EXPECT_EQ(PictureAt(266, 209), 6);
}

// An unchanged selection is not drawn again between full redraws.
TEST_F(StatusBarTest, UnchangedSelectionIsLeftAlone) {
  World.selectedItem = 3;
  Draw(true);
  FillBox(Rect{14, 284, 41, 310}, 0x0F0F);
  Draw(false);
  EXPECT_EQ(At(20, 290), 0x0F0F);
}

// A damaged save's selection draws no icon.
TEST_F(StatusBarTest, SelectionOutsideTheThreeItemsDrawsNoIcon) {
  World.selectedItem = 9;
  Draw(true);
  EXPECT_TRUE(ShowsBar(14, 4));
  EXPECT_TRUE(ShowsBar(15, 25));
  EXPECT_TRUE(ShowsBar(14, 44));
}

}  // namespace
