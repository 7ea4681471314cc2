/*
 * Lists the moves worth trying at one tick. For each of the four directions it reads the neighbour
 * and the cell beyond, in the way the controls will really send the hero. It then adds at most one
 * walk and up to three actions, each with the item selection it needs. A direction is skipped
 * whenever its neighbour is off the grid or forbidden.
 */
#include "cave/solver_moves.h"

#include "cave/elements.h"
#include "cave/hero.h"

namespace {

// Maps each direction code to its opposite; the wait maps to itself.
int Reversed(int d) {
  constexpr int kOpposite[5] = {DirNone, DirRight, DirLeft, DirDown, DirUp};
  return kOpposite[d];
}

struct Targets {
  int t1 = -1, t2 = -1;  // the neighbour, and the cell beyond it (-1: off the grid)
};

// Off-grid targets stay -1, and cell() below reads them as steel, so a push toward the edge of the
// grid is never offered.
Targets TargetsOf(const CaveWorld& c, int d) {
  const int x = c.heroX, y = c.heroY;
  const int dx = d == DirLeft ? -1 : d == DirRight ? 1 : 0;
  const int dy = d == DirUp ? -1 : d == DirDown ? 1 : 0;
  Targets t;
  auto inside = [&](int cx, int cy) { return cx >= 0 && cy >= 0 && cx < c.width && cy < c.height; };
  if (inside(x + dx, y + dy)) t.t1 = (y + dy) * c.width + x + dx;
  if (inside(x + 2 * dx, y + 2 * dy)) t.t2 = (y + 2 * dy) * c.width + x + 2 * dx;
  return t;
}

bool IsShovable(int e) { return e == Boulder || e == LitBomb || e == Tnt; }
bool IsDoor(int e) { return (e >= Door1 && e <= Door3) || (e >= DoorOpen1 && e <= DoorOpen3); }

}  // namespace

int UsefulMoves(const SolverWorld& world, const Forbidden& forbidden, SolverMove* out) {
  const CaveWorld& c = world.cave;
  const CaveWorld& g = world.cave;
  int n = 0;
  if (c.heroLost || c.heroExited || c.won) return 0;
  auto cell = [&](int i) { return i < 0 ? static_cast<int>(SteelWall1) : static_cast<int>(c.cells[i]); };
  auto allowed = [&](int e) { return !forbidden.element[e]; };
  auto add = [&](int select, int command) {
    // Each direction adds at most four moves (a push, then hammer, plain and boot actions on a
    // boulder), sixteen in all, so the cap of 24 is never hit.
    if (n < kMaxSolverMoves) out[n++] = {static_cast<int8_t>(select), static_cast<uint8_t>(command)};
  };
  const int held[4] = {1, g.bombs, g.hammers, g.boots};
  const bool mayUse[4] = {true, allowed(Bomb), allowed(Hammer), allowed(Boot)};
  // Pushing without the boot: any choice but the hammer and the boot will do.
  const int plainChoice = g.selectedItem == 2 || g.selectedItem == 3 ? 0 : -1;
  for (int d = DirLeft; d <= DirDown; ++d) {
    // The route keeps d, but the cave is read in the way reversed controls will send the hero.
    const int way = g.reversedControls == 1 ? Reversed(d) : d;
    const Targets t = TargetsOf(c, way);
    const int e = cell(t.t1), beyond = cell(t.t2);
    const bool sideways = way == DirLeft || way == DirRight;
    if (t.t1 < 0 || !allowed(e)) continue;
    // Walks.
    if (IsWalkable(e) || e == ExitOpen) {
      add(-1, d);
    } else if (IsShovable(e) && sideways && beyond == Empty) {
      add(-1, d);
    } else if ((e == GateOpen || IsDoor(e)) && IsWalkable(beyond) && allowed(beyond)) {
      // A closed door numbered k needs key k in hand; an open door or gate only needs room beyond
      // it.
      const bool locked = e >= Door1 && e <= Door3 && g.keys[e - Door1] <= 0;
      if (!locked) add(-1, d);
    }
    // Actions.
    const int act = d + kActFlag;
    if (e == Empty) {
      // Only a bomb is worth putting down; a hammer or boot laid down only lies there.
      if (held[1] > 0 && mayUse[1]) add(1, act);
    } else if (IsWalkable(e)) {
      add(-1, act);  // dig or grab without moving
    } else if (e == TurnLever) {
      if (way == DirLeft || way == DirRight) add(-1, act);
    } else if (e == GateSwitchA || e == GateSwitchB) {
      add(-1, act);
    } else if (e == Detonator) {
      if (way == DirDown) add(-1, act);
    } else if (IsShovable(e)) {
      if (e == Boulder && held[2] > 0 && mayUse[2]) add(2, act);
      if (sideways && beyond == Empty) {
        add(plainChoice, act);
        if (held[3] > 0 && mayUse[3]) add(3, act);  // kicked: it travels on by itself
      }
    }
  }
  return n;
}
