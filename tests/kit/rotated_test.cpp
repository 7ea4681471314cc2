// Turned pictures: the sense of rotation, where the picture lands, key and safety.
#include <climits>
#include <cmath>
#include <limits>

#include "kit/draw_fixture.h"

using Rows = std::vector<std::string>;

namespace {
// Capitals here, with 'M' as the key; each letter is its own value, so every turned pixel can be
// traced back to its source.
const Legend kLetters = {{'.', 0}, {'A', 1}, {'B', 2}, {'C', 3}, {'D', 4},
                         {'E', 5}, {'F', 6}, {'G', 7}, {'H', 8}, {'M', kMagentaKey}};
// A quarter turn in radians, rounded to float; doubled, it serves as the half turn.
constexpr float kQuarter = 1.5707963f;
}  // namespace

class RotatedTest : public DrawTest {
 protected:
  // Replaces the fixture's 6 x 4 target with an 8 x 8 one, so the 4 x 2 picture fits after any
  // quarter turn. The picture is freed by the fixture at the end of the test.
  void SetUp() override {
    DrawTest::SetUp();
    UseTarget(8, 8);
    picture = Picture({"ABCD", "EFGH"}, kLetters);
  }
  Surface* picture = nullptr;
};

TEST_F(RotatedTest, NoTurnCentresThePictureOnThePoint) {
  // The picture's centre goes on (4, 4), so its top left lands at (4 - 4/2, 4 - 2/2) = (2, 3).
  DrawSurfaceRotated(4, 4, 0.0f, picture);
  EXPECT_EQ(Art(target, kLetters), (Rows{
                                       "........",
                                       "........",
                                       "........",
                                       "..ABCD..",
                                       "..EFGH..",
                                       "........",
                                       "........",
                                       "........",
                                   }));
}

// Counter-clockwise on screen: the right edge comes to the top, the top edge to the left.
TEST_F(RotatedTest, PositiveQuarterTurnIsCounterClockwise) {
  // Turned, the picture is 2 wide and 4 high, so its top left lands at (3, 2).
  DrawSurfaceRotated(4, 4, kQuarter, picture);
  EXPECT_EQ(Art(target, kLetters), (Rows{
                                       "........",
                                       "........",
                                       "...DH...",
                                       "...CG...",
                                       "...BF...",
                                       "...AE...",
                                       "........",
                                       "........",
                                   }));
}

TEST_F(RotatedTest, NegativeQuarterTurnIsClockwise) {
  // Clockwise, the left column becomes the top row read upwards as E A, and the bottom row E F G H
  // runs down the left side.
  DrawSurfaceRotated(4, 4, -kQuarter, picture);
  EXPECT_EQ(Art(target, kLetters), (Rows{
                                       "........",
                                       "........",
                                       "...EA...",
                                       "...FB...",
                                       "...GC...",
                                       "...HD...",
                                       "........",
                                       "........",
                                   }));
}

TEST_F(RotatedTest, HalfTurnIsUpsideDown) {
  DrawSurfaceRotated(4, 4, 2 * kQuarter, picture);
  // Only the two rows the picture covers are checked; rows and columns are both reversed.
  EXPECT_EQ(Art(target, kLetters)[3], "..HGFE..");
  EXPECT_EQ(Art(target, kLetters)[4], "..DCBA..");
}

TEST_F(RotatedTest, TurnedPictureIsClippedAndKeyed) {
  Surface* keyed = Picture({"AM", "CD"}, kLetters);
  SetColorKey(keyed, kMagentaKey);
  DrawSurfaceRotated(0, 0, kQuarter, keyed);  // lands on (-1, -1)-(1, 1): only its lower right shows
  DrawSurfaceRotated(8, 8, 0.0f, keyed);      // only its upper left shows
  DrawSurfaceRotated(4, 1, kQuarter, keyed);  // the keyed pixel turns to the upper left
  // The three draws share the target. (0, 0) holds the 'C' turned into its lower right, and (7, 7)
  // the 'A'. Row 1 and the 'D' above it come from the draw at (4, 1), whose keyed 'M' would have
  // landed at (3, 0).
  EXPECT_EQ(Art(target, kLetters), (Rows{
                                       "C...D...",
                                       "...AC...",
                                       "........",
                                       "........",
                                       "........",
                                       "........",
                                       "........",
                                       ".......A",
                                   }));
}

TEST_F(RotatedTest, AnyPositionOrAngleStaysInBounds) {
  // Huge, negative, NaN and infinite angles, each drawn at points where adding half the picture
  // overflows int. The draw must neither crash nor touch the target.
  const float angles[] = {0.3f, -7.0f, 1e30f, std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()};
  for (float angle : angles) {
    DrawSurfaceRotated(INT_MAX, INT_MAX, angle, picture);
    DrawSurfaceRotated(INT_MIN, INT_MIN, angle, picture);
    DrawSurfaceRotated(INT_MIN, INT_MAX, angle, picture);
  }
  EXPECT_EQ(Art(target, kLetters), Rows(8, "........"));
}

// The playfield turn draws a 240 x 240 snapshot at (120, 120): unturned it is an exact copy,
// a quarter turn moves the top right corner pixel to the top left.
TEST_F(DrawTest, PlayfieldSnapshotTurnsInPlace) {
  // 240 x 240, so a turn about the centre covers every target pixel.
  UseTarget(240, 240);
  Surface* snapshot = NewSurface(240, 240);
  pictures.push_back(snapshot);
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 240; ++x) SurfaceRow(snapshot, y)[x] = static_cast<Pixel>(1 + x + 240 * y);
  DrawSurfaceRotated(120, 120, 0.0f, snapshot);
  // ASSERT stops at the first wrong pixel instead of reporting thousands.
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 240; ++x) ASSERT_EQ(At(target, x, y), At(snapshot, x, y)) << x << "," << y;

  // Drawn over the unturned copy, so every pixel must be replaced. Target (0, 0) must hold
  // snapshot (239, 0), the top right corner.
  DrawSurfaceRotated(120, 120, kQuarter, snapshot);
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 240; ++x) ASSERT_EQ(At(target, x, y), At(snapshot, 239 - y, x)) << x << "," << y;
}
