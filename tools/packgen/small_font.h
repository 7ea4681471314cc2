// The small font's glyphs (sheet 568), drawn by hand: legible at 5 x 7 where rendered
// typefaces are not.
#pragma once

#include "art.h"

namespace ui_art {

// True where the glyph of `code` (33 to 126) is inked at column x (0 to 4) and row y (0 to 7).
bool SmallGlyphInk(unsigned code, int x, int y);

// Draws the glyph into a 6 x 8 cell: a fill from the top to the bottom colour and a shadow one
// pixel down and right. Characters without a glyph leave the cell as it is.
void DrawSmallGlyph(Picture& cell, unsigned code, Rgb top, Rgb bottom, Rgb shadow);

}  // namespace ui_art
