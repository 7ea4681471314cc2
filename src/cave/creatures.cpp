// Creatures. The wall followers test cells (the world as the tick began); the neighbour test and
// the move itself read nextCells, so two creatures never land in one cell.
#include "cave/creatures.h"

#include "cave/cave.h"
#include "cave/game_state.h"
#include "cave/tick.h"

namespace {

constexpr uint8_t kClockwise[4] = {HeadLeft, HeadUp, HeadRight, HeadDown};

int ClockwiseIndex(int heading) {
  switch (heading) {
    case HeadLeft: return 0;
    case HeadUp: return 1;
    case HeadRight: return 2;
    case HeadDown: return 3;
    default: return -1;
  }
}

// First and second choice by heading (0 none, then 1, 2, 4, 8): a RightCreature tries its right
// turn first, a LeftCreature its left turn; each tries the opposite turn last.
struct TurnChoices {
  uint8_t first;
  uint8_t second;
};

TurnChoices WallFollowerChoices(int creature, int heading) {
  if (heading == HeadNone) {
    return creature == RightCreature ? TurnChoices{HeadDown, HeadDown} : TurnChoices{HeadLeft, HeadLeft};
  }
  uint8_t right = static_cast<uint8_t>(RightTurn(heading));
  uint8_t left = static_cast<uint8_t>(LeftTurn(heading));
  return creature == RightCreature ? TurnChoices{right, left} : TurnChoices{left, right};
}

bool EmptyAtStart(const CaveWorld& world, int x, int y, int heading) {
  return ElementAt(world.cells, CellInHeading(world, x, y, heading)) == Empty;
}

void WallFollowerMove(CaveWorld& world, int x, int y, int creature) {
  int here = CellIndex(world, x, y);
  int heading = world.attr[here];
  TurnChoices turn = WallFollowerChoices(creature, heading);
  if (EmptyAtStart(world, x, y, turn.first)) {
    MoveCreature(world, x, y, creature, turn.first);
  } else if (heading != HeadNone && EmptyAtStart(world, x, y, heading)) {
    MoveCreature(world, x, y, creature, heading);
  } else if (EmptyAtStart(world, x, y, turn.second)) {
    MoveCreature(world, x, y, creature, turn.second);
  } else {
    world.attr[here] = turn.second;  // turns in place
  }
}

// The first free heading of the clockwise order, starting at `start` and taking `count` steps,
// skipping `skip`; 0 when none.
int FirstFree(uint8_t freeMask, int start, int count, int skip) {
  for (int k = 0; k < count; ++k) {
    int h = kClockwise[(start + k) % 4];
    if (h != skip && (freeMask & h)) return h;
  }
  return HeadNone;
}

void WanderMove(CaveWorld& world, int x, int y, const Neighbourhood& n) {
  int here = CellIndex(world, x, y);
  int heading = world.attr[here];
  int at = ClockwiseIndex(heading);  // -1: no heading (or a damaged one)
  int choice = HeadNone;
  if (n.freeCount == 0) {
    Put(world.nextCells, here, WanderCreature);
    world.attr[here] = HeadNone;  // forgets its heading
    return;
  }
  if (n.freeCount == 1) {
    choice = n.freeMask;
  } else if (at < 0) {
    choice = FirstFree(n.freeMask, 0, 4, HeadNone);  // left, up, right, down
  } else if (n.freeCount == 2) {
    // A corridor or a corner: straight on, else left turn, right turn, back.
    choice = (n.freeMask & heading) ? heading : FirstFree(n.freeMask, at + 3, 4, heading);
  } else {
    // A junction: from the left turn, or half the time from straight ahead, clockwise.
    int start = at + 3;
    if (RandomFraction(world.random) >= 0.5) ++start;
    choice = FirstFree(n.freeMask, start, 4, HeadNone);
  }
  if (choice != HeadNone) MoveCreature(world, x, y, WanderCreature, choice);
}

}  // namespace

int LeftTurn(int heading) {
  switch (heading) {
    case HeadLeft: return HeadDown;
    case HeadUp: return HeadLeft;
    case HeadRight: return HeadUp;
    case HeadDown: return HeadRight;
    default: return HeadNone;
  }
}

int RightTurn(int heading) {
  switch (heading) {
    case HeadLeft: return HeadUp;
    case HeadUp: return HeadRight;
    case HeadRight: return HeadDown;
    case HeadDown: return HeadLeft;
    default: return HeadNone;
  }
}

Neighbourhood NeighbourScan(const CaveWorld& world, int x, int y) {
  constexpr uint8_t kHeadings[4] = {HeadLeft, HeadRight, HeadUp, HeadDown};
  const int here = CellIndex(world, x, y);
  const int cells[4] = {here - 1, here + 1, here - world.width, here + world.width};
  uint8_t element[4];
  for (int k = 0; k < 4; ++k) element[k] = ElementAt(world.nextCells, cells[k]);
  Neighbourhood n = {};
  // A hero beside it counts before the deadly growth, and both before any free cell.
  n.heroNear = element[0] == Hero || element[1] == Hero || element[2] == Hero || element[3] == Hero;
  if (n.heroNear) return n;
  n.deadlyNear = element[0] == GrowthDeadly || element[1] == GrowthDeadly || element[2] == GrowthDeadly ||
                 element[3] == GrowthDeadly;
  if (n.deadlyNear) return n;
  for (int k = 0; k < 4; ++k) {
    // Free: empty, or something moved into it during this tick.
    if (element[k] == Empty || ValueAt(world.motion, cells[k]) != 0) {
      n.freeMask = static_cast<uint8_t>(n.freeMask | kHeadings[k]);
      ++n.freeCount;
    }
  }
  return n;
}

void MoveCreature(CaveWorld& world, int x, int y, int creature, int choice) {
  int target = CellInHeading(world, x, y, choice);
  if (ElementAt(world.nextCells, target) != Empty) return;  // stays, keeping its heading
  Put(world.nextCells, CellIndex(world, x, y), Empty);
  Put(world.nextCells, target, creature);
  Put(world.attr, target, choice);
  Put(world.motion, target, DirectionOfHeading(choice));
}

void CreatureStep(CaveWorld& world, int x, int y, int creature) {
  if (world.freezeLeft > 0) return;
  Neighbourhood n = NeighbourScan(world, x, y);
  if (n.heroNear) {
    Explode(world, world.heroX, world.heroY, PlainExplosion, true, LostToCreature);
  } else if (n.deadlyNear) {
    Explode(world, x, y, creature == LeftCreature ? DiamondExplosion : PlainExplosion, true);
  } else if (creature == WanderCreature) {
    WanderMove(world, x, y, n);
  } else {
    WallFollowerMove(world, x, y, creature);
  }
}
