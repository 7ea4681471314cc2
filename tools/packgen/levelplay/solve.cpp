/*
 * Reports the searches that levelplay runs. SolveRow searches one cave and prints the route and
 * the search's bounds. CheckNeeds searches once per element a cave claims to need, forbidding only
 * that element, and counts the wins it finds. A win counts only when the solver's route also
 * replays.
 */
#include "solve.h"

#include <cstdio>
#include <string>

#include "cave/element_names.h"

namespace {

// Prints the size of the search (depth, beam width, states, time and peak memory in MiB) after the
// caller's own text on the same line.
void PrintBound(const SolverResult& r) {
  std::printf("depth %d, width %d, states %llu, %.1f s, %.1f MiB\n", r.depth, r.width,
              static_cast<unsigned long long>(r.states), r.seconds, static_cast<double>(r.peakBytes) / (1 << 20));
}

}  // namespace

// Returns 0 only for a route that replays to a win; both "no win" and "win that does not replay"
// return 1.
int SolveRow(const CaveSource& cave, int index, const Forbidden& forbidden, const SolverLimits& limits) {
  const SolverResult r = SolveCave(index, forbidden, limits);
  if (!r.solved) {
    std::printf("cave %d %s: no win found; searched ", cave.row, cave.name.c_str());
    PrintBound(r);
    return 1;
  }
  std::printf("solved %s\n", r.route.c_str());
  std::printf("cave %d %s: %d ticks, %d diamonds (first win after %.1f s); searched ", cave.row, cave.name.c_str(),
              r.ticks, r.diamonds, r.firstWinSeconds);
  PrintBound(r);
  if (!r.replayed) {
    std::printf("cave %d: the route does not replay to a win\n", cave.row);
    return 1;
  }
  return 0;
}

// A claim is beaten when the search wins without the element and the route replays.
int CheckNeeds(const std::vector<CaveSource>& rows, int onlyRow, const SolverLimits& limits) {
  int beaten = 0, claims = 0;
  for (size_t index = 0; index < rows.size(); ++index) {
    const CaveSource& cave = rows[index];
    if (onlyRow >= 0 && cave.row != onlyRow) continue;
    for (int code : cave.needs) {
      ++claims;
      Forbidden forbidden;
      forbidden.element[code] = true;
      const SolverResult r = SolveCave(static_cast<int>(index), forbidden, limits);
      if (r.solved && r.replayed) {
        ++beaten;
        std::printf("cave %d %s: won without %s in %d ticks: %s\n", cave.row, cave.name.c_str(), ElementCodeName(code),
                    r.ticks, r.route.c_str());
      } else {
        std::printf("cave %d %s: needs %s (no win without it; searched ", cave.row, cave.name.c_str(),
                    ElementCodeName(code));
        std::printf("depth %d, width %d, %.1f s)\n", r.depth, r.width, r.seconds);
      }
      // Each search can run up to the seconds limit, so output is flushed per claim to show
      // progress as it happens.
      std::fflush(stdout);
    }
  }
  std::printf("%d claims checked, %d beaten\n", claims, beaten);
  // Any beaten claim makes the exit 1, so a cave listing an element it does not need fails the
  // check.
  return beaten == 0 ? 0 : 1;
}
