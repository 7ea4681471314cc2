// The one cave being played: eight parallel byte layers of fixed size, the hero and exit cells,
// the growth state, and the cave start from a level table row.
#pragma once

#include <cstdint>

#include "cave/elements.h"

constexpr int kCaveCells = 4096;

// One growing mass (GrowthDiamond or GrowthDeadly).
struct Growth {
  uint8_t active;
  int32_t counter;   // ticks since the last growth; survives cave starts
  int32_t interval = 10;  // grows when counter exceeds it; survives cave starts
  int32_t candidateCount;
  int16_t candidates[kCaveCells];
};

enum GrowthKind { GrowthOfDiamonds = 0, GrowthOfDeadly = 1 };

struct CaveGrid {
  int32_t width;
  int32_t height;
  uint8_t cells[kCaveCells];      // the world between ticks
  uint8_t nextCells[kCaveCells];  // the world the tick in progress builds
  uint8_t prevCells[kCaveCells];  // cells as they stood during the previous tick
  uint8_t attr[kCaveCells];       // creature heading bits; for Explosion what follows it
  uint8_t motion[kCaveCells];     // what moved into each cell during the last tick (for the view)
  uint8_t kick[kCaveCells];       // 1, 2 kicked left, right; 3, 4 pushed left, right
  uint8_t newKick[kCaveCells];    // kick states handed to the next tick
  uint8_t fuse[kCaveCells];       // seconds left on a LitBomb
  int32_t heroX, heroY;
  int32_t exitX, exitY;
  uint8_t exitOpen;
  uint8_t heroExited;
  uint8_t heroLost;  // an explosion reached the hero; until the next cave start
  uint8_t heroLostTo;  // the HeroLossCause of the first explosion that reached the hero
  uint8_t won;       // the win was booked; until the next cave start
  Growth growth[2];  // indexed by GrowthKind
  int32_t tileSet;
};

extern CaveGrid Cave;

// Ticks since the program started; the move queue stamps commands with it.
extern int32_t CaveTickCount;

inline int CellIndex(int x, int y) { return y * Cave.width + x; }

// The neighbour of (x, y) in heading 1 left, 2 up, 4 right, 8 down; (x, y) itself otherwise.
int CellInHeading(int x, int y, int heading);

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
bool CaveRowText(int y, char* out, int capacity);

// A hash (FNV-1a) of the cells and their attributes as they stand, for traces and state dumps
// that compare whole runs tick by tick.
uint32_t CaveGridHash();

// Prepares the cave and the per-cave game counters for Game.levelToStart. restart: the level
// becomes the game's current level (new game, loaded game, lost life). Does nothing and answers
// false for a level that is not in the table or whose size does not fit the layers.
bool StartCave(bool restart);
