/*
 * Edits a cave's text map in place, each cell a character of element code + 32. Painting checks
 * the border and keeps one start and one exit, resizing rebuilds the map around the old interior,
 * and undo and redo hold whole copies of the cave. ResizeCave records its own undo step; PaintCell
 * does not, so callers mark a step first.
 */
#include "cave/cave_edit.h"

#include <string>

#include "cave/elements.h"

namespace {

char CharOf(int code) { return static_cast<char>(code + 32); }
bool IsSteel(int code) { return code >= SteelWall1 && code <= SteelWall6; }
bool OnBorder(const CaveSource& cave, int x, int y) {
  return x == 0 || y == 0 || x == cave.Width() - 1 || y == cave.Height() - 1;
}

// Element codes a level may hold (the ones the game makes while playing are left out).
bool Placeable(int code) {
  // Hero, Explosion and ExitOpen are left out along with any code outside the element range.
  return code >= 0 && code < kElementCount && code != Hero && code != Explosion && code != ExitOpen;
}

// The one cell of `code` other than (x, y) becomes dirt: a cave has one start and one exit.
void RemoveOther(CaveSource& cave, int code, int x, int y) {
  for (int cy = 0; cy < cave.Height(); ++cy) {
    for (int cx = 0; cx < cave.Width(); ++cx) {
      // Every cell is scanned, so several earlier copies of the code would all turn to dirt.
      if ((cx != x || cy != y) && cave.map[cy][cx] == CharOf(code)) cave.map[cy][cx] = CharOf(Dirt);
    }
  }
}

}  // namespace

CaveSource NewCave(int row, int width, int height) {
  CaveSource cave;
  cave.row = row;
  cave.name = "New Cave";
  cave.hint = "Collect the diamonds and find the exit. ";
  cave.timeLimit = 60;
  cave.diamondsNeeded = 0;
  cave.diamondValue = 5;
  cave.extraDiamondValue = 10;
  cave.diamondsTotal = 0;
  cave.tileSet = DefaultTileSet(row);
  for (int y = 0; y < height; ++y) {
    bool edge = y == 0 || y == height - 1;
    // Edge rows are all steel; inner rows get steel at both ends below.
    std::string line(width, edge ? CharOf(SteelWall1) : CharOf(Dirt));
    line.front() = line.back() = CharOf(SteelWall1);
    cave.map.push_back(line);
  }
  // On a side shorter than kEditMinSide, (1, 1) or the far corner would lie on the border, so
  // neither the start nor the exit is placed.
  if (width >= kEditMinSide && height >= kEditMinSide) {
    cave.map[1][1] = CharOf(HeroStart);
    cave.map[height - 2][width - 2] = CharOf(ExitClosed);
  }
  return cave;
}

void MarkUndoStep(CaveEdit& edit) {
  edit.undo.push_back(edit.cave);
  // The oldest step is dropped from the front once 200 are kept. Any new change empties redo.
  if (edit.undo.size() > size_t(kEditUndoSteps)) edit.undo.erase(edit.undo.begin());
  edit.redo.clear();
  edit.changed = true;
}

bool PaintCell(CaveEdit& edit, int x, int y, int code) {
  CaveSource& cave = edit.cave;
  if (x < 0 || y < 0 || x >= cave.Width() || y >= cave.Height() || !Placeable(code)) return false;
  if (OnBorder(cave, x, y) && !IsSteel(code)) return false;
  if (cave.map[y][x] == CharOf(code)) return false;
  if (code == HeroStart || code == ExitClosed) RemoveOther(cave, code, x, y);
  cave.map[y][x] = CharOf(code);
  edit.changed = true;
  return true;
}

bool ResizeCave(CaveEdit& edit, int left, int top, int right, int bottom) {
  const CaveSource& old = edit.cave;
  const int width = old.Width() + left + right, height = old.Height() + top + bottom;
  // The extra row counts as in FitsLayers: 60 x 60 needs 60 * 61 = 3660 and passes, while 64 x 64
  // needs 4160 and fails.
  if (width < kEditMinSide || height < kEditMinSide || width * (height + 1) > 4096) return false;
  MarkUndoStep(edit);
  CaveSource grown = NewCave(old.row, width, height);
  // The start and exit of the blank map give way to the old cave's own.
  grown.map[1][1] = grown.map[height - 2][width - 2] = CharOf(Dirt);
  for (int y = 1; y < height - 1; ++y) {
    for (int x = 1; x < width - 1; ++x) {
      // Old cell = new cell shifted back by the growth; with left = 2, new x = 3 reads old x = 1.
      int ox = x - left, oy = y - top;
      // The old border is not copied, so the blank map's steel stays at the new edge and any new
      // inner cells stay dirt.
      bool inside = ox > 0 && oy > 0 && ox < old.Width() - 1 && oy < old.Height() - 1;
      if (inside) grown.map[y][x] = old.map[oy][ox];
    }
  }
  // Only the map is exchanged; the cave's other fields stay as they were.
  grown.map.swap(edit.cave.map);
  return true;
}

bool Undo(CaveEdit& edit) {
  if (edit.undo.empty()) return false;
  edit.redo.push_back(edit.cave);
  edit.cave = edit.undo.back();
  edit.undo.pop_back();
  edit.changed = true;
  return true;
}

bool Redo(CaveEdit& edit) {
  if (edit.redo.empty()) return false;
  edit.undo.push_back(edit.cave);
  edit.cave = edit.redo.back();
  edit.redo.pop_back();
  edit.changed = true;
  return true;
}
