// The solver's view of one cave in play: a copyable snapshot of everything a tick reads and
// writes, the step that moves it on by one route step, and what the search reads off it. The
// search knows the cave only through this file.
#pragma once

#include <cstdint>

#include "cave/cave_replay.h"
#include "cave/cave_world.h"

// A cave in play and the replay's clock it runs on: a copy is a snapshot.
struct SolverWorld {
  CaveWorld cave;
  ReplayClock clock;
};

// Starts table row `index` as a replay would and takes the snapshot.
void StartSolverWorld(SolverWorld& world, int index, unsigned seed);

// One route step: `command` (0 waits, a direction, or a direction plus kActFlag) with item
// `select` chosen first (-1 keeps the choice), then the frames of a lever's turn.
void StepSolverWorld(SolverWorld& world, int select, int32_t command);

// A hash of what decides the cave's future. Left out: the clock and what only the view reads;
// the chosen item (the search chooses it before every action). The random state counts only
// where the cave draws on it.
uint64_t SolverWorldHash(const SolverWorld& world, bool randomCave);

// A coarser hash that sees dirt as empty (unless something that falls rests on it) and leaves out
// the layers under the cells: states that differ only in the dirt dug on the way share it. The search keeps few of each.
uint64_t SolverLayoutHash(const SolverWorld& world);
