// Size and look of every placeholder picture, by image number.
#pragma once

enum class PictureGroup {
  Twin,        // 0-9, portrait and landscape versions
  TileSet,     // 10-149
  Sprite,      // 150-615
  Font,        // digit strips and glyph sheets
  Menu,        // large menu, map and header pictures
  Slider,      // 635-636
  Settings,    // 637-656
};

struct PictureSpec {
  int width;
  int height;
  PictureGroup group;
  int tileSet;  // 0-4 for tile set pictures, else -1
  int cellWidth;   // glyph cell size drawn as a grid, 0 when the picture has no cells
  int cellHeight;
};

// Image `image` (0-656); `landscape` picks the second version of images 0 to 9.
PictureSpec PictureSpecOf(int image, bool landscape);
// Pictures drawn with the magenta colour key.
bool IsKeyedPicture(int image);
