// The glyph sheets 565 to 568 and the digit strips 563 and 564, and the game's own text layout
// for captions baked into other pictures.
#pragma once

#include <string>

#include "art.h"

namespace ui_art {

enum class GameFont { Font0, Font1, Font2, Small };

// Cell size of a font's sheet: 12 x 12, 12 x 12, 24 x 24, 6 x 8.
int CellWidth(GameFont font);
int CellHeight(GameFont font);
// Draws what the sheet holds in the cell of `code` (32 to 127) with the cell's top-left at (x, y),
// cut to the cell.
void DrawFontCell(Picture& picture, GameFont font, unsigned code, int x, int y);
// Lays a text out as the game's DrawText does (fixed advance 7, or 9 in font 2, wide letters
// d m w O M wider) and draws it from the sheet cells; returns its width.
int DrawGameText(Picture& picture, GameFont font, const std::string& text, int x, int y);
int GameTextWidth(GameFont font, const std::string& text);
// The same, centred on cx.
void DrawGameTextCentred(Picture& picture, GameFont font, const std::string& text, int cx, int y);

// Images 563 to 568.
bool DrawFontPicture(int image, Picture& out);

}  // namespace ui_art
