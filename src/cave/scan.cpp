// The tick's order of work and gravity. The scan reads cells (the world as the tick began, plus
// this tick's explosions) and writes nextCells (the world being built); a few reads of
// nextCells keep two moves from landing in one cell.
#include <cstring>

#include "cave/cave.h"
#include "cave/cave_sound.h"
#include "cave/creatures.h"
#include "cave/game_state.h"
#include "cave/hero.h"
#include "cave/level_rules.h"
#include "cave/tick.h"

bool ScanRunning;

void LandingSound(int element) {
  if (element == Diamond || (element >= FreezeItem && element <= TimeItem)) {
    CaveSound(5);
  } else if (element == Boulder || element == FallingBlock || element == Tnt || element == LitBomb) {
    CaveSound(6);
  }
}

namespace {

// Moves the object at `from` sideways or down to `to` in nextCells, its fuse with it.
void MoveObject(int from, int to, uint8_t element, int motion) {
  Put(Cave.nextCells, to, element);
  Put(Cave.nextCells, from, Empty);
  Put(Cave.motion, to, motion);
  Put(Cave.fuse, to, ValueAt(Cave.fuse, from));
}

// Both layers must be empty, so the roll neither meets what stood there nor what moved there.
bool ClearInBoth(int index) {
  return ElementAt(Cave.cells, index) == Empty && ElementAt(Cave.nextCells, index) == Empty;
}

// Left is tried first. A rolling object moves sideways only; it falls on the next tick.
void Roll(int x, int y, uint8_t c) {
  int here = CellIndex(x, y);
  if (x > 0 && ClearInBoth(CellIndex(x - 1, y)) && ClearInBoth(CellIndex(x - 1, y + 1))) {
    MoveObject(here, CellIndex(x - 1, y), c, DirLeft);
  } else if (x < Cave.width - 1 && ClearInBoth(CellIndex(x + 1, y)) &&
             ClearInBoth(CellIndex(x + 1, y + 1))) {
    MoveObject(here, CellIndex(x + 1, y), c, DirRight);
  }
}

void Fall(int x, int y, uint8_t c) {
  int here = CellIndex(x, y);
  int below = CellIndex(x, y + 1);
  uint8_t b = ElementAt(Cave.cells, below);
  bool falling = ValueAt(Cave.prevCells, here) == Empty;  // arrived during the last tick
  if (b == Empty) {
    MoveObject(here, below, c, DirDown);
    // About to land: something stood below a tick ago, or stands two rows down now.
    if (ValueAt(Cave.prevCells, below) != Empty || ElementAt(Cave.cells, CellIndex(x, y + 2)) != Empty) {
      LandingSound(c);
    }
  } else if (IsRound(b)) {
    if (c != FallingBlock) Roll(x, y, c);
  } else if (b == RightCreature || b == Hero) {
    if (falling) Explode(x, y + 1, PlainExplosion, true, b == Hero ? LostToFall : LostToBlast);
  } else if (b == LeftCreature) {
    if (falling) Explode(x, y + 1, DiamondExplosion, true);
  }
}

// A kicked object travels one cell per tick, ignoring gravity, until something blocks it. Left
// tests the target in nextCells, right in cells.
void KickTravel(int x, int y, uint8_t c, int kick) {
  int here = CellIndex(x, y);
  bool left = kick == 1;
  int tx = left ? x - 1 : x + 1;
  int target = CellIndex(tx, y);
  uint8_t v = left ? ElementAt(Cave.nextCells, target) : ElementAt(Cave.cells, target);
  if (v == Empty) {
    MoveObject(here, target, c, left ? DirLeft : DirRight);
    Put(Cave.newKick, here, 0);
    Put(Cave.newKick, target, kick);
  } else if (IsExplosive(v) || IsCreature(v)) {
    Explode(tx, y, v == LeftCreature ? DiamondExplosion : PlainExplosion, true);
  } else {
    Put(Cave.newKick, here, 0);  // stops, and obeys gravity from the next tick on
  }
}

// A boulder or diamond resting on a pass or change wall sinks into it.
bool SinkIntoWall(int x, int y, uint8_t c) {
  int below = CellIndex(x, y + 1);
  uint8_t b = ElementAt(Cave.cells, below);
  uint8_t inside;
  if (b == ChangeWall) {
    inside = c == Diamond ? ChangeWallDiamond : ChangeWallBoulder;
  } else if (b == PassWall) {
    inside = c == Diamond ? PassWallDiamond : PassWallBoulder;
  } else {
    return false;
  }
  Put(Cave.nextCells, CellIndex(x, y), Empty);
  Put(Cave.nextCells, below, inside);
  return true;
}

// An object inside a wall comes out below once there is room.
void LeaveWall(int x, int y, uint8_t c) {
  int below = CellIndex(x, y + 1);
  if (ElementAt(Cave.cells, below) != Empty) return;
  bool pass = c == PassWallBoulder || c == PassWallDiamond;
  bool boulder = c == PassWallBoulder || c == ChangeWallDiamond;
  Put(Cave.nextCells, CellIndex(x, y), pass ? PassWall : ChangeWall);
  Put(Cave.nextCells, below, boulder ? Boulder : Diamond);
  Put(Cave.motion, below, kMotionLeftWall);
  CaveSound(pass ? 33 : 34);
}

void HeavyObjectRule(int x, int y, uint8_t c, int secondsPassed) {
  int here = CellIndex(x, y);
  if (c == LitBomb) {
    uint8_t fuse = static_cast<uint8_t>(Cave.fuse[here] - secondsPassed);
    Cave.fuse[here] = fuse;
    if (fuse == 0) {
      Explode(x, y, PlainExplosion, true);
      return;
    }
  }
  int kick = Cave.kick[here];
  if (kick == 1 || kick == 2) {
    KickTravel(x, y, c, kick);
  } else if (!(c == Boulder && SinkIntoWall(x, y, c))) {
    Fall(x, y, c);
  }
}

void HeroRule(int x, int y) {
  if (NeighbourScan(x, y).deadlyNear) Explode(Cave.heroX, Cave.heroY, PlainExplosion, false, LostToGrowth);
}

void ElementRule(int x, int y, uint8_t c, const TickInput& input) {
  switch (c) {
    case Diamond:
      if (!SinkIntoWall(x, y, c)) Fall(x, y, c);
      break;
    case Boulder: case Tnt: case LitBomb:
      HeavyObjectRule(x, y, c, input.secondsPassed);
      break;
    case FallingBlock: case Bomb: case Key1: case Key2: case Key3:
    case FreezeItem: case ReverseItem: case DoubleTimeItem: case LifeItem: case TimeItem:
      Fall(x, y, c);
      break;
    case PassWallBoulder: case ChangeWallDiamond: case PassWallDiamond: case ChangeWallBoulder:
      LeaveWall(x, y, c);
      break;
    case RightCreature: case LeftCreature: case WanderCreature:
      CreatureStep(x, y, c, *input.random);
      break;
    case Hero:
      HeroRule(x, y);
      break;
    default:
      break;
  }
}

// An object that arrived during the last tick and now rests on something. True: the cell is
// done.
bool ArrivalRules(int x, int y, uint8_t c) {
  int here = CellIndex(x, y);
  int below = CellIndex(x, y + 1);
  if (Cave.prevCells[here] != Empty || Cave.kick[here] != 0) return false;
  uint8_t b = ElementAt(Cave.cells, below);
  if (IsExplosive(c) && b != Empty) {
    Explode(x, y, PlainExplosion, true);  // it lands itself
    return true;
  }
  if (c == Empty || IsLiving(c)) return false;
  if (IsExplosive(b)) {
    Explode(x, y + 1, PlainExplosion, true);
    return true;
  }
  if (b == Detonator) {
    Put(Cave.motion, below, kMotionChanged);
    Put(Cave.nextCells, below, DetonatorDown);
    DetonateAll();
    return true;
  }
  return false;
}

void EndExplosions(int count) {
  for (int i = 0; i < count; ++i) {
    if (Cave.cells[i] == Explosion) {
      uint8_t a = Cave.attr[i];
      if (a >= kLeavesDiamond) {
        Cave.cells[i] = a == kLeavesDiamond ? Diamond
                        : a == kLeavesHero  ? Hero
                        : a == kLeavesBoulder ? Boulder
                                              : Empty;
        Cave.attr[i] = 0;
      } else {
        Cave.cells[i] = Empty;
      }
    }
    Cave.nextCells[i] = Cave.cells[i];
  }
}

void Scan(const TickInput& input) {
  ScanRunning = true;
  for (int y = 0; y < Cave.height; ++y) {
    for (int x = 0; x < Cave.width; ++x) {
      uint8_t c = Cave.cells[CellIndex(x, y)];
      if (!ArrivalRules(x, y, c)) ElementRule(x, y, c, input);
    }
  }
  ScanRunning = false;
}

void Commit(int count) {
  for (int i = 0; i < count; ++i) {
    Cave.kick[i] = Cave.newKick[i];
    Cave.prevCells[i] = Cave.cells[i];
    Cave.cells[i] = Cave.nextCells[i];
  }
}

}  // namespace

TickEvents CaveTick(const TickInput& input) {
  CaveClockMs = input.nowMs;
  int count = Cave.width * Cave.height;
  if (Cave.heroExited) CompleteCave();
  std::memset(Cave.motion, 0, count);
  std::memset(Cave.newKick, 0, count);
  EndExplosions(count);
  Scan(input);
  OpenExitWhenReady();
  Commit(count);
  GrowAll(*input.random);
  HeroCommand(input);
  ++CaveTickCount;
  return TakeCaveEvents();
}
