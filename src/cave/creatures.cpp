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

bool EmptyAtStart(int x, int y, int heading) {
  return ElementAt(Cave.cells, CellInHeading(x, y, heading)) == Empty;
}

void WallFollowerMove(int x, int y, int creature) {
  int here = CellIndex(x, y);
  int heading = Cave.attr[here];
  TurnChoices turn = WallFollowerChoices(creature, heading);
  if (EmptyAtStart(x, y, turn.first)) {
    MoveCreature(x, y, creature, turn.first);
  } else if (heading != HeadNone && EmptyAtStart(x, y, heading)) {
    MoveCreature(x, y, creature, heading);
  } else if (EmptyAtStart(x, y, turn.second)) {
    MoveCreature(x, y, creature, turn.second);
  } else {
    Cave.attr[here] = turn.second;  // turns in place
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

void WanderMove(int x, int y, const Neighbourhood& n, RandomGenerator& random) {
  int here = CellIndex(x, y);
  int heading = Cave.attr[here];
  int at = ClockwiseIndex(heading);  // -1: no heading (or a damaged one)
  int choice = HeadNone;
  if (n.freeCount == 0) {
    Put(Cave.nextCells, here, WanderCreature);
    Cave.attr[here] = HeadNone;  // forgets its heading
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
    if (RandomFraction(random) >= 0.5) ++start;
    choice = FirstFree(n.freeMask, start, 4, HeadNone);
  }
  if (choice != HeadNone) MoveCreature(x, y, WanderCreature, choice);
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

Neighbourhood NeighbourScan(int x, int y) {
  Neighbourhood n = {};
  const int headings[4] = {HeadLeft, HeadRight, HeadUp, HeadDown};
  int cells[4];
  for (int k = 0; k < 4; ++k) cells[k] = CellInHeading(x, y, headings[k]);
  for (int k = 0; k < 4; ++k) {
    if (ElementAt(Cave.nextCells, cells[k]) == Hero) n.heroNear = true;
  }
  if (n.heroNear) return n;
  for (int k = 0; k < 4; ++k) {
    if (ElementAt(Cave.nextCells, cells[k]) == GrowthDeadly) n.deadlyNear = true;
  }
  if (n.deadlyNear) return n;
  for (int k = 0; k < 4; ++k) {
    // Free: empty, or something moved into it during this tick.
    if (ElementAt(Cave.nextCells, cells[k]) == Empty || ValueAt(Cave.motion, cells[k]) != 0) {
      n.freeMask = static_cast<uint8_t>(n.freeMask | headings[k]);
      ++n.freeCount;
    }
  }
  return n;
}

void MoveCreature(int x, int y, int creature, int choice) {
  int target = CellInHeading(x, y, choice);
  if (ElementAt(Cave.nextCells, target) != Empty) return;  // stays, keeping its heading
  Put(Cave.nextCells, CellIndex(x, y), Empty);
  Put(Cave.nextCells, target, creature);
  Put(Cave.attr, target, choice);
  Put(Cave.motion, target, DirectionOfHeading(choice));
}

void CreatureStep(int x, int y, int creature, RandomGenerator& random) {
  if (Game.freezeLeft > 0) return;
  Neighbourhood n = NeighbourScan(x, y);
  if (n.heroNear) {
    Explode(Cave.heroX, Cave.heroY, PlainExplosion, true, LostToCreature);
  } else if (n.deadlyNear) {
    Explode(x, y, creature == LeftCreature ? DiamondExplosion : PlainExplosion, true);
  } else if (creature == WanderCreature) {
    WanderMove(x, y, n, random);
  } else {
    WallFollowerMove(x, y, creature);
  }
}
