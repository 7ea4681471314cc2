// The cave editor: `delvers --edit FILE [--cave N]` edits one cave of a cave source file in the
// game's own window, draws it with the game's pictures, tests it in the real cave screens and
// saves it back beside the file's other caves.
#pragma once

#include <string>
#include <vector>

#include "cave/cave_edit.h"
#include "frame/game_app.h"
#include "kit/kit.h"

enum EditorPage { EditMapPage = 0, EditSettingsPage, EditTestPage, EditQuestionPage, EditKeysPage };

// What a yes to the question on screen does.
enum EditorQuestion { AskNothing = 0, AskSaveAnyway, AskCloseUnsaved, AskKeepRoute };

// The settings page's rows, top to bottom.
enum SettingsField {
  FieldRow = 0, FieldName, FieldHint, FieldTime, FieldNeeded, FieldValue, FieldExtra, FieldBonus, FieldEffect,
  FieldTiles, FieldLeftEdge, FieldTopEdge, FieldRightEdge, FieldBottomEdge, FieldCount
};

struct EditorState {
  std::string path;
  int savedRow = -1;     // the row the cave had in the file (-1: not in it yet)
  std::vector<int> fileRows;  // the rows of the file's caves, as last read or written
  CaveEdit edit;
  EditorPage page = EditMapPage;
  int cursorX = 1, cursorY = 1;  // the keyboard cursor's cell
  int viewX = 0, viewY = 0;      // the view's top-left cell
  int chosen = 1;                // the element painted (dirt)
  int hovered = -1;              // the palette element under the mouse
  bool painting = false;         // the left button is down on the cave
  bool dragging = false;         // the right button is down: the view follows the mouse
  int dragX = 0, dragY = 0;
  bool ctrlHeld = false, shiftHeld = false;
  int field = FieldName;
  bool fieldMarked = false;      // the current settings field's edit has its undo step
  EditorQuestion question = AskNothing;
  EditorPage questionReturn = EditMapPage;
  std::vector<std::string> lines;  // faults or the question, shown on screen
  std::string status;              // one line of news under the palette
  // The test run.
  CaveSource beforeTest;
  std::string route;      // the hero's commands, one character a tick
  int lastItem = 0;
  bool testWon = false;
  bool allDiamonds = false;
  int checkFrames = 0;  // frames until the claims are checked (the news shows first)
};

extern EditorState Editor;

struct EditorApp final : KitApp {
  EditorApp();
  bool OnInit() override;
  void OnFrame() override;
  void OnExit() override;
  void OnKeyDown(int key) override;
  void OnKeyUp(int key) override;
  void OnStylusDown(int x, int y) override;
  void OnStylusMove(int x, int y) override;
  void OnStylusUp(int x, int y) override;
  void OnRightDown(int x, int y) override;
  void OnRightMove(int x, int y) override;
  void OnRightUp(int x, int y) override;
  void OnHover(int x, int y) override;
  bool OnCloseAsked() override;
  void DumpState(char* out, int capacity) const override;
  int KeyForActionName(const char* name) const override { return game.KeyForActionName(name); }
  GameApp game;  // the game's start-up and its cave screens, for drawing and testing
};

// editor_file.cpp: the cave as its file will give it back (defaults filled in, diamonds counted);
// false when the writer and reader do not agree on one cave.
bool CaveAsFileGives(const CaveSource& cave, CaveSource& out);
// Opens the cave (false with a message when the file cannot be read), and saves
// it. SaveEditedCave checks first: with faults and !anyway it lists them and returns false.
bool OpenEditedCave(const char* path, int row, std::string& error);
bool SaveEditedCave(bool anyway);

// editor_draw.cpp
void DrawEditor();
// The palette: the element at a point of the screen, or -1.
int PaletteElementAt(int x, int y);
// Every element a level may hold, in palette order, and their count.
extern const int kPaletteElements[];
extern const int kPaletteCount;

// editor_check.cpp: the cave's claims in one line, and the lines that tell how checking them
// went: a win found without an element the cave claims to need, with its route.
std::string ClaimsText(const CaveSource& cave);
std::vector<std::string> CheckClaims();

// editor_test_play.cpp: the test play of the edited cave in the real cave screens.
void StartTest();
// One frame of the test run; ends it (back to the editor) when the cave screens are left.
void TestFrame();
void EndTest();
// The route notation of the recorded commands, repeats counted ("RRRR" becomes "R4").
std::string CompressRoute(const std::string& ticks);
