// Drawing the editor: the cave in the playfield square with the game's own pictures, the palette
// where the status bar stands, the settings page with the hint laid out as its screen shows it,
// and the questions.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "cave/cave.h"
#include "cave/elements.h"
#include "editor/editor.h"
#include "screens/game_world.h"
#include "screens/screen.h"
#include "screens/screen_looks.h"
#include "view/camera.h"
#include "view/element_images.h"
#include "view/playfield.h"
#include "view/text.h"
#include "view/view_state.h"

namespace {

// Both are defined further down in this unnamed namespace and are declared here so that the
// drawing code above them can call them.
const char* ElementName(int code);
std::string RowText(int row, int columns);

}  // namespace

// The order of this list sets the palette layout. Entry i is drawn at column i % PaletteColumns()
// and row i / PaletteColumns(). PaletteElementAt reads positions back through the same formula, so
// the two stay in step.
const int kPaletteElements[] = {
    Empty, Dirt, HeroStart, ExitClosed, Diamond, Boulder, FallingBlock, Wall, PassWall, ChangeWall,
    SteelWall1, SteelWall2, SteelWall3, SteelWall4, SteelWall5, SteelWall6, RightCreature, LeftCreature,
    WanderCreature, GrowthDiamond, GrowthDeadly, Hammer, Bomb, LitBomb, Tnt, Detonator, DetonatorDown,
    TurnLever, Boot, FreezeItem, ReverseItem, DoubleTimeItem, LifeItem, TimeItem, Door1, Door2, Door3,
    DoorOpen1, DoorOpen2, DoorOpen3, Key1, Key2, Key3, GateClosed, GateOpen, GateSwitchA, GateSwitchB,
    PassWallBoulder, PassWallDiamond, ChangeWallDiamond, ChangeWallBoulder};
// The count comes from the array's size, so adding or removing an entry needs no other change.
// With the 51 entries listed, the palette is 4 rows in portrait and 11 rows in landscape.
const int kPaletteCount = static_cast<int>(sizeof kPaletteElements / sizeof kPaletteElements[0]);

namespace {

// Each palette picture is one tile scaled down to this square.
constexpr int kSwatch = 16;  // a palette picture's side
constexpr Pixel kBlack = RGB565(0, 0, 0);
constexpr Pixel kWhite = RGB565(255, 255, 255);
constexpr Pixel kYellow = RGB565(255, 224, 0);
constexpr Pixel kGrey = RGB565(96, 96, 96);
constexpr Pixel kPanel = RGB565(24, 24, 48);

bool InLandscape() { return Landscape != 0; }
// The palette's top-left corner and how many pictures a row holds.
int PaletteLeft() { return InLandscape() ? 240 : 0; }
// In portrait, the palette sits under the 240-pixel-high view. In landscape, it sits to the right
// of the view, at x 240.
int PaletteTop() { return InLandscape() ? 0 : 242; }
// 15 × 16 = 240 pixels fills the portrait width, and 5 × 16 = 80 fills the landscape strip from
// 240 to 320.
int PaletteColumns() { return InLandscape() ? 5 : 15; }
// Characters of small print a line holds beside or under the view.
int PanelColumns() { return InLandscape() ? 11 : 33; }

// ElementName indexes this table by element code, so its order has to follow the codes' numbering,
// with kElementCount entries.
const char* const kNames[kElementCount] = {
    "Empty",          "Dirt",           "Start",           "Exit",            "Diamond",
    "Boulder",        "Falling block",  "Wall",            "Passage wall",    "Change wall",
    "Steel wall",     "Steel wall 2",   "Steel wall 3",    "Steel wall 4",    "Steel wall 5",
    "Steel wall 6",   "Right creature", "Left creature",   "Diamond growth",  "Deadly growth",
    "Hammer",         "Bomb",           "TNT",             "Detonator",       "Turn lever",
    "Boot",           "Freeze",         "Reverse",         "Double time",     "Extra life",
    "Time",           "Door 1",         "Door 2",          "Door 3",          "Key 1",
    "Key 2",          "Key 3",          "Gate",            "Open gate",       "Gate switch A",
    "Gate switch B",  "Hero",           "Explosion",       "Open exit",       "Lit bomb",
    "Passage boulder", "Change diamond", "Passage diamond", "Change boulder",  "Open door 1",
    "Open door 2",    "Open door 3",    "Detonator down",  "Wanderer"};

// The hero whose world holds the row, and whose own tile set set 5 means.
int HeroOfRow(int row) { return row >= 40 && row < 60 ? 1 : 0; }

// The palette shows the start as the hero who will stand there; a picture's first 24 x 24.
void DrawSwatch(int x, int y, int code) {
  // Only the top-left tile-sized square of the picture is scaled into the swatch.
  const Rect source{0, 0, kTileSize, kTileSize};
  // A start is drawn with the hero's picture, so the palette matches the map.
  DrawSurfaceScaled(Rect{x, y, x + kSwatch, y + kSwatch}, Images[ElementImage[code == HeroStart ? Hero : code]], &source);
}

// The edited map in the cave layers, the start shown as the hero who will stand there, and the
// playfield's own drawing over it, the camera on the editor's view.
void DrawCave() {
  // The shared World is used as scratch for drawing. Cells, motion and attributes are cleared
  // first so nothing left over from earlier play or drawing shows.
  const CaveSource& cave = Editor.edit.cave;
  std::memset(World.cells, 0, sizeof World.cells);
  std::memset(World.motion, 0, sizeof World.motion);
  std::memset(World.attr, 0, sizeof World.attr);
  World.width = cave.Width();
  World.height = cave.Height();
  World.heroExited = 0;
  // A map too large for World's arrays gets a size of 0 × 0. The copy loops then do nothing and
  // the playfield draws no map.
  if (World.width * World.height > kCaveCells) World.width = World.height = 0;
  for (int y = 0; y < World.height; ++y) {
    for (int x = 0; x < World.width; ++x) {
      // Map characters hold the element code plus 32. The cast to unsigned char keeps characters
      // above 127 from going negative; a space, 32, gives code 0.
      const int code = static_cast<unsigned char>(cave.map[y][x]) - 32;
      World.cells[CellIndex(World, x, y)] = static_cast<uint8_t>(code == HeroStart ? Hero : code);
    }
  }
  // The view is kept in tiles, but the camera works in pixels.
  Camera.camX = Editor.viewX * kTileSize;
  Camera.camY = Editor.viewY * kTileSize;
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
  // Beyond the map there is nothing.
  const int right = (World.width - Editor.viewX) * kTileSize, bottom = (World.height - Editor.viewY) * kTileSize;
  if (right < kViewSize) FillBox(Rect{right, 0, kViewSize, kViewSize}, kBlack);
  if (bottom < kViewSize) FillBox(Rect{0, bottom, kViewSize, kViewSize}, kBlack);
  // The cursor's tile position relative to the view, in pixels.
  const int cx = (Editor.cursorX - Editor.viewX) * kTileSize, cy = (Editor.cursorY - Editor.viewY) * kTileSize;
  // The cursor is two nested yellow frames with a black frame inside them, three pixels deep in
  // all.
  FrameBox(Rect{cx, cy, cx + kTileSize - 1, cy + kTileSize - 1}, kYellow);
  FrameBox(Rect{cx + 1, cy + 1, cx + kTileSize - 2, cy + kTileSize - 2}, kYellow);
  FrameBox(Rect{cx + 2, cy + 2, cx + kTileSize - 3, cy + kTileSize - 3}, kBlack);
}

// Text cut into lines of `columns` characters, at spaces where it can.
std::vector<std::string> Wrapped(const std::string& text, int columns) {
  // Where a space lies at or before `columns`, the line ends there and the space is dropped. For
  // example, "ab cd ef" at 4 columns gives "ab", "cd", "ef". With no usable space, the text is cut
  // hard at `columns`. Empty text still yields one empty line.
  std::vector<std::string> out;
  std::string rest = text;
  while (static_cast<int>(rest.size()) > columns) {
    size_t cut = rest.rfind(' ', columns);
    if (cut == std::string::npos || cut == 0) cut = columns;
    out.push_back(rest.substr(0, cut));
    rest = rest.substr(cut == static_cast<size_t>(columns) ? cut : cut + 1);
  }
  out.push_back(rest);
  return out;
}

void DrawPanelText(int y) {
  const int top = y;
  // A negative hovered value means nothing is under the pointer, and then the chosen element is
  // described.
  const int code = Editor.hovered >= 0 ? Editor.hovered : Editor.chosen;
  char line[96];
  // A changed cave at row 20 with the cursor at 3,4 gives "* Row 20  3,4  " followed by the
  // element's name.
  std::snprintf(line, sizeof line, "%sRow %d  %d,%d  %s", Editor.edit.changed ? "* " : "", Editor.edit.cave.row,
                Editor.cursorX, Editor.cursorY, ElementName(code));
  // Portrait has room for one line beside the keys' hint: the news, else the first of these.
  const int columns = InLandscape() ? PanelColumns() : PanelColumns() - 9;
  std::vector<std::string> lines;
  if (!Editor.status.empty()) lines = Wrapped(Editor.status, columns);
  for (const std::string& part : Wrapped(line, columns)) lines.push_back(part);
  // The last 9-pixel line of the screen is reserved for the keys' hint in landscape.
  const int keysLine = DisplayHeight() - 9;
  for (const std::string& text : lines) {
    // Each line is 8 pixels tall. Lines that would run into the hint's line (landscape) or off the
    // screen (portrait) are dropped.
    if (y + 8 > (InLandscape() ? keysLine : DisplayHeight())) break;
    DrawSmallText(text.c_str(), PaletteLeft() + 1, y);
    y += 9;
  }
  // The hint is right-aligned: 8 characters wide plus a one-pixel margin. In portrait it shares
  // the first text line.
  DrawSmallText("F1: keys", DisplayWidth() - 8 * kSmallAdvance - 1, InLandscape() ? keysLine : top);
}

void DrawPalette() {
  const int left = PaletteLeft(), top = PaletteTop();
  // The whole palette strip is filled, including the part below or beside the last row of
  // pictures.
  FillBox(InLandscape() ? Rect{240, 0, 320, 240} : Rect{0, 240, 240, 320}, kPanel);
  for (int i = 0; i < kPaletteCount; ++i) {
    const int x = left + (i % PaletteColumns()) * kSwatch, y = top + (i / PaletteColumns()) * kSwatch;
    const int code = kPaletteElements[i];
    DrawSwatch(x, y, code);
    // When an element is both chosen and hovered, the white frame of the chosen one is the one
    // drawn.
    if (code == Editor.chosen || code == Editor.hovered) {
      FrameBox(Rect{x, y, x + kSwatch - 1, y + kSwatch - 1}, code == Editor.chosen ? kWhite : kYellow);
    }
  }
  // This is a rounding-up division. For example, 51 elements at 15 per row give 4 rows, so the
  // text starts 66 pixels below the palette's top.
  const int rows = (kPaletteCount + PaletteColumns() - 1) / PaletteColumns();
  DrawPanelText(top + rows * kSwatch + 2);
}

std::string FieldText(int field, int columns) {
  const CaveSource& c = Editor.edit.cave;
  switch (field) {
    // `columns` only matters for the row's line; the other fields are built in full and shortened
    // by the caller.
    case FieldRow: return RowText(c.row, columns);
    case FieldName: return "Name: " + c.name;
    case FieldHint: return "Hint: " + c.hint;
    case FieldTime: return "Time: " + std::to_string(c.timeLimit);
    case FieldNeeded: return "Diamonds needed: " + std::to_string(c.diamondsNeeded);
    case FieldValue: return "Diamond value: " + std::to_string(c.diamondValue);
    case FieldExtra: return "Extra value: " + std::to_string(c.extraDiamondValue);
    case FieldBonus: return "Time bonus: " + std::to_string(c.timeBonus);
    case FieldEffect: return "Effect time: " + std::to_string(c.effectTime);
    case FieldTiles: return "Tile set: " + std::to_string(c.tileSet);
    case FieldLeftEdge: return "Left edge  (width " + std::to_string(c.Width()) + ")";
    case FieldTopEdge: return "Top edge  (height " + std::to_string(c.Height()) + ")";
    case FieldRightEdge: return "Right edge";
    case FieldBottomEdge: return "Bottom edge";
  }
  return "";
}

void DrawSettings() {
  FillSurface(kBlack);
  const int columns = InLandscape() ? 21 : 33;
  for (int field = 0; field < FieldCount; ++field) {
    // One column is kept back for the "_" that marks the field being typed in.
    std::string text = FieldText(field, columns - 1);
    if (field == Editor.field) text += "_";
    // The end of a long text shows, where the typing happens.
    if (static_cast<int>(text.size()) > columns) text = "..." + text.substr(text.size() - columns + 3);
    const int y = 2 + field * 10;
    // The bar stops at x 150 in landscape, where the hint's box begins.
    if (field == Editor.field) FillBox(Rect{0, y - 1, InLandscape() ? 150 : 240, y + 9}, kPanel);
    DrawSmallText(text.c_str(), 4, y);
  }
  // The hint as the hint screen pages it.
  const int px = InLandscape() ? 150 : 36, py = InLandscape() ? 4 : 146;
  // The box fits 24 characters across and 15 lines of 8 pixels, with 2 pixels to spare each way.
  const int width = 24 * kSmallAdvance + 2, height = 15 * 8 + 2;
  // The layout counts the hint's pages. The page is reset to the first so that paging elsewhere
  // does not change what is shown here.
  LayoutText(Editor.edit.cave.hint.c_str(), LongTextLayout);
  TextPager.currentPage = 0;
  FrameBox(Rect{px - 2, py - 2, px + width, py + height}, kGrey);
  DrawTextPage(px, py, Editor.edit.cave.hint.c_str());
  char pages[48];
  std::snprintf(pages, sizeof pages, "Hint page 1 of %d", TextPager.pageCount);
  DrawSmallText(pages, px, py + height + 4);
  static const char* const kPortraitHelp[] = {"Up, Down: field   Type the text", "Left, Right: less, more (edges)",
                                              "Tab: cave  F5: test  Ctrl+S: save"};
  static const char* const kLandscapeHelp[] = {"Up, Down: field", "Left, Right: less, more", "(edges: in, out)",
                                               "Type the text", "Tab: back to the cave", "F5: test  Ctrl+S: save"};
  if (InLandscape()) {
    for (int i = 0; i < 6; ++i) DrawSmallText(kLandscapeHelp[i], 150, 160 + i * 9);
  } else {
    for (int i = 0; i < 3; ++i) DrawSmallText(kPortraitHelp[i], 4, 290 + i * 9);
  }
  // The claims of what the cave needs, between the hint and the help.
  const int claimsX = InLandscape() ? 150 : 4, claimsY = InLandscape() ? 145 : 281;
  // This is how many characters fit from claimsX to the screen's right edge, less one.
  const int claimsColumns = (DisplayWidth() - claimsX) / kSmallAdvance - 1;
  // A status message takes the place of the claims summary.
  std::string claims = Editor.status.empty() ? ClaimsText(Editor.edit.cave) + " (F6)" : Editor.status;
  // An over-long line is cut to exactly claimsColumns characters, including its "...".
  if (static_cast<int>(claims.size()) > claimsColumns) claims = claims.substr(0, claimsColumns - 3) + "...";
  DrawSmallText(claims.c_str(), claimsX, claimsY);
}

// Lines in a framed box in the middle of the screen.
void DrawBox(const std::vector<std::string>& text) {
  const int width = InLandscape() ? 300 : 228;
  // This leaves 4 pixels of margin on each side of the text.
  const int columns = (width - 8) / kSmallAdvance;
  std::vector<std::string> lines;
  for (const std::string& line : text) {
    for (const std::string& part : Wrapped(line, columns)) lines.push_back(part);
  }
  // Lines beyond what the screen can hold are not shown. For example, a 240-pixel-high screen
  // shows at most 24.
  const int shown = std::min<int>(static_cast<int>(lines.size()), (DisplayHeight() - 24) / 9);
  const int height = shown * 9 + 8;
  // The box is centred both ways.
  const int left = (DisplayWidth() - width) / 2, top = (DisplayHeight() - height) / 2;
  FillBox(Rect{left, top, left + width, top + height}, kBlack);
  FrameBox(Rect{left, top, left + width, top + height}, kWhite);
  for (int i = 0; i < shown; ++i) DrawSmallText(lines[i].c_str(), left + 4, top + 4 + i * 9);
}

const std::vector<std::string> kMapKeys = {
    "The keys of the map",
    "",
    "Left button: choose an element on the palette, paint it on the cave",
    "Right button, dragged: move the view",
    "Arrow keys: move the cursor",
    "Space, Return: paint at the cursor",
    "Page Up, Page Down: the element before, after",
    "Ctrl+Z, Ctrl+Y: undo, redo",
    "Tab: the cave's settings (its row, name, hint, numbers, size)",
    "F5 or T: test the cave",
    "F6: check what the cave claims it needs (its '; needs:' lines)",
    "Ctrl+S: save",
    "Escape: close",
    "",
    "Any key or a click: back to the map",
};

// The settings page's line for the row: its number and its world (and where it stands there)
// as far as `columns` characters allow; a row another cave of the file holds says so.
std::string RowText(int row, int columns) {
  // Rows come in blocks of 20 per world, and the name is taken from this table by row / 20.
  static const char* const kWorlds[] = {"practice", "Tobin's", "Juniper's", "world 2", "world 3", "world 4"};
  const std::string number = "Row " + std::to_string(row);
  std::vector<std::string> texts;  // from the longest to the shortest: the first that fits
  // The warning applies only when the row differs from where this cave was last saved and another
  // cave of the file holds it.
  if (row != Editor.savedRow && std::count(Editor.fileRows.begin(), Editor.fileRows.end(), row) > 0) {
    texts = {number + ": the file has a cave there; saving replaces it", number + ": taken by another cave",
             number + ": taken"};
  } else if (row >= 0 && row < kLevelTableRows) {
    const int world = row / 20;
    // The names from index 3 on already read "world N", so no " world" is added. For example, row
    // 45 gives world 2 and "cave 6".
    const std::string name = kWorlds[world] + std::string(world >= 3 ? "" : " world");
    texts = {number + ", " + name + ", cave " + std::to_string(row % 20 + 1), number + ", " + name,
             number + ", " + kWorlds[world]};
  }
  // The first text that fits is used. A row outside the table and not taken leaves the list empty,
  // so only "Row N" is shown.
  for (const std::string& text : texts) {
    if (static_cast<int>(text.size()) <= columns) return text;
  }
  return number;
}

void DrawQuestion() { DrawBox(Editor.lines); }

void DrawKeys() { DrawBox(kMapKeys); }

// The element's name as the editor shows it.
const char* ElementName(int code) { return code >= 0 && code < kElementCount ? kNames[code] : ""; }

}  // namespace

int PaletteElementAt(int x, int y) {
  // Integer division rounds toward zero, so points left of or above the palette are turned away by
  // the bounds checks on the next line, not by the column and row values.
  const int column = (x - PaletteLeft()) / kSwatch, row = (y - PaletteTop()) / kSwatch;
  if (x < PaletteLeft() || y < PaletteTop() || column >= PaletteColumns()) return -1;
  const int index = row * PaletteColumns() + column;
  // The index check also covers rows below the last one.
  return index < kPaletteCount ? kPaletteElements[index] : -1;
}

void DrawEditor() {
  ScreenSurface();
  // Tile set 5 stands for the hero's own set: 1 for rows 40 to 59, and 0 otherwise.
  SetElementTileSet(Editor.edit.cave.tileSet == 5 ? HeroOfRow(Editor.edit.cave.row) : Editor.edit.cave.tileSet,
                    0);
  // The question and keys pages are boxes over another page. That page is drawn first: the
  // question's return page, or the map for the keys.
  EditorPage page = Editor.page == EditQuestionPage ? Editor.questionReturn
                    : Editor.page == EditKeysPage   ? EditMapPage
                                                    : Editor.page;
  if (page == EditSettingsPage) {
    DrawSettings();
  } else {
    DrawCave();
    DrawPalette();
  }
  // The box is drawn last, so it covers the page beneath it.
  if (Editor.page == EditQuestionPage) DrawQuestion();
  if (Editor.page == EditKeysPage) DrawKeys();
}
