// The turning cave: the snapshot taken when the lever is pulled, and its spin on black.
#include <gtest/gtest.h>

#include "cave/cave.h"
#include "screens/game_world.h"
#include "cave/rotation.h"
#include "playfield_fixture.h"
#include "screens/cave_frames.h"
#include "screens/screen.h"
#include "screens/screen_looks.h"
#include "view/playfield.h"

namespace {

constexpr Pixel kPlain = 0x1111, kMarker = 0x2222;

class TurnViewTest : public PictureTest {
 protected:
  // A snapshot with its top-right quarter marked.
  void MarkSnapshot() {
    SelectTarget(EffectSurface);
    FillSurface(kPlain);
    FillBox(Rect{120, 0, 240, 120}, kMarker);
    SelectTarget(target_);
  }
};

TEST_F(TurnViewTest, LeverPullCopiesTheLastFrameIntoTheSnapshot) {
  Lay("  %$  \n !!!! ");
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  FillBox(Rect{0, 240, 240, 320}, 0x5555);  // the bar area stays out of the snapshot
  StartTurn(World, 1);
  ApplyCaveEvents(TakeCaveEvents(World));
  EXPECT_EQ(World.turnAngle, 1);
  EXPECT_EQ(CurrentTarget(), target_);
  for (int y = 0; y < 240; y += 7) {
    for (int x = 0; x < 240; x += 5) ASSERT_EQ(SurfaceRow(EffectSurface, y)[x], At(x, y)) << x << "," << y;
  }
  EXPECT_EQ(SurfaceRow(EffectSurface, 239)[239], At(239, 239));
}

// A left pull turns the cave counter-clockwise, and the picture spins the same way: the top-right
// corner heads for the top-left. A right pull sends it towards the bottom-right.
TEST_F(TurnViewTest, SnapshotSpinsTheWayTheCaveTurns) {
  Lay("   \n   ");
  MarkSnapshot();
  World.turnAngle = 89;
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(At(60, 60), kMarker);
  EXPECT_EQ(At(180, 60), kPlain);
  EXPECT_EQ(At(180, 180), kPlain);

  World.turnAngle = -89;
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(At(180, 180), kMarker);
  EXPECT_EQ(At(180, 60), kPlain);
  EXPECT_EQ(At(60, 60), kPlain);
}

TEST_F(TurnViewTest, WholeTargetIsBlackAroundTheSpinningPicture) {
  Lay("   \n   ");
  MarkSnapshot();
  World.turnAngle = 45;
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  EXPECT_EQ(At(120, 120), kPlain);
  EXPECT_EQ(At(0, 0), 0);  // a corner the turned square leaves open
  EXPECT_EQ(At(239, 319), 0);
  EXPECT_EQ(At(5, 300), 0);
}

}  // namespace
