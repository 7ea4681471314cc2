// The rim triangles of a dirt tile: exact masks for the four sides, where the pixels come
// from, and clipping at the 240 x 240 playfield square.
#include <climits>

#include "kit/draw_fixture.h"

using Rows = std::vector<std::string>;

namespace {
// Each mask is the 24 x 24 triangle one side draws. Row r of the left mask has min(r, 23 - r) + 1
// pixels, 12 on the middle rows 11 and 12.
const Rows kLeftMask = {
    "#.......................",
    "##......................",
    "###.....................",
    "####....................",
    "#####...................",
    "######..................",
    "#######.................",
    "########................",
    "#########...............",
    "##########..............",
    "###########.............",
    "############............",
    "############............",
    "###########.............",
    "##########..............",
    "#########...............",
    "########................",
    "#######.................",
    "######..................",
    "#####...................",
    "####....................",
    "###.....................",
    "##......................",
    "#.......................",
};

// The left mask mirrored: the same counts, taken from column 23.
const Rows kRightMask = {
    ".......................#",
    "......................##",
    ".....................###",
    "....................####",
    "...................#####",
    "..................######",
    ".................#######",
    "................########",
    "...............#########",
    "..............##########",
    ".............###########",
    "............############",
    "............############",
    ".............###########",
    "..............##########",
    "...............#########",
    "................########",
    ".................#######",
    "..................######",
    "...................#####",
    "....................####",
    ".....................###",
    "......................##",
    ".......................#",
};

// Row r fills columns r + 1 to 22 - r, from 22 pixels on row 0 down to 2 on row 10. On those rows
// the left and right masks take columns 0 to r and 23 - r to 23, so the four masks never overlap
// and together cover every pixel of the tile.
const Rows kTopMask = {
    ".######################.",
    "..####################..",
    "...##################...",
    "....################....",
    ".....##############.....",
    "......############......",
    ".......##########.......",
    "........########........",
    ".........######.........",
    "..........####..........",
    "...........##...........",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
};

// The top mask turned upside down, on rows 13 to 23.
const Rows kBottomMask = {
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "........................",
    "...........##...........",
    "..........####..........",
    ".........######.........",
    "........########........",
    ".......##########.......",
    "......############......",
    ".....##############.....",
    "....################....",
    "...##################...",
    "..####################..",
    ".######################.",
};

// The value kInk shows as '#'.
constexpr Pixel kTileColour = 0x1234;

// Value of the texture pixel (x, y): distinct for every pixel of a 120 x 120 texture.
Pixel TexturePixel(int x, int y) { return static_cast<Pixel>(1 + x + 120 * y); }
}  // namespace

TEST_F(DrawTest, EachSideDrawsItsTriangle) {
  // A tile of one colour, so only the drawn shape is compared.
  Surface* tile = Picture(Rows(24, std::string(24, '#')), kInk);
  // Indexing by side relies on TileLeft, TileRight, TileTop and TileBottom being 0 to 3 in this
  // order.
  const Rows* masks[] = {&kLeftMask, &kRightMask, &kTopMask, &kBottomMask};
  for (int side : {TileLeft, TileRight, TileTop, TileBottom}) {
    // A fresh black target for each side, so each mask is compared alone.
    UseTarget(24, 24);
    DrawTileEdge(0, 0, tile, side, Rect{0, 0, 24, 24});
    EXPECT_EQ(Art(target, kInk), *masks[side]) << "side " << side;
  }
}

TEST_F(DrawTest, UnknownSidesDrawNothing) {
  Surface* tile = Picture(Rows(24, std::string(24, '#')), kInk);
  UseTarget(24, 24);
  // 4 and -1 lie just past each end of the four sides.
  DrawTileEdge(0, 0, tile, 4, Rect{0, 0, 24, 24});
  DrawTileEdge(0, 0, tile, -1, Rect{0, 0, 24, 24});
  EXPECT_EQ(Art(target, kInk), Rows(24, std::string(24, '.')));
}

TEST_F(DrawTest, TileEdgeCopiesFromTheSourceRectangle) {
  // Made directly rather than from art, so each pixel can hold TexturePixel's value.
  Surface* texture = NewSurface(120, 120);
  pictures.push_back(texture);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 120; ++x) SurfaceRow(texture, y)[x] = TexturePixel(x, y);
  UseTarget(40, 40);
  // The source (48, 72)-(72, 96) is one 24 x 24 cell of the texture, drawn with its corner at (5,
  // 7).
  DrawTileEdge(5, 7, texture, TileBottom, Rect{48, 72, 72, 96});
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const int col = x - 5, row = y - 7;
      const bool inTile = col >= 0 && col < 24 && row >= 0 && row < 24;
      // Target (16, 20) is tile column 11, row 13, the tip of the bottom triangle, so it must hold
      // TexturePixel(59, 85). Pixels outside the mask keep the black 0, which no texture pixel
      // has.
      const Pixel expected = inTile && kBottomMask[row][col] == '#' ? TexturePixel(48 + col, 72 + row) : 0;
      ASSERT_EQ(At(target, x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(DrawTest, TileEdgeHonoursTheColourKey) {
  // Columns 0 to 11 are ink, 12 to 23 the key.
  Surface* tile = Picture(Rows(24, std::string(12, '#') + std::string(12, 'M')), {{'#', kTileColour}, {'M', kMagentaKey}});
  SetColorKey(tile, kMagentaKey);
  UseTarget(24, 24);
  // The top triangle spans columns 1 to 22, so its right half falls on keyed pixels and black
  // shows there.
  DrawTileEdge(0, 0, tile, TileTop, Rect{0, 0, 24, 24});
  // Only the left half of the top triangle is opaque.
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x)
      ASSERT_EQ(At(target, x, y), kTopMask[y][x] == '#' && x < 12 ? kTileColour : 0) << x << "," << y;
}

// A target larger than the playfield, with tiles across the square's edges: only the part
// inside (0, 0)-(240, 240) is drawn, whatever the position.
TEST_F(DrawTest, TileEdgeStaysInsideThePlayfieldSquare) {
  Surface* tile = Picture(Rows(24, std::string(24, '#')), kInk);
  struct Case {
    int x, y, side;
  };
  // Tiles straddle each edge of the square, lie wholly outside it, start exactly at 240, or sit at
  // INT_MIN and INT_MAX. For {230, 230, TileTop}, mask rows 0 to 10 fall on rows 230 to 240 and
  // row 0 on columns 231 to 252, so only rows up to 239 and columns up to 239 are drawn.
  const Case cases[] = {{228, 100, TileLeft}, {100, 228, TileBottom}, {-12, 5, TileRight}, {5, -6, TileLeft},
                        {230, 230, TileTop},  {-20, -20, TileBottom}, {INT_MAX, 0, TileLeft},
                        {INT_MIN, INT_MIN, TileRight}, {240, 0, TileLeft}, {0, 240, TileTop}};
  const Rows* masks[] = {&kLeftMask, &kRightMask, &kTopMask, &kBottomMask};
  for (const Case& c : cases) {
    // 260 x 260, larger than the square, so a pixel drawn past 239 would show.
    UseTarget(260, 260);
    DrawTileEdge(c.x, c.y, tile, c.side, Rect{0, 0, 24, 24});
    for (int y = 0; y < 260; ++y) {
      for (int x = 0; x < 260; ++x) {
        // Differences in 64 bits, since x - c.x overflows int for the INT_MIN and INT_MAX cases.
        const int64_t col = int64_t{x} - c.x, row = int64_t{y} - c.y;
        const bool drawn = x < 240 && y < 240 && col >= 0 && col < 24 && row >= 0 && row < 24 &&
                           (*masks[c.side])[row][col] == '#';
        ASSERT_EQ(At(target, x, y), drawn ? kTileColour : 0)
            << "tile at " << c.x << "," << c.y << " pixel " << x << "," << y;
      }
    }
  }
}

TEST_F(DrawTest, TileEdgeIsCutByAShortSourceRectangleAndTheClip) {
  Surface* tile = Picture(Rows(24, std::string(24, '#')), kInk);
  UseTarget(24, 24);
  // A source only five columns wide cuts the left triangle to columns 0 to 4.
  DrawTileEdge(0, 0, tile, TileLeft, Rect{0, 0, 5, 24});   // a tile cut to five columns
  // Drawn with the full source and no clip; it does not overlap the left triangle.
  DrawTileEdge(0, 0, tile, TileRight, Rect{0, 0, 24, 24});
  // Set before the bottom triangle only, cutting it at row 20; the draws already made stay as they
  // are.
  SetClip(Rect{0, 0, 24, 20});
  DrawTileEdge(0, 0, tile, TileBottom, Rect{0, 0, 24, 24});
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const bool drawn = (kLeftMask[y][x] == '#' && x < 5) || kRightMask[y][x] == '#' ||
                         (kBottomMask[y][x] == '#' && y < 20);
      ASSERT_EQ(At(target, x, y), drawn ? kTileColour : 0) << x << "," << y;
    }
  }
}

TEST_F(DrawTest, TileEdgeNeverReadsOutsideItsPicture) {
  Surface* small = Picture({"##", "##"}, kInk);
  UseTarget(24, 24);
  // The source rectangle lies mostly outside the 2 x 2 picture: only its pixels are drawn.
  DrawTileEdge(0, 0, small, TileLeft, Rect{-1, -1, 23, 23});
  // Target (c, r) reads picture (c - 1, r - 1), so only target columns and rows 1 and 2 have a
  // source pixel. Of those, the left mask holds (1, 1), (1, 2) and (2, 2) but not (2, 1).
  EXPECT_EQ(Art(target, kInk)[0], "........................");
  EXPECT_EQ(Art(target, kInk)[1], ".#......................");
  EXPECT_EQ(Art(target, kInk)[2], ".##.....................");
  EXPECT_EQ(Art(target, kInk)[3], "........................");
}
