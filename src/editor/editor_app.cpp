// The editor's application: start-up through the game's own, the frame, and the keys and mouse.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cave/elements.h"
#include "editor/editor.h"
#include "frame/state_dump.h"
#include "screens/input.h"
#include "view/camera.h"
#include "view/view_state.h"

// The one editor state, shared with the drawing, checking, file and test-play code through the
// declaration in editor.h.
EditorState Editor;

namespace {

// The number of cells along each side of the square view.
constexpr int kViewCells = kViewSize / kTileSize;
constexpr int kMaxNumber = 9999;

// The cave being edited; undo, redo and resizing may replace it, so callers fetch it again instead
// of keeping the reference across those calls.
CaveSource& Cave() { return Editor.edit.cave; }

// Keeps the cursor inside the map and the view around the cursor and inside the map.
void KeepInView() {
  Editor.cursorX = std::clamp(Editor.cursorX, 0, Cave().Width() - 1);
  Editor.cursorY = std::clamp(Editor.cursorY, 0, Cave().Height() - 1);
  // Order matters: the cursor is clamped into the map, the view is pulled so the cursor is among
  // its cells, then the view is pushed back inside the map, and that last step wins. If the view
  // held 10 cells, a cursor at column 25 puts viewX in 16..25; in a map narrower than the view,
  // viewX ends at 0.
  Editor.viewX = std::clamp(Editor.viewX, Editor.cursorX - kViewCells + 1, Editor.cursorX);
  Editor.viewY = std::clamp(Editor.viewY, Editor.cursorY - kViewCells + 1, Editor.cursorY);
  Editor.viewX = std::clamp(Editor.viewX, 0, std::max(0, Cave().Width() - kViewCells));
  Editor.viewY = std::clamp(Editor.viewY, 0, std::max(0, Cave().Height() - kViewCells));
}

// Paints the chosen element at (x, y); the first change of a stroke is its undo step.
void PaintAt(int x, int y, bool& strokeMarked) {
  // Painting a throwaway copy first tells whether the cell would change at all, so going over
  // cells that already hold the element adds no undo step and leaves `changed` alone.
  CaveEdit trial{Cave(), {}, {}, false};
  if (!PaintCell(trial, x, y, Editor.chosen)) return;
  if (!strokeMarked) MarkUndoStep(Editor.edit);
  strokeMarked = true;
  PaintCell(Editor.edit, x, y, Editor.chosen);
}

// Shared by the mouse's down and move so one drag is one undo step; keyboard painting uses a fresh
// flag, so each key press is its own step.
bool strokeMarked = false;

// The question's or the faults' lines on screen, joined (for the state dump).
std::string ShownLines() {
  std::string joined;
  for (const std::string& line : Editor.lines) joined += (joined.empty() ? "" : " | ") + line;
  return joined;
}

// The page to go back to is remembered here and restored by Answer whatever the reply.
void Ask(EditorQuestion question, std::vector<std::string> lines) {
  Editor.questionReturn = Editor.page;
  Editor.question = question;
  Editor.lines = std::move(lines);
  Editor.page = EditQuestionPage;
}

void Save() {
  // On failure SaveEditedCave has left the faults in Editor.lines; they are framed by a heading
  // and the prompt and asked as a save-anyway question.
  if (SaveEditedCave(false)) return;
  std::vector<std::string> lines = {"The cave breaks these rules:"};
  lines.insert(lines.end(), Editor.lines.begin(), Editor.lines.end());
  lines.push_back("Y: save it anyway   N: not now");
  Ask(AskSaveAnyway, lines);
}

void Close() {
  // With nothing unsaved the editor quits at once, without asking.
  if (!Editor.edit.changed) {
    Shutdown();
    return;
  }
  Ask(AskCloseUnsaved, {"The cave has unsaved changes.", "Y: close without saving   N: go on editing"});
}

// The answer to the question on screen: 'Y', 'N', 'S' or 'A'.
void Answer(int answer) {
  // The question is taken down before acting, so a save or a shutdown starts from the page that
  // asked, with no question pending.
  EditorQuestion question = Editor.question;
  Editor.question = AskNothing;
  Editor.page = Editor.questionReturn;
  Editor.lines.clear();
  if (question == AskSaveAnyway && answer == 'Y') SaveEditedCave(true);
  if (question == AskCloseUnsaved && answer == 'Y') Shutdown();
  // 'A' counts only when the test run took every diamond; any other reply just closes the question
  // and keeps no route.
  if (question == AskKeepRoute && (answer == 'S' || (answer == 'A' && Editor.allDiamonds))) {
    // The route is stored as one undo step, so keeping it can be undone like any edit.
    MarkUndoStep(Editor.edit);
    const std::string route = CompressRoute(Editor.route);
    if (answer == 'S') {
      Cave().solution = route;
      // A route that takes every diamond needs no second one.
      if (Editor.allDiamonds) Cave().allDiamonds.clear();
    } else {
      Cave().allDiamonds = route;
    }
    Editor.status = answer == 'S' ? "Kept as the 'solve' route." : "Kept as the 'all' route.";
  }
}

// The character a key types on the settings page (0: none).
char TypedCharacter(int key) {
  const bool shift = Editor.shiftHeld;
  // Letters arrive as upper-case key codes and become lower case without Shift. Shifted digits
  // type only the four marks below; any other shifted digit types nothing.
  if (key >= 'A' && key <= 'Z') return static_cast<char>(shift ? key : key - 'A' + 'a');
  if (key >= '0' && key <= '9') {
    if (!shift) return static_cast<char>(key);
    return key == '1' ? '!' : key == '5' ? '%' : key == '9' ? '(' : key == '0' ? ')' : 0;
  }
  switch (key) {
    case kKeySpace: return ' ';
    case kKeySemicolon: return shift ? ':' : ';';
    case kKeyComma: return ',';
    case kKeyMinus: return '-';
    case kKeyPeriod: return '.';
    case kKeySlash: return shift ? '?' : '/';
    case kKeyQuote: return '\'';
  }
  return 0;
}

// The CaveSource field a numeric settings row edits; nullptr for the name, the hint and the edge
// rows.
int* NumberOf(int field) {
  CaveSource& c = Cave();
  switch (field) {
    case FieldTime: return &c.timeLimit;
    case FieldNeeded: return &c.diamondsNeeded;
    case FieldValue: return &c.diamondValue;
    case FieldExtra: return &c.extraDiamondValue;
    case FieldBonus: return &c.timeBonus;
    case FieldEffect: return &c.effectTime;
    case FieldTiles: return &c.tileSet;
    case FieldRow: return &c.row;
  }
  return nullptr;
}

// The first change of a field's edit is one undo step.
void MarkField() {
  if (!Editor.fieldMarked) MarkUndoStep(Editor.edit);
  Editor.fieldMarked = true;
  Editor.edit.changed = true;  // also when the step was marked before a save
}

void Resize(int step) {
  int edges[4] = {0, 0, 0, 0};
  // The field's offset from FieldLeftEdge picks the edge, in the left, top, right, bottom order
  // ResizeCave takes; the top-edge row with Right gives {0, 1, 0, 0}.
  edges[Editor.field - FieldLeftEdge] = step;
  ResizeCave(Editor.edit, edges[0], edges[1], edges[2], edges[3]);  // one undo step each
  // Shrinking can leave the cursor or the view outside the map.
  KeepInView();
}

void SettingsKey(int key) {
  if (key == kKeyUp || key == kKeyDown) {
    Editor.field = std::clamp(Editor.field + (key == kKeyDown ? 1 : -1), 0, FieldCount - 1);
    // A new field's first change becomes its own undo step.
    Editor.fieldMarked = false;
    return;
  }
  if (Editor.field >= FieldLeftEdge) {
    // Edge rows take only Left and Right; every other key is ignored there.
    if (key == kKeyLeft || key == kKeyRight) Resize(key == kKeyRight ? 1 : -1);
    return;
  }
  if (int* number = NumberOf(Editor.field)) {
    // Tiles range 0 to 5, the row 0 to kLevelTableRows - 1, the rest 0 to 9999. Digits append: 12
    // then 3 gives 123, Backspace gives 12 back; at 9999 another digit clamps straight back to
    // 9999.
    const int limit = Editor.field == FieldTiles ? 5 : Editor.field == FieldRow ? kLevelTableRows - 1 : kMaxNumber;
    int value = *number;
    if (key == kKeyLeft || key == kKeyRight) value += key == kKeyRight ? 1 : -1;
    else if (key == kKeyBackspace) value /= 10;
    else if (key >= '0' && key <= '9' && !Editor.shiftHeld) value = value * 10 + (key - '0');
    value = std::clamp(value, 0, limit);
    // Only a real change marks an undo step and the cave as changed.
    if (value != *number) {
      MarkField();
      *number = value;
    }
    return;
  }
  // Every row without a number and before the edge rows is the name or the hint.
  std::string& text = Editor.field == FieldName ? Cave().name : Cave().hint;
  if (key == kKeyBackspace && !text.empty()) {
    MarkField();
    text.pop_back();
  } else if (char c = TypedCharacter(key)) {
    MarkField();
    text += c;
  }
}

void MapKey(int key, int actionKey) {
  switch (key) {
    case kKeyLeft: --Editor.cursorX; break;
    case kKeyRight: ++Editor.cursorX; break;
    case kKeyUp: --Editor.cursorY; break;
    case kKeyDown: ++Editor.cursorY; break;
    case kKeyPageUp:
    case kKeyPageDown: {
      // PageUp and PageDown step through the palette and wrap; adding kPaletteCount before the
      // modulo turns index -1 into the last element.
      const int* at = std::find(kPaletteElements, kPaletteElements + kPaletteCount, Editor.chosen);
      int index = static_cast<int>(at - kPaletteElements) + (key == kKeyPageDown ? 1 : -1);
      Editor.chosen = kPaletteElements[(index + kPaletteCount) % kPaletteCount];
      break;
    }
    default:
      // Whatever key the game binds to "action" paints as well.
      if (key == kKeySpace || key == kKeyReturn || key == actionKey) {
        bool marked = false;
        PaintAt(Editor.cursorX, Editor.cursorY, marked);
      }
  }
  // Run after any key, so moves past the map's edge are undone and the view scrolls with the
  // cursor.
  KeepInView();
}

}  // namespace

// The editor opens the same window, orientation and size as the game it drives.
EditorApp::EditorApp() {
  title = "Delvers cave editor";
  orientation = game.orientation;
  width = game.width;
  height = game.height;
}

bool EditorApp::OnInit() {
  if (!game.OnInit()) return false;
  // Puts the cursor on the hero's start: the first start in the last row holding one; with none,
  // the cursor keeps its default cell.
  for (int y = 0; y < Cave().Height(); ++y) {
    const size_t x = Cave().map[y].find(static_cast<char>(HeroStart + 32));
    if (x != std::string::npos) {
      Editor.cursorX = static_cast<int>(x);
      Editor.cursorY = y;
    }
  }
  KeepInView();
  return true;
}

void EditorApp::OnExit() { game.OnExit(); }

void EditorApp::OnFrame() {
  // During a test the cave screens draw the frame themselves, so the editor's page is not drawn on
  // top.
  if (Editor.page == EditTestPage) {
    TestFrame();
  }
  // The countdown lets one frame show the "Checking" news before CheckClaims, which blocks for
  // seconds, runs; its lines come as a question with no action, so Return or Escape only close
  // them.
  if (Editor.checkFrames > 0 && --Editor.checkFrames == 0) {
    std::vector<std::string> lines = CheckClaims();
    lines.push_back("Return or Escape: back");
    Editor.status.clear();
    Ask(AskNothing, lines);
  }
  if (Editor.page != EditTestPage) DrawEditor();
  PresentFrame();
}

void EditorApp::OnKeyDown(int key) {
  // Ctrl and Shift are tracked before any page is looked at, so they stay right across tests and
  // questions.
  if (key == kKeyCtrl) Editor.ctrlHeld = true;
  if (key == kKeyShift) Editor.shiftHeld = true;
  if (Editor.page == EditTestPage) {
    if (key == kKeyEscape) EndTest();
    else InputKeyDown(key);
    return;
  }
  Editor.status.clear();
  if (Editor.page == EditKeysPage) {
    Editor.page = EditMapPage;  // any key goes back
    return;
  }
  if (Editor.page == EditQuestionPage) {
    // Return and Escape stand for yes and no; S and A are heard only for the route question.
    if (key == kKeyEscape) key = 'N';
    if (key == kKeyReturn) key = 'Y';
    if (key == 'Y' || key == 'N' || (Editor.question == AskKeepRoute && (key == 'S' || key == 'A'))) Answer(key);
    return;
  }
  // While Ctrl is held only Z, Y and S do anything; every other key is swallowed.
  if (Editor.ctrlHeld) {
    if (key == 'Z' && Undo(Editor.edit)) Editor.status = "Undone.";
    if (key == 'Y' && Redo(Editor.edit)) Editor.status = "Redone.";
    if (key == 'S') Save();
    KeepInView();
    return;
  }
  if (key == kKeyTab) {
    Editor.page = Editor.page == EditMapPage ? EditSettingsPage : EditMapPage;
    Editor.fieldMarked = false;
  } else if (key == kKeyF5 || (key == 'T' && Editor.page == EditMapPage)) {
    StartTest();
  } else if (key == kKeyF6) {
    Editor.status = "Checking the claims...";
    Editor.checkFrames = 2;  // one frame shows the news, the next one checks
  } else if (key == kKeyF1 || (key == 'H' && Editor.page == EditMapPage)) {
    Editor.page = EditKeysPage;
  } else if (key == kKeyEscape) {
    // Escape leaves the settings page, and on the map page asks to close.
    if (Editor.page == EditSettingsPage) Editor.page = EditMapPage;
    else Close();
  } else if (Editor.page == EditSettingsPage) {
    SettingsKey(key);
  } else {
    MapKey(key, game.KeyForActionName("action"));
  }
}

void EditorApp::OnKeyUp(int key) {
  if (key == kKeyCtrl) Editor.ctrlHeld = false;
  if (key == kKeyShift) Editor.shiftHeld = false;
  if (Editor.page == EditTestPage) InputKeyUp(key);
}

void EditorApp::OnStylusDown(int x, int y) {
  if (Editor.page == EditTestPage) {
    InputStylusDown(x, y);
    return;
  }
  if (Editor.page == EditSettingsPage) {
    // Settings rows are 10 pixels tall from y = 1: y = 35 gives row 3, the time limit; a click
    // right of the labels' column changes nothing.
    const int field = (y - 1) / 10;
    if (x < (Landscape ? 150 : 240) && field >= 0 && field < FieldCount) {
      Editor.field = field;
      Editor.fieldMarked = false;
    }
    return;
  }
  // Once the keys page is gone the same click goes on as a map click, so it can pick or paint.
  if (Editor.page == EditKeysPage) Editor.page = EditMapPage;  // a click takes the keys away too
  if (Editor.page != EditMapPage) return;
  Editor.status.clear();
  const int element = PaletteElementAt(x, y);
  if (element >= 0) {
    Editor.chosen = element;
    Editor.hovered = element;
    return;
  }
  // Clicks off both the palette and the view do nothing.
  if (x >= kViewSize || y >= kViewSize) return;
  Editor.painting = true;
  strokeMarked = false;
  // The first cell of the stroke is painted through the move handler.
  OnStylusMove(x, y);
}

void EditorApp::OnStylusMove(int x, int y) {
  if (Editor.page == EditTestPage) {
    InputStylusMove(x, y);
    return;
  }
  Editor.hovered = PaletteElementAt(x, y);
  if (!Editor.painting || x < 0 || y < 0 || x >= kViewSize || y >= kViewSize) return;
  // Pixel to cell: the view's top-left cell plus whole tiles, so with 16-pixel tiles, x = 40 at
  // viewX 3 is column 5.
  const int cellX = Editor.viewX + x / kTileSize, cellY = Editor.viewY + y / kTileSize;
  if (cellX >= Cave().Width() || cellY >= Cave().Height()) return;
  Editor.cursorX = cellX;
  Editor.cursorY = cellY;
  PaintAt(cellX, cellY, strokeMarked);
}

void EditorApp::OnStylusUp(int x, int y) {
  if (Editor.page == EditTestPage) {
    InputStylusUp(x, y);
    return;
  }
  Editor.painting = false;
  Editor.hovered = -1;
}

void EditorApp::OnRightDown(int x, int y) {
  // The grabbed point is kept in whole-cave pixels; it is set on any page, but only the map page
  // drags.
  Editor.dragging = Editor.page == EditMapPage;
  Editor.dragX = x + Editor.viewX * kTileSize;
  Editor.dragY = y + Editor.viewY * kTileSize;
}

void EditorApp::OnRightMove(int x, int y) {
  if (!Editor.dragging) return;
  // The cave follows the mouse, as if held at the point where the button went down.
  Editor.viewX = std::clamp((Editor.dragX - x) / kTileSize, 0, std::max(0, Cave().Width() - kViewCells));
  Editor.viewY = std::clamp((Editor.dragY - y) / kTileSize, 0, std::max(0, Cave().Height() - kViewCells));
  // The cursor is pulled into the new view, so KeepInView's pull of the view toward the cursor
  // leaves the dragged view where it is.
  Editor.cursorX = std::clamp(Editor.cursorX, Editor.viewX, Editor.viewX + kViewCells - 1);
  Editor.cursorY = std::clamp(Editor.cursorY, Editor.viewY, Editor.viewY + kViewCells - 1);
  KeepInView();
}

void EditorApp::OnRightUp(int /*x*/, int /*y*/) { Editor.dragging = false; }

void EditorApp::OnHover(int x, int y) {
  if (Editor.page == EditMapPage) Editor.hovered = PaletteElementAt(x, y);
}

bool EditorApp::OnCloseAsked() {
  // A running test is ended first. The window may close only with nothing unsaved; otherwise the
  // unsaved question is shown on the map page and the close is refused.
  if (Editor.page == EditTestPage) EndTest();
  if (!Editor.edit.changed) return true;
  Editor.page = EditMapPage;
  Close();
  return false;
}

void EditorApp::DumpState(char* out, int capacity) const {
  int used = 0;
  if (Editor.page == EditTestPage) {
    // During a test the game's own dump comes first and the editor's lines follow it; if that dump
    // filled the buffer, nothing more is written.
    WriteStateDump(out, capacity);
    used = static_cast<int>(std::strlen(out));
  }
  if (used >= capacity) return;
  std::snprintf(out + used, capacity - used,
                "editorPage: %d\ncursor: %d,%d\nview: %d,%d\nchosen: %d\nhovered: %d\nchanged: %d\nsize: %dx%d\nundo: %zu\n"
                "route: %s\nsolve: %s\nneeded: %d\ntime: %d\nrow: %d\nshown: %s\n",
                Editor.page, Editor.cursorX, Editor.cursorY, Editor.viewX, Editor.viewY, Editor.chosen, Editor.hovered,
                Editor.edit.changed ? 1 : 0, Cave().Width(), Cave().Height(), Editor.edit.undo.size(),
                CompressRoute(Editor.route).c_str(), Cave().solution.c_str(), Cave().diamondsNeeded,
                Cave().timeLimit, Cave().row, ShownLines().c_str());
}
