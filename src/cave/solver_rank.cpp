#include "cave/solver_rank.h"

#include "cave/elements.h"

namespace {

constexpr int kBlocked = -1;

// The cost of stepping into a cell holding `code`: kBlocked where no way leads through.
int StepCost(int code) {
  switch (code) {
    case Empty: case Dirt: case Hero: case ExitOpen: case GateOpen:
    case DoorOpen1: case DoorOpen2: case DoorOpen3:
      return 1;
    case Explosion: case Door1: case Door2: case Door3:
      return 2;
    case RightCreature: case LeftCreature: case WanderCreature:
      return 3;
    case Boulder:
      return 4;
    case Tnt: case LitBomb: case GrowthDiamond:
      return 6;
    case FallingBlock: case Wall: case PassWall: case ChangeWall: case PassWallBoulder:
    case ChangeWallDiamond: case PassWallDiamond: case ChangeWallBoulder:
      return 8;
    case GateClosed:
      return 10;
    case GrowthDeadly:
      return 15;
    case ExitClosed: case Detonator: case TurnLever: case GateSwitchA: case GateSwitchB:
    case DetonatorDown: case SteelWall1: case SteelWall2: case SteelWall3: case SteelWall4:
    case SteelWall5: case SteelWall6:
      return kBlocked;
    default:
      return IsCollectable(code) ? 1 : 8;  // codes past the last element are inert rubble
  }
}

// What reaching a cell that holds `code` is worth to the stage: kBlocked when it is no goal,
// else the extra way it takes (a creature must still be blown up for its diamonds).
int GoalCost(int code, bool exitOpen) {
  if (exitOpen) return code == ExitOpen ? 0 : kBlocked;
  switch (code) {
    case Diamond: return 0;
    case PassWallDiamond: case ChangeWallBoulder: return 4;
    case LeftCreature: case GrowthDiamond: return 10;
    default: return kBlocked;
  }
}

}  // namespace

int WayToGoal(const SolverWorld& world, RankScratch& s) {
  const CaveWorld& c = world.cave;
  const int w = c.width, h = c.height, count = w * h;
  if (w <= 0 || h <= 0 || count > kCaveCells) return kNoWay;
  const bool exitOpen = c.exitOpen != 0;
  for (int i = 0; i < count; ++i) s.distance[i] = kNoWay;
  for (int32_t& n : s.queued) n = 0;
  const int start = c.heroY * w + c.heroX;
  if (start < 0 || start >= count) return kNoWay;
  s.distance[start] = 0;
  s.queue[0][s.queued[0]++] = static_cast<int16_t>(start);
  // Dial's buckets: every step costs under 32, so 32 buckets taken round in turn suffice.
  int pending = 1;
  for (int d = 0; pending > 0 && d < kNoWay; ++d) {
    int32_t* queued = &s.queued[d % 32];
    int16_t* bucket = s.queue[d % 32];
    for (int k = 0; k < *queued; ++k) {
      const int cell = bucket[k];
      --pending;
      if (s.distance[cell] != d) continue;  // reached sooner by another way
      if (cell != start && GoalCost(c.cells[cell], exitOpen) != kBlocked) return d;
      const int x = cell % w, y = cell / w;
      const int next[4] = {x > 0 ? cell - 1 : -1, x < w - 1 ? cell + 1 : -1, y > 0 ? cell - w : -1,
                           y < h - 1 ? cell + w : -1};
      for (int n : next) {
        if (n < 0) continue;
        const int goal = GoalCost(c.cells[n], exitOpen);
        const int cost = goal != kBlocked ? 1 + goal : StepCost(c.cells[n]);
        if (cost == kBlocked || d + cost >= s.distance[n]) continue;
        s.distance[n] = d + cost;
        s.queue[(d + cost) % 32][s.queued[(d + cost) % 32]++] = static_cast<int16_t>(n);
        ++pending;
      }
    }
    *queued = 0;
  }
  return kNoWay;
}

// Diamonds lying in the cave, and those inside walls that come out as diamonds: a blown-up
// butterfly or a boulder sunk into a change wall is progress before a diamond is taken.
int DiamondsInCave(const CaveWorld& c) {
  int count = 0;
  for (int i = 0; i < c.width * c.height; ++i) {
    const uint8_t code = c.cells[i];
    count += code == Diamond || code == PassWallDiamond || code == ChangeWallBoulder;
  }
  return count;
}

int64_t RankOf(const SolverWorld& world, RankScratch& scratch) {
  const CaveWorld& g = world.cave;
  const int64_t way = WayToGoal(world, scratch);
  const int64_t time = g.timeLeft;
  if (world.cave.exitOpen) return 1000000000 - way * 100 + time * 20;
  const int64_t items = g.bombs + g.hammers + g.boots + g.keys[0] + g.keys[1] + g.keys[2];
  return int64_t{g.diamondsCollected} * 100000 + int64_t{DiamondsInCave(world.cave)} * 20000 - way * 100 +
         items * 300 + time * 20;
}
