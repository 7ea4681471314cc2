// The check of the cave's claims: for each element its `; needs:` lines name, the solver looks for
// a win in which the hero never touches it. It runs in the editor's own thread, a few seconds a
// claim, and the window waits for it.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cave/cave_source.h"
#include "cave/element_names.h"
#include "cave/elements.h"
#include "cave/solver.h"
#include "editor/editor.h"
#include "frame/custom_caves.h"

namespace {

constexpr double kSecondsForAll = 12;  // the window stands still no longer than this
constexpr double kLeastSecondsEach = 3;

}  // namespace

std::string ClaimsText(const CaveSource& cave) {
  if (cave.needs.empty()) return "Needs: no claims";
  std::string text = "Needs:";
  for (int code : cave.needs) text += std::string(" ") + ElementCodeName(code);
  return text;
}

std::vector<std::string> CheckClaims() {
  CaveSource cave;
  if (!CaveAsFileGives(Editor.edit.cave, cave) || cave.Count(static_cast<char>(HeroStart + 32)) != 1 ||
      cave.row < 0 || cave.row >= kLevelTableRows) {
    return {"The check needs one start in a cave of row 0 to 119."};
  }
  if (cave.needs.empty()) {
    return {"The cave claims nothing. A line such as", "; needs: Boot Boulder", "in its file names what it needs."};
  }
  UseEditedCave(cave);
  SolverLimits limits;
  limits.seconds = std::max(kLeastSecondsEach, kSecondsForAll / static_cast<double>(cave.needs.size()));
  std::vector<std::string> lines;
  char seconds[16];
  std::snprintf(seconds, sizeof seconds, "%.0f", limits.seconds);
  for (int code : cave.needs) {
    Forbidden forbidden;
    forbidden.element[code] = true;
    const SolverResult r = SolveCave(cave.row, forbidden, limits);
    const std::string name = ElementCodeName(code);
    if (r.solved) {
      lines.push_back("Won without " + name + " in " + std::to_string(r.ticks) + " ticks:");
      lines.push_back(r.route);
    } else {
      lines.push_back(name + ": no win without it in " + seconds + " s.");
    }
  }
  return lines;
}
