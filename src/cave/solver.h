// The solver: searches for a winning route of a cave with the real cave rules, stepping copies
// of the cave tick by tick. A beam search over ticks: each tick keeps the most promising distinct
// states (ranked by diamonds taken, the way to the next diamond or the open exit, items and time
// left; at most a few per hero cell, so the beam stays spread over the cave), in passes of
// growing width until a win is found or the time is up. Deterministic for a given seed and width.
#pragma once

#include <cstdint>
#include <string>

#include "cave/solver_moves.h"

struct SolverLimits {
  double seconds = 60;   // the budget; the passes that finished in it decide the answer
  bool processorTime = false;  // count the processor time the search takes, not the wall's
  unsigned seed = 1;     // the cave's random seed, as levelplay replays it
  bool shortest = false; // after a win, keep widening for a shorter one until the time is up
  int threads = 2;  // each works on its own copies of the cave
  int firstWidth = 40;
  int lastWidth = 1 << 16;
  size_t memoryBytes = 40u << 20;  // the states kept stop growing here (the process stays under 64 MiB)
};

struct SolverResult {
  bool solved = false;
  std::string route;  // in the route notation of the cave sources
  int ticks = 0;
  int diamonds = 0;      // taken on the route
  bool replayed = false;  // the route, played as levelplay plays routes, wins
  double firstWinSeconds = 0;
  // The bound searched: the deepest tick, the widest beam, the states made, the time taken.
  int depth = 0;
  int width = 0;
  uint64_t states = 0;
  double seconds = 0;
  size_t peakBytes = 0;
};

// Searches table position `index` (the level table must hold it) for a win in which the hero
// never touches a forbidden element.
SolverResult SolveCave(int index, const Forbidden& forbidden, const SolverLimits& limits);
