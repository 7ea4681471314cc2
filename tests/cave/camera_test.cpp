// The playfield camera follows the hero two cells at a time, one pixel per 8 ms.
#include <gtest/gtest.h>

#include <string>

#include "cave_fixture.h"
#include "screens/input.h"
#include "view/camera.h"

namespace {

class CameraTest : public CaveTest {
 protected:
  // A square cave of dirt inside steel with the hero at (hx, hy).
  void Square(int size, int hx, int hy) {
    grid_ = "\n";
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        bool border = x == 0 || y == 0 || x == size - 1 || y == size - 1;
        grid_ += x == hx && y == hy ? '"' : border ? '*' : '!';
      }
      if (y < size - 1) grid_ += '\n';
    }
    Play(grid_.c_str());
  }
  void Walk(int d) {
    QueueMove(d);
    Tick();
  }
  std::string grid_;
};

TEST_F(CameraTest, ScrollsTwoCellsWhenTheHeroEntersTheThirdColumnOfTheView) {
  Square(30, 15, 15);
  ASSERT_EQ(Camera.camX, 15 * 24 - 120);  // columns 10 to 19 visible
  Camera.camY = 240;                      // rows 10 to 19: the hero is not near a row edge
  Walk(DirLeft);
  Walk(DirLeft);
  EXPECT_EQ(Camera.scrollState, NotScrolling) << "column 13 is the fourth of the view";
  Walk(DirLeft);
  EXPECT_EQ(Camera.scrollState, ScrollingLeft);
  EXPECT_EQ(Camera.targetX, 240 - 48);
  Advance(200);  // 25 pixels
  ScrollStep();
  EXPECT_EQ(Camera.camX, 215);
  Advance(200);
  ScrollStep();
  EXPECT_EQ(Camera.camX, 192);
  EXPECT_EQ(Camera.scrollState, NotScrolling);
}

TEST_F(CameraTest, OneAxisAtATimeAndOnlyWhenIdle) {
  Square(30, 15, 15);
  Camera.camX = 240;
  Camera.camY = 240;
  World.heroX = 12;
  World.heroY = 12;  // in the third column and the third row at once
  ScrollTrigger(World);
  EXPECT_EQ(Camera.scrollState, ScrollingLeft);
  World.heroX = 18;
  ScrollTrigger(World);
  EXPECT_EQ(Camera.scrollState, ScrollingLeft) << "a running scroll is not replaced";
}

TEST_F(CameraTest, ScrollRightStopsAtTheLargestCameraPosition) {
  Square(30, 15, 15);
  Camera.camX = Camera.maxCamX - 24;
  World.heroX = 27;
  ScrollTrigger(World);
  EXPECT_EQ(Camera.scrollState, ScrollingRight);
  EXPECT_EQ(Camera.targetX, Camera.maxCamX);
}

TEST_F(CameraTest, SmallCaveNeverScrolls) {
  Square(10, 1, 1);
  for (int i = 0; i < 8; ++i) Walk(DirRight);
  for (int i = 0; i < 8; ++i) Walk(DirDown);
  EXPECT_EQ(World.heroX, 8);
  EXPECT_EQ(World.heroY, 8);
  EXPECT_EQ(Camera.scrollState, NotScrolling);
  EXPECT_EQ(Camera.camX, 0);
  EXPECT_EQ(Camera.camY, 0);
}

}  // namespace
