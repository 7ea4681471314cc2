// levelplay's search for wins: --solve finds a winning route of one cave, --check-needs tries to
// win every cave that claims it needs an element without that element.
#pragma once

#include <vector>

#include "cave/cave_source.h"
#include "cave/solver.h"

// Exit code: 0 solved, 1 no win found (or the route did not replay).
int SolveRow(const CaveSource& cave, int index, const Forbidden& forbidden, const SolverLimits& limits);

// Every cave of `rows` with claims (only row `onlyRow` when it is 0 or more). Exit code: 0 when
// no claim was beaten, 1 when a cave was won without an element it claims to need.
int CheckNeeds(const std::vector<CaveSource>& rows, int onlyRow, const SolverLimits& limits);
