// The view after real ticks: what a tick moved slides into place over the next 200 ms, and the
// cave start points the element pictures at the cave's tile set and hero.
#include <gtest/gtest.h>

#include <string>

#include "cave/cave.h"
#include "screens/game_world.h"
#include "data/level_table.h"
#include "kit/backend.h"
#include "kit/ticks.h"
#include "playfield_fixture.h"
#include "screens/cave_frames.h"
#include "screens/screen.h"
#include "screens/screen_looks.h"
#include "view/camera.h"
#include "view/element_images.h"
#include "view/playfield.h"
#include "view/sub_ticks.h"

namespace {

class TickViewTest : public PictureTest {
 protected:
  void TearDown() override {
    CurrentLevel = nullptr;
    PictureTest::TearDown();
  }
  // Starts a cave from level-text rows (CR LF added) with the given tile set.
  void Start(const std::string& rows, int width, int height, int tileSet) {
    text_ = rows;
    LevelInfo& level = LevelTable[0];
    level = LevelInfo{};
    level.width = width;
    level.height = height;
    level.map = text_.c_str();
    level.name = "view";
    level.hint = "";
    level.timeLimit = 100;
    level.diamondsNeeded = 5;
    level.tileSet = tileSet;
    LevelRowCount = 100;  // the cave start wants the level index inside the table
    LevelOrder[25] = 0;
    Game.levelToStart = 25;
    BeginCave(true);
  }
  // One frame of ms on the clock, as the cave screens drive it: a tick when 200 ms passed, else
  // the sub-ticks move on; true when a tick ran.
  bool Frame(int ms) {
    KitAdvanceClock(static_cast<uint32_t>(ms));
    UpdateTicks();
    if (TicksOf(200) == 0) {
      AdvanceSubTicks();
      return false;
    }
    ApplyCaveEvents(CaveTick(World, TakeTickInput()));
    RestartSubTicks();
    return true;
  }
  std::string text_;
};

TEST_F(TickViewTest, FallenBoulderSlidesIntoItsCellOverOneTick) {
  Start(
      "*****\r\n"
      "*%  *\r\n"
      "*  \"*\r\n"
      "*****\r\n",
      5, 4, 0);
  ASSERT_TRUE(Frame(200));
  ASSERT_EQ(World.cells[CellIndex(World, 1, 2)], Boulder);
  ASSERT_EQ(World.motion[CellIndex(World, 1, 2)], DirDown);
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(PictureAt(24, 24), ElementImage[Boulder]);  // 24 pixels above its cell
  EXPECT_EQ(PictureAt(24, 47), ElementImage[Boulder]);
  EXPECT_NE(PictureAt(24, 48), ElementImage[Boulder]);

  ASSERT_FALSE(Frame(100));
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_NE(PictureAt(24, 35), ElementImage[Boulder]);
  EXPECT_EQ(PictureAt(24, 36), ElementImage[Boulder]);
  EXPECT_EQ(PictureAt(24, 59), ElementImage[Boulder]);

  ASSERT_TRUE(Frame(100));  // landed on the wall: still now
  ASSERT_EQ(World.motion[CellIndex(World, 1, 2)], 0);
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(PictureAt(24, 48), ElementImage[Boulder]);
  EXPECT_NE(PictureAt(24, 47), ElementImage[Boulder]);
}

TEST_F(TickViewTest, CaveStartPicksTheTileSetAndTheHero) {
  Game.hero = 1;
  Start(
      "*****\r\n"
      "*% \"*\r\n"
      "*****\r\n",
      5, 3, 2);
  const int b = 10 + 2 * 28;
  EXPECT_EQ(ElementImage[Empty], b);
  EXPECT_EQ(ElementImage[Dirt], b + 1);
  EXPECT_EQ(ElementImage[Boulder], b + 4);
  EXPECT_EQ(ElementImage[FallingBlock], b + 3);
  EXPECT_EQ(ElementImage[Wall], b + 5);
  EXPECT_EQ(ElementImage[ExitClosed], b + 5);
  EXPECT_EQ(ElementImage[SteelWall1], b + 6);
  EXPECT_EQ(ElementImage[SteelWall6], b + 11);
  EXPECT_EQ(ElementImage[RightCreature], b + 12);
  EXPECT_EQ(ElementImage[LeftCreature], b + 16);
  EXPECT_EQ(ElementImage[Hero], 388);
  EXPECT_EQ(ElementImage[Diamond], 344);  // fixed entries stay

  // A tile set of 5 means the hero's own.
  Game.hero = 0;
  Start(
      "*****\r\n"
      "*% \"*\r\n"
      "*****\r\n",
      5, 3, 5);
  EXPECT_EQ(ElementImage[Boulder], 10 + 4);
  EXPECT_EQ(ElementImage[Hero], 216);
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(PictureAt(24, 24), 10 + 4);
}

TEST(ElementImagesTest, TileSetsOutsideTheArtFallBackToTheFirst) {
  EXPECT_EQ(TileSetBase(4), 122);
  EXPECT_EQ(TileSetBase(5), 10);
  EXPECT_EQ(TileSetBase(-1), 10);
  SetElementTileSet(77, 9);
  EXPECT_EQ(ElementImage[Empty], 10);
  EXPECT_EQ(ElementImage[Hero], 216);
  SetElementTileSet(0, 0);
}

}  // namespace
