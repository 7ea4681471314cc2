// Explosions: the 3 x 3 blast that every destroying rule uses, and the detonator's chain.
#include "cave/cave.h"
#include "cave/cave_sound.h"
#include "cave/level_rules.h"
#include "cave/tick.h"

namespace {

// The blast reaches column x - 1 only from x >= 2, column x only from x >= 1 and column x + 1
// only below width - 1, so the outermost columns are never hit from a neighbour; rows alike.
bool Reaches(int centre, int offset, int size) {
  if (offset < 0) return centre >= 2;
  if (offset == 0) return centre >= 1;
  return centre + 1 < size - 1;
}

void Blast(CaveWorld& world, uint8_t* layer, int x, int y, ExplosionKind kind) {
  for (int dy = -1; dy <= 1; ++dy) {
    if (!Reaches(y, dy, world.height)) continue;
    for (int dx = -1; dx <= 1; ++dx) {
      if (!Reaches(x, dx, world.width)) continue;
      int i = CellIndex(world, x + dx, y + dy);
      if (!IsDestructible(ElementAt(layer, i))) continue;
      Put(layer, i, Explosion);
      if (kind == DiamondExplosion) Put(world.attr, i, kLeavesDiamond);
    }
  }
}

}  // namespace

void Explode(CaveWorld& world, int x, int y, ExplosionKind kind, bool withSound, HeroLossCause cause) {
  // nextCells first, then cells: the scan meets the new Explosion cells it has not reached yet.
  Blast(world, world.nextCells, x, y, kind);
  Blast(world, world.cells, x, y, kind);
  int dx = world.heroX - x, dy = world.heroY - y;
  if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1 && !CaveIsWon(world)) LoseHero(world, cause);
  if (withSound) CaveSound(world, 8);
}

void DetonateAll(CaveWorld& world) {
  for (int y = 0; y < world.height; ++y) {
    for (int x = 0; x < world.width; ++x) {
      if (world.cells[CellIndex(world, x, y)] == Tnt) Explode(world, x, y, PlainExplosion, true);
    }
  }
}
