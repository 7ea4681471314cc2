// Creatures. The wall followers test cells (the world as the tick began); the neighbour test and
// the move itself read nextCells, so two creatures never land in one cell.
#include "cave/creatures.h"

#include "cave/cave.h"
#include "cave/game_state.h"
#include "cave/tick.h"

namespace {

constexpr uint8_t kClockwise[4] = {HeadLeft, HeadUp, HeadRight, HeadDown};

int ClockwiseIndex(int heading) {
  for (int i = 0; i < 4; ++i) {
    if (kClockwise[i] == heading) return i;
  }
  return -1;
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
  int i = ClockwiseIndex(heading);
  return i < 0 ? 0 : kClockwise[(i + 3) % 4];
}

int RightTurn(int heading) {
  int i = ClockwiseIndex(heading);
  return i < 0 ? 0 : kClockwise[(i + 1) % 4];
}

Neighbourhood NeighbourScan(const CaveWorld& world, int x, int y) {
  Neighbourhood n = {};
  const int headings[4] = {HeadLeft, HeadRight, HeadUp, HeadDown};
  int cells[4];
  for (int k = 0; k < 4; ++k) cells[k] = CellInHeading(world, x, y, headings[k]);
  for (int k = 0; k < 4; ++k) {
    if (ElementAt(world.nextCells, cells[k]) == Hero) n.heroNear = true;
  }
  if (n.heroNear) return n;
  for (int k = 0; k < 4; ++k) {
    if (ElementAt(world.nextCells, cells[k]) == GrowthDeadly) n.deadlyNear = true;
  }
  if (n.deadlyNear) return n;
  for (int k = 0; k < 4; ++k) {
    // Free: empty, or something moved into it during this tick.
    if (ElementAt(world.nextCells, cells[k]) == Empty || ValueAt(world.motion, cells[k]) != 0) {
      n.freeMask = static_cast<uint8_t>(n.freeMask | headings[k]);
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
