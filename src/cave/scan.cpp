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


void LandingSound(CaveWorld& world, int element) {
  if (element == Diamond || (element >= FreezeItem && element <= TimeItem)) {
    CaveSound(world, 5);
  } else if (element == Boulder || element == FallingBlock || element == Tnt || element == LitBomb) {
    CaveSound(world, 6);
  }
}

namespace {

// Moves the object at `from` sideways or down to `to` in nextCells, its fuse with it.
void MoveObject(CaveWorld& world, int from, int to, uint8_t element, int motion) {
  Put(world.nextCells, to, element);
  Put(world.nextCells, from, Empty);
  Put(world.motion, to, motion);
  Put(world.fuse, to, ValueAt(world.fuse, from));
}

// Both layers must be empty, so the roll neither meets what stood there nor what moved there.
bool ClearInBoth(const CaveWorld& world, int index) {
  return ElementAt(world.cells, index) == Empty && ElementAt(world.nextCells, index) == Empty;
}

// Left is tried first. A rolling object moves sideways only; it falls on the next tick.
void Roll(CaveWorld& world, int x, int y, uint8_t c) {
  int here = CellIndex(world, x, y);
  if (x > 0 && ClearInBoth(world, CellIndex(world, x - 1, y)) && ClearInBoth(world, CellIndex(world, x - 1, y + 1))) {
    MoveObject(world, here, CellIndex(world, x - 1, y), c, DirLeft);
  } else if (x < world.width - 1 && ClearInBoth(world, CellIndex(world, x + 1, y)) &&
             ClearInBoth(world, CellIndex(world, x + 1, y + 1))) {
    MoveObject(world, here, CellIndex(world, x + 1, y), c, DirRight);
  }
}

void Fall(CaveWorld& world, int x, int y, uint8_t c) {
  int here = CellIndex(world, x, y);
  int below = CellIndex(world, x, y + 1);
  uint8_t b = ElementAt(world.cells, below);
  bool falling = ValueAt(world.prevCells, here) == Empty;  // arrived during the last tick
  if (b == Empty) {
    MoveObject(world, here, below, c, DirDown);
    // About to land: something stood below a tick ago, or stands two rows down now.
    if (ValueAt(world.prevCells, below) != Empty || ElementAt(world.cells, CellIndex(world, x, y + 2)) != Empty) {
      LandingSound(world, c);
    }
  } else if (IsRound(b)) {
    if (c != FallingBlock) Roll(world, x, y, c);
  } else if (b == RightCreature || b == Hero) {
    if (falling) Explode(world, x, y + 1, PlainExplosion, true, b == Hero ? LostToFall : LostToBlast);
  } else if (b == LeftCreature) {
    if (falling) Explode(world, x, y + 1, DiamondExplosion, true);
  }
}

// A kicked object travels one cell per tick, ignoring gravity, until something blocks it. Left
// tests the target in nextCells, right in cells.
void KickTravel(CaveWorld& world, int x, int y, uint8_t c, int kick) {
  int here = CellIndex(world, x, y);
  bool left = kick == 1;
  int tx = left ? x - 1 : x + 1;
  int target = CellIndex(world, tx, y);
  uint8_t v = left ? ElementAt(world.nextCells, target) : ElementAt(world.cells, target);
  if (v == Empty) {
    MoveObject(world, here, target, c, left ? DirLeft : DirRight);
    Put(world.newKick, here, 0);
    Put(world.newKick, target, kick);
  } else if (IsExplosive(v) || IsCreature(v)) {
    Explode(world, tx, y, v == LeftCreature ? DiamondExplosion : PlainExplosion, true);
  } else {
    Put(world.newKick, here, 0);  // stops, and obeys gravity from the next tick on
  }
}

// A boulder or diamond resting on a pass or change wall sinks into it.
bool SinkIntoWall(CaveWorld& world, int x, int y, uint8_t c) {
  int below = CellIndex(world, x, y + 1);
  uint8_t b = ElementAt(world.cells, below);
  uint8_t inside;
  if (b == ChangeWall) {
    inside = c == Diamond ? ChangeWallDiamond : ChangeWallBoulder;
  } else if (b == PassWall) {
    inside = c == Diamond ? PassWallDiamond : PassWallBoulder;
  } else {
    return false;
  }
  Put(world.nextCells, CellIndex(world, x, y), Empty);
  Put(world.nextCells, below, inside);
  return true;
}

// An object inside a wall comes out below once there is room.
void LeaveWall(CaveWorld& world, int x, int y, uint8_t c) {
  int below = CellIndex(world, x, y + 1);
  if (ElementAt(world.cells, below) != Empty) return;
  bool pass = c == PassWallBoulder || c == PassWallDiamond;
  bool boulder = c == PassWallBoulder || c == ChangeWallDiamond;
  Put(world.nextCells, CellIndex(world, x, y), pass ? PassWall : ChangeWall);
  Put(world.nextCells, below, boulder ? Boulder : Diamond);
  Put(world.motion, below, kMotionLeftWall);
  CaveSound(world, pass ? 33 : 34);
}

void HeavyObjectRule(CaveWorld& world, int x, int y, uint8_t c, int secondsPassed) {
  int here = CellIndex(world, x, y);
  if (c == LitBomb) {
    uint8_t fuse = static_cast<uint8_t>(world.fuse[here] - secondsPassed);
    world.fuse[here] = fuse;
    if (fuse == 0) {
      Explode(world, x, y, PlainExplosion, true);
      return;
    }
  }
  int kick = world.kick[here];
  if (kick == 1 || kick == 2) {
    KickTravel(world, x, y, c, kick);
  } else if (!(c == Boulder && SinkIntoWall(world, x, y, c))) {
    Fall(world, x, y, c);
  }
}

void HeroRule(CaveWorld& world, int x, int y) {
  if (NeighbourScan(world, x, y).deadlyNear) Explode(world, world.heroX, world.heroY, PlainExplosion, false, LostToGrowth);
}

void ElementRule(CaveWorld& world, int x, int y, uint8_t c, const TickInput& input) {
  switch (c) {
    case Diamond:
      if (!SinkIntoWall(world, x, y, c)) Fall(world, x, y, c);
      break;
    case Boulder: case Tnt: case LitBomb:
      HeavyObjectRule(world, x, y, c, input.secondsPassed);
      break;
    case FallingBlock: case Bomb: case Key1: case Key2: case Key3:
    case FreezeItem: case ReverseItem: case DoubleTimeItem: case LifeItem: case TimeItem:
      Fall(world, x, y, c);
      break;
    case PassWallBoulder: case ChangeWallDiamond: case PassWallDiamond: case ChangeWallBoulder:
      LeaveWall(world, x, y, c);
      break;
    case RightCreature: case LeftCreature: case WanderCreature:
      CreatureStep(world, x, y, c);
      break;
    case Hero:
      HeroRule(world, x, y);
      break;
    default:
      break;
  }
}

// An object that arrived during the last tick and now rests on something. True: the cell is
// done.
bool ArrivalRules(CaveWorld& world, int x, int y, uint8_t c) {
  int here = CellIndex(world, x, y);
  int below = CellIndex(world, x, y + 1);
  if (world.prevCells[here] != Empty || world.kick[here] != 0) return false;
  uint8_t b = ElementAt(world.cells, below);
  if (IsExplosive(c) && b != Empty) {
    Explode(world, x, y, PlainExplosion, true);  // it lands itself
    return true;
  }
  if (c == Empty || IsLiving(c)) return false;
  if (IsExplosive(b)) {
    Explode(world, x, y + 1, PlainExplosion, true);
    return true;
  }
  if (b == Detonator) {
    Put(world.motion, below, kMotionChanged);
    Put(world.nextCells, below, DetonatorDown);
    DetonateAll(world);
    return true;
  }
  return false;
}

void EndExplosions(CaveWorld& world, int count) {
  // Explosions are few: memchr jumps between them.
  for (uint8_t* at = world.cells; (at = static_cast<uint8_t*>(std::memchr(at, Explosion, world.cells + count - at)));
       ++at) {
    const int i = static_cast<int>(at - world.cells);
    uint8_t a = world.attr[i];
    if (a >= kLeavesDiamond) {
      world.cells[i] = a == kLeavesDiamond ? Diamond
                      : a == kLeavesHero  ? Hero
                      : a == kLeavesBoulder ? Boulder
                                            : Empty;
      world.attr[i] = 0;
    } else {
      world.cells[i] = Empty;
    }
  }
  std::memcpy(world.nextCells, world.cells, count);
}

void Scan(CaveWorld& world, const TickInput& input) {
  world.scanRunning = true;
  for (int y = 0; y < world.height; ++y) {
    for (int x = 0; x < world.width; ++x) {
      uint8_t c = world.cells[CellIndex(world, x, y)];
      if (!ArrivalRules(world, x, y, c)) ElementRule(world, x, y, c, input);
    }
  }
  world.scanRunning = false;
}

void Commit(CaveWorld& world, int count) {
  std::memcpy(world.kick, world.newKick, count);
  std::memcpy(world.prevCells, world.cells, count);
  std::memcpy(world.cells, world.nextCells, count);
}

}  // namespace

TickEvents CaveTick(CaveWorld& world, const TickInput& input) {
  world.clockMs = input.nowMs;
  int count = world.width * world.height;
  if (world.heroExited) CompleteCave(world);
  std::memset(world.motion, 0, count);
  std::memset(world.newKick, 0, count);
  EndExplosions(world, count);
  Scan(world, input);
  OpenExitWhenReady(world);
  Commit(world, count);
  GrowAll(world);
  HeroCommand(world, input);
  ++world.tickCount;
  return TakeCaveEvents(world);
}
