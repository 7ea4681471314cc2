// Taps on the status bar: what the bar reports hit, and the playing screen acting on it: the
// three buttons, selecting an item, and deselecting by tapping anywhere else (an icon whose count
// is 0 included).
#include <gtest/gtest.h>

#include <cstring>

#include "cave/cave.h"
#include "screens/game_world.h"
#include "cave/hero.h"
#include "cave/level_rules.h"
#include "playfield_fixture.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "screens/screen_looks.h"
#include "view/element_images.h"
#include "view/playfield.h"
#include "view/status_bar.h"
#include "view/sub_ticks.h"
#include "view/view_state.h"

namespace {

class StatusTapTest : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    Lay(
        "*******\n"
        "*     *\n"
        "*     *\n"
        "*     *\n"
        "*******");
    SetCell(3, 2, Hero);
    Game.levelToStart = Game.level = 30;
    World.bombs = 2;
    World.hammers = 1;
    World.boots = 0;
    World.selectedItem = 2;
    ReturnScreen = TitleMenu;
  }
};

// The bar only reports what lies under the touch, whatever is held: the boot's icon with no boots
// included.
TEST_F(StatusTapTest, HitReportsThePartUnderTheTouch) {
  struct Case {
    bool landscape;
    int x, y;
    StatusBarHit hit;
  };
  const Case cases[] = {
      {false, 216, 296, StatusBarHit::Menu},   {false, 239, 319, StatusBarHit::Menu},
      {false, 216, 240, StatusBarHit::Skull},  {false, 239, 263, StatusBarHit::Skull},
      {false, 216, 264, StatusBarHit::Hint},   {false, 239, 295, StatusBarHit::Hint},
      {false, 18, 247, StatusBarHit::Bomb},    {false, 39, 266, StatusBarHit::Bomb},
      {false, 18, 267, StatusBarHit::Hammer},  {false, 25, 295, StatusBarHit::Boot},
      {false, 39, 306, StatusBarHit::Boot},    {false, 40, 250, StatusBarHit::None},
      {false, 17, 250, StatusBarHit::None},    {false, 215, 245, StatusBarHit::None},
      {false, 100, 300, StatusBarHit::None},   {false, 215, 319, StatusBarHit::None},
      {true, 296, 216, StatusBarHit::Menu},    {true, 319, 239, StatusBarHit::Menu},
      {true, 240, 216, StatusBarHit::Skull},   {true, 263, 239, StatusBarHit::Skull},
      {true, 264, 216, StatusBarHit::Hint},    {true, 295, 239, StatusBarHit::Hint},
      {true, 240, 143, StatusBarHit::Bomb},    {true, 265, 186, StatusBarHit::Hammer},
      {true, 250, 200, StatusBarHit::Boot},    {true, 250, 164, StatusBarHit::None},
      {true, 266, 150, StatusBarHit::None},    {true, 300, 100, StatusBarHit::None},
      {true, 319, 215, StatusBarHit::None},
  };
  for (const Case& c : cases) {
    UseOrientation(c.landscape);
    EXPECT_EQ(StatusBarHitAt(c.x, c.y), c.hit) << (c.landscape ? "landscape " : "portrait ") << c.x << "," << c.y;
  }
  EXPECT_EQ(World.selectedItem, 2);
  EXPECT_EQ(RequestedScreen, CavePlay);
  EXPECT_EQ(World.cells[CellIndex(World, 3, 2)], Hero);
}

struct TapCase {
  bool landscape;
  int x, y;
  int selected;  // selectedItem afterwards
};

class ItemTapTest : public StatusTapTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ItemTapTest, TapSelectsAHeldItemOrDeselects) {
  const TapCase c = GetParam();
  if (c.landscape) UseOrientation(true);
  CavePlayTouch(c.x, c.y);
  EXPECT_EQ(World.selectedItem, c.selected);
  EXPECT_EQ(RequestedScreen, CavePlay);
  EXPECT_EQ(World.cells[CellIndex(World, 3, 2)], Hero);
}

INSTANTIATE_TEST_SUITE_P(
    Portrait, ItemTapTest,
    ::testing::Values(TapCase{false, 18, 247, 1},    // bomb icon, top-left corner
                      TapCase{false, 39, 266, 1},    // bomb icon, bottom-right corner
                      TapCase{false, 18, 267, 2},    // hammer icon
                      TapCase{false, 25, 295, 0},    // boot icon, no boots held
                      TapCase{false, 100, 300, 0},   // the bar's empty area
                      TapCase{false, 40, 250, 0},    // just right of the bomb icon
                      TapCase{false, 17, 250, 0},    // just left of it
                      TapCase{false, 215, 245, 0})); // just left of the skull
INSTANTIATE_TEST_SUITE_P(
    Landscape, ItemTapTest,
    ::testing::Values(TapCase{true, 240, 143, 1}, TapCase{true, 265, 186, 2}, TapCase{true, 250, 200, 0},
                      TapCase{true, 300, 100, 0}, TapCase{true, 250, 164, 0}));

TEST_F(StatusTapTest, BootIsSelectedOnceOneIsHeld) {
  World.boots = 1;
  CavePlayTouch(30, 300);
  EXPECT_EQ(World.selectedItem, 3);
}

TEST_F(StatusTapTest, MenuAndHintButtonsAskForTheirScreens) {
  struct Case {
    bool landscape;
    int x, y, screen;
  };
  const Case cases[] = {
      {false, 216, 296, GameMenu}, {false, 239, 319, GameMenu},   {false, 230, 280, HintsScreen},
      {true, 296, 216, GameMenu},  {true, 319, 239, GameMenu},    {true, 280, 230, HintsScreen},
  };
  for (const Case& c : cases) {
    UseOrientation(c.landscape);
    RequestedScreen = CavePlay;
    ReturnScreen = TitleMenu;
    CavePlayTouch(c.x, c.y);
    EXPECT_EQ(RequestedScreen, c.screen) << c.x << "," << c.y;
    EXPECT_EQ(ReturnScreen, CavePlay) << c.x << "," << c.y;
    EXPECT_EQ(World.selectedItem, 2) << "a button keeps the selection";
  }
}

// The skull asks first; the hero is given up only once the question is answered.
TEST_F(StatusTapTest, SkullAsksBeforeTheHeroIsGivenUp) {
  for (bool landscape : {false, true}) {
    UseOrientation(landscape);
    SetCell(3, 2, Hero);
    RequestedScreen = CavePlay;
    CavePlayTouch(landscape ? 250 : 230, landscape ? 230 : 250);
    EXPECT_EQ(World.cells[CellIndex(World, 3, 2)], Hero);
    EXPECT_EQ(RequestedScreen, GiveUpScreen);
    EXPECT_EQ(World.selectedItem, 2);
  }
}

// Through a door the hero arrives with only its pose telling its slide. Until the next tick the
// blast of a hero given up slides on in the hero's cell as the hero did; the one beside it rests
// in its cell.
TEST_F(StatusTapTest, GiveUpBlastInTheHerosCellSlidesAsTheHeroDid) {
  World.heroPose = DirRight;
  SubTicks.slide = 12;
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  GiveUpHero(World);
  EXPECT_EQ(World.cells[CellIndex(World, 2, 1)], Explosion);
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  const int blast = ElementImage[Explosion];
  EXPECT_EQ(PictureAt(3 * 24 - 12, 50), blast);
  EXPECT_EQ(PictureAt(3 * 24 + 23 - 12, 50), blast);
  EXPECT_EQ(PictureAt(3 * 24 + 23 - 11, 50), -1) << "the hero's own cell is left uncovered";
  EXPECT_EQ(PictureAt(4 * 24, 50), blast);
}

}  // namespace
