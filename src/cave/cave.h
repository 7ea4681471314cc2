// The cave's cells: looking around them safely, reading them back, and the cave start from a
// level table row.
#pragma once

#include <cstdint>

#include "cave/cave_world.h"
#include "cave/elements.h"

struct Campaign;

// The neighbour of (x, y) in heading 1 left, 2 up, 4 right, 8 down; (x, y) itself otherwise.
// Inline: creatures ask it several times a tick each.
inline int CellInHeading(const CaveWorld& world, int x, int y, int heading) {
  switch (heading) {
    case HeadLeft: return CellIndex(world, x - 1, y);
    case HeadUp: return CellIndex(world, x, y - 1);
    case HeadRight: return CellIndex(world, x + 1, y);
    case HeadDown: return CellIndex(world, x, y + 1);
    default: return CellIndex(world, x, y);
  }
}

// Caves are meant to be closed by an indestructible border, so the rules look one or two cells
// beyond an object without testing the grid. A damaged cave may lack that border; these keep
// every such look inside the layers: outside them a cell reads as a steel wall, other layers read
// 0, and writes are dropped.
inline bool InLayer(int index) { return index >= 0 && index < kCaveCells; }
inline uint8_t ElementAt(const uint8_t* layer, int index) {
  return InLayer(index) ? layer[index] : static_cast<uint8_t>(SteelWall1);
}
inline uint8_t ValueAt(const uint8_t* layer, int index) { return InLayer(index) ? layer[index] : 0; }
inline void Put(uint8_t* layer, int index, int value) {
  if (InLayer(index)) layer[index] = static_cast<uint8_t>(value);
}

// Row y of the cave in the level text's characters (code + 32), NUL-terminated; false when y is
// outside the cave or the row does not fit. For the scripted driver's dump.
bool CaveRowText(const CaveWorld& world, int y, char* out, int capacity);

// A hash (FNV-1a) of the cells and their attributes as they stand, for traces and state dumps
// that compare whole runs tick by tick.
uint32_t CaveGridHash(const CaveWorld& world);

// Prepares the world for the campaign's level to start: its cells, its counters, and the score
// and lives in force (the practice world's start afresh). The generator is left as it is: whoever
// starts the cave seeds it. Does nothing and answers false for a level that is not in the table
// or whose size does not fit the layers.
bool StartCave(CaveWorld& world, const Campaign& campaign);
