#include "picture_sizes.h"

namespace {

struct SizeRow {
  int first;
  int last;
  int width;
  int height;
  int landscapeWidth;  // images 0-9 only; 0 = same as portrait
  int landscapeHeight;
  PictureGroup group;
  int cellWidth;
  int cellHeight;
};

using G = PictureGroup;

// Later rows override earlier ones, so the broad ranges come first.
constexpr SizeRow kSizeRows[] = {
    {0, 9, 24, 24, 0, 0, G::Twin, 0, 0},             // small twin pictures
    {1, 2, 240, 320, 320, 240, G::Twin, 0, 0},       // loading pictures
    {3, 3, 240, 80, 80, 240, G::Twin, 0, 0},         // status bar
    {8, 9, 240, 320, 320, 240, G::Twin, 0, 0},       // closing pictures
    {10, 149, 24, 24, 0, 0, G::TileSet, 0, 0},       // tile pieces and creatures
    {150, 615, 24, 24, 0, 0, G::Sprite, 0, 0},       // element and hero frames
    {563, 563, 77, 7, 0, 0, G::Font, 7, 7},          // small digits 0-9 and ':'
    {564, 564, 132, 12, 0, 0, G::Font, 12, 12},      // large digits 0-9 and ':'
    {565, 566, 192, 72, 0, 0, G::Font, 12, 12},      // fonts 0 and 1
    {567, 567, 384, 144, 0, 0, G::Font, 24, 24},     // title font
    {568, 568, 96, 48, 0, 0, G::Font, 6, 8},         // small font
    {569, 570, 14, 14, 0, 0, G::Sprite, 0, 0},       // map level points
    {572, 572, 16, 16, 0, 0, G::Sprite, 0, 0},       // selection mark
    {573, 573, 200, 90, 0, 0, G::Sprite, 0, 0},      // help item pictures
    {574, 574, 72, 74, 0, 0, G::Sprite, 0, 0},       // explore arrow pad
    {575, 576, 28, 26, 0, 0, G::Sprite, 0, 0},       // pressed left, right
    {577, 577, 23, 28, 0, 0, G::Sprite, 0, 0},       // pressed up
    {578, 578, 23, 31, 0, 0, G::Sprite, 0, 0},       // pressed down
    {579, 579, 12, 12, 0, 0, G::Sprite, 0, 0},       // pressed centre
    {612, 612, 240, 240, 0, 0, G::Sprite, 0, 0},     // in-game menu backdrop
    {616, 616, 240, 320, 0, 0, G::Menu, 0, 0},       // introduction picture
    {617, 617, 480, 1294, 0, 0, G::Menu, 0, 0},      // upper world map
    {618, 618, 760, 240, 0, 0, G::Menu, 0, 0},       // lower world map strip
    {619, 619, 240, 320, 0, 0, G::Menu, 0, 0},       // title picture
    {620, 633, 40, 40, 0, 0, G::Menu, 0, 0},         // header left and right pieces
    {634, 634, 160, 40, 0, 0, G::Menu, 0, 0},        // header middle piece
    {635, 636, 11, 10, 0, 0, G::Slider, 0, 0},       // level boxes
    {637, 640, 120, 24, 0, 0, G::Settings, 0, 0},    // hint choices
    {641, 642, 100, 40, 0, 0, G::Settings, 0, 0},    // orientation pair
    {643, 643, 120, 24, 0, 0, G::Settings, 0, 0},    // define-controls button
    {644, 644, 240, 40, 0, 0, G::Settings, 0, 0},    // cover over the explore row
    {645, 649, 240, 200, 0, 0, G::Settings, 0, 0},   // world pictures
    {650, 656, 80, 80, 0, 0, G::Settings, 0, 0},     // previous and next world
};

}  // namespace

PictureSpec PictureSpecOf(int image, bool landscape) {
  PictureSpec spec{24, 24, G::Sprite, -1, 0, 0};
  for (const SizeRow& row : kSizeRows) {
    if (image < row.first || image > row.last) continue;
    bool swap = landscape && row.landscapeWidth > 0;
    spec.width = swap ? row.landscapeWidth : row.width;
    spec.height = swap ? row.landscapeHeight : row.height;
    spec.group = row.group;
    spec.cellWidth = row.cellWidth;
    spec.cellHeight = row.cellHeight;
  }
  if (spec.group == G::TileSet) {
    spec.tileSet = (image - 10) / 28;
    // Background, dirt and dirt edge are textures the view tiles in 120-pixel steps.
    if ((image - 10) % 28 < 3) spec.width = spec.height = 120;
  }
  return spec;
}

bool IsKeyedPicture(int image) {
  if (image >= 10 && image < 150) return (image - 10) % 28 >= 3;
  return (image >= 150 && image <= 615) || image == 635 || image == 636;
}
