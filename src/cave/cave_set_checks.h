// Checks across the whole set of caves, so that every cave is its own: no cave borrows a
// worked piece of another's map or a stretch of another's route, and no cave is another seen in a
// mirror or turned.
#pragma once

#include <string>
#include <vector>

#include "cave/cave_source.h"

// A 7 x 7 piece of map counts as worked when more than eight of its cells are something other
// than dirt, empty space or steel; no worked piece may appear in two caves.
constexpr int kPieceSide = 7;
constexpr int kPieceWorkedCells = 8;
// No two caves' routes (main or all-diamonds) may share a run of this many single moves (a run
// of nothing but waits aside).
constexpr int kSharedRouteRun = 20;

// One message per pair of caves that share a worked piece (the first place found).
void FindSharedPieces(const std::vector<CaveSource>& caves, std::vector<std::string>& faults);
// One message per pair of caves whose routes share a run of kSharedRouteRun moves.
void FindSharedRouteRuns(const std::vector<CaveSource>& caves, std::vector<std::string>& faults);
// One message per cave whose name another cave already has, compared as a player reads them: case,
// blanks, punctuation and a leading "The" aside (Key Fall and Keyfall, Sieve and The Sieve).
void FindRepeatedNames(const std::vector<CaveSource>& caves, std::vector<std::string>& faults);
// One message per cave of rows [first, last] whose map equals, turned or mirrored, the map of a
// cave of rows [otherFirst, otherLast].
void FindTurnedMaps(const std::vector<CaveSource>& caves, int first, int last, int otherFirst,
                    int otherLast, std::vector<std::string>& faults);
