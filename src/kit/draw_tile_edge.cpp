// The rim of a dirt cell: one triangle of a 24 x 24 tile, its base on one side of the tile and
// its apex at the centre, drawn only inside the 240 x 240 playfield square.
#include <algorithm>
#include <cstdint>

#include "kit/kit.h"
#include "kit/target.h"

namespace {
constexpr int kTile = 24;
constexpr int kPlayfield = 240;

// Columns [first, last) of tile row `row` that belong to the triangle on `side`.
// Left and right: widths 1, 2, ..., 12, 12, ..., 2, 1 over rows 0-23.
// Top: rows 0-10, columns r + 1 to 22 - r. Bottom: the same mirrored onto rows 23 down to 13.
void TriangleRow(int side, int row, int& first, int& last) {
  first = last = 0;
  const int width = row < kTile / 2 ? row + 1 : kTile - row;
  switch (side) {
    case TileLeft:
      last = width;
      break;
    case TileRight:
      first = kTile - width;
      last = kTile;
      break;
    case TileTop:
      if (row <= 10) first = row + 1, last = 23 - row;
      break;
    case TileBottom:
      if (row >= 13) first = 24 - row, last = row;
      break;
    default:
      break;
  }
}
}  // namespace

void DrawTileEdge(int x, int y, const Surface* surface, int side, const Rect& source) {
  Surface* target = Drawing.target;
  if (!target || !surface || !surface->pixels) return;
  const Rect& clip = Drawing.clip;
  const int64_t clipLeft = std::max(clip.left, 0), clipTop = std::max(clip.top, 0);
  const int64_t clipRight = std::min(clip.right, kPlayfield), clipBottom = std::min(clip.bottom, kPlayfield);
  // A source rectangle cut short (a tile at the playfield's edge) draws only what it covers.
  const int64_t tileWidth = std::min<int64_t>(kTile, int64_t{source.right} - source.left);
  const int64_t tileHeight = std::min<int64_t>(kTile, int64_t{source.bottom} - source.top);
  const int alpha = Drawing.alpha;

  for (int row = 0; row < tileHeight; ++row) {
    const int64_t destY = int64_t{y} + row;
    const int64_t srcY = int64_t{source.top} + row;
    if (destY < clipTop || destY >= clipBottom || srcY < 0 || srcY >= surface->height) continue;
    int first, last;
    TriangleRow(side, row, first, last);
    last = static_cast<int>(std::min<int64_t>(last, tileWidth));
    const Pixel* from = SurfaceRow(surface, static_cast<int>(srcY));
    Pixel* to = SurfaceRow(target, static_cast<int>(destY));
    for (int col = first; col < last; ++col) {
      const int64_t destX = int64_t{x} + col;
      const int64_t srcX = int64_t{source.left} + col;
      if (destX < clipLeft || destX >= clipRight || srcX < 0 || srcX >= surface->width) continue;
      PlotSurfacePixel(to + destX, from[srcX], *surface, alpha);
    }
  }
}
