// The moves a route may hold at one tick, cut down to those that can change anything: a walk
// into steel is a wait, and the hero never walks into a creature. Read off the cave as the hero's
// command will find it: the cave ticked with no command, since the command comes last in a tick.
#pragma once

#include <cstdint>

#include "cave/solver_world.h"

struct SolverMove {
  int8_t select;    // the item chosen first (0 none, 1 bomb, 2 hammer, 3 boot), -1 to keep it
  uint8_t command;  // a direction, plus kActFlag to act
};

constexpr int kMaxSolverMoves = 24;

// Element codes the hero must never touch: walk into, pick up, push, grab, act on or use.
struct Forbidden {
  bool element[256] = {};
};

// The moves worth trying, in a fixed order; the wait is not among them.
int UsefulMoves(const SolverWorld& atCommand, const Forbidden& forbidden, SolverMove* out);
