// The game tick: five times a second the cave moves from one state to the next.
#pragma once

#include <cstdint>

enum ExplosionKind { PlainExplosion, DiamondExplosion };

// One tick: completion, explosions ending, the scan (which reads cells and writes nextCells),
// the exit, the commit, growth, and finally the hero's queued move.
void CaveTick();

// The 3 x 3 explosion around (x, y), kept off the outermost rows and columns. Loses the hero when
// it lies within one cell.
void Explode(int x, int y, ExplosionKind kind, bool withSound);

// Every Tnt of the cave explodes, in reading order.
void DetonateAll();

// The sound of a falling object about to land.
void LandingSound(int element);

// Growth of both masses (diamond first), straight into cells.
void GrowAll();

// True while the scan of a tick runs (actions are refused then).
extern bool ScanRunning;
