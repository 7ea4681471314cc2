// The cave being edited: painting cells, growing and shrinking the map from any edge, and undo
// and redo over every change. Plain logic on a CaveSource, drawn and driven by the editor screen.
#pragma once

#include <vector>

#include "cave/cave_source.h"

constexpr int kEditUndoSteps = 200;  // changes that can be taken back
constexpr int kEditMinSide = 3;      // a map keeps at least its border and one inner cell

struct CaveEdit {
  CaveSource cave;
  std::vector<CaveSource> undo;  // oldest first
  std::vector<CaveSource> redo;  // most recently undone last
  bool changed = false;          // since the last save
};

// An empty cave of the given size for `row`: steel around, dirt inside, the hero's start in the
// top-left corner and the exit in the bottom-right one.
CaveSource NewCave(int row, int width, int height);

// Remembers the cave as it is, as one step for Undo; every change below starts with it (a stroke
// of painting calls it once, at its first cell).
void MarkUndoStep(CaveEdit& edit);
// Puts element `code` at (x, y). Border cells take only steel, inner cells anything a level may
// hold; a second hero start or exit moves the old one's cell to dirt. False when nothing changed.
bool PaintCell(CaveEdit& edit, int x, int y, int code);
// Moves each edge outwards by the given number of cells (inwards when negative), keeping the
// steel border; false when the map would become smaller than kEditMinSide or too large.
bool ResizeCave(CaveEdit& edit, int left, int top, int right, int bottom);
bool Undo(CaveEdit& edit);
bool Redo(CaveEdit& edit);
