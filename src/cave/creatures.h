// The three creatures: two wall followers and the wanderer. The scan calls CreatureStep when it
// reaches a creature's cell.
#pragma once

#include <cstdint>

#include "cave/cave_world.h"

// What NeighbourScan found around a cell (read in nextCells and motion).
struct Neighbourhood {
  bool heroNear;
  bool deadlyNear;
  uint8_t freeMask;  // heading bits of the free neighbours
  int freeCount;
};

Neighbourhood NeighbourScan(const CaveWorld& world, int x, int y);
void CreatureStep(CaveWorld& world, int x, int y, int creature);
// Moves the creature one cell in the heading when that cell of nextCells is empty.
void MoveCreature(CaveWorld& world, int x, int y, int creature, int choice);

// Clockwise order left, up, right, down: the heading before and after h.
int LeftTurn(int heading);
int RightTurn(int heading);
