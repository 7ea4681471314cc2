// How promising a partial route is: diamonds taken, diamonds still to take, the way to the
// nearest diamond (or to the open exit once it is open), the items in hand and the time left.
// Higher is better.
#pragma once

#include <cstdint>

#include "cave/cave_world.h"
#include "cave/solver_world.h"

// The bucket queue of the way search, kept between calls so ranking allocates nothing.
struct RankScratch {
  int32_t distance[kCaveCells];
  int16_t queue[32][kCaveCells];
  int32_t queued[32];
};

constexpr int kNoWay = 1000;  // the way length when nothing the stage wants can be reached

// The length of the way from the hero to the nearest thing the stage wants, counting a cell by
// how hard it is to get through (dirt 1, a boulder 4, a brick wall 8, steel never).
int WayToGoal(const SolverWorld& world, RankScratch& scratch);

int64_t RankOf(const SolverWorld& world, RankScratch& scratch);
