// The game tick: five times a second the cave moves from one state to the next. The tick reads
// and writes only the world it is given and reads what its caller hands it; what it would have
// others do (sounds, screen switches, camera moves) it reports back.
#pragma once

#include <cstdint>

#include "cave/random.h"

struct CaveWorld;

enum ExplosionKind { PlainExplosion, DiamondExplosion };

// What took the hero, for the words the lost screen shows.
enum HeroLossCause : uint8_t {
  LostToNothing = 0,  // the hero is not lost
  LostToTime,         // the clock ran out
  LostToFall,         // something fell on the hero
  LostToCreature,     // a creature touched the hero, or the hero walked into one
  LostToBlast,        // an explosion (a bomb, Tnt, a creature blown up) reached the hero
  LostToGrowth,       // the hero stood next to the deadly growth
  LostByGivingUp,     // the player gave the hero up (the skull)
};

// What the tick is given: the hero's command the playing screen took from its input, and the
// time the rules count with (the randomness is the world's own).
struct TickInput {
  int32_t command;        // 0 none, else a direction 1 to 4, plus kActFlag to act
  bool playing;           // the playing screen runs and no other screen is asked for
  int32_t secondsPassed;  // whole seconds since the last frame: lit bomb fuses burn that long
  uint32_t nowMs;         // the clock, for the moments the messages count from
};

constexpr int kEventSoundCapacity = 256;
constexpr uint8_t kStopAllSounds = 255;  // in the sound list: every sound playing stops here

// What happened since the caller last asked, in the order it happened.
struct TickEvents {
  bool ticked;        // a tick ran (RunCaveFrame)
  int32_t soundCount;
  uint8_t sounds[kEventSoundCapacity];  // sound ids to play, or kStopAllSounds
  bool heroLost;      // an explosion reached the hero
  bool caveWon;       // the hero's walk into the exit was booked
  bool heroWalked;    // a walk was tried: the view may have to scroll
  bool turnStarted;   // a lever was pulled: the view takes its snapshot
  int8_t turned;      // the grid was rebuilt a quarter turn: +1 counter-clockwise, -1 clockwise
};

// One tick: completion, explosions ending, the scan (which reads cells and writes nextCells),
// the exit, the commit, growth, and finally the hero's command.
TickEvents CaveTick(CaveWorld& world, const TickInput& input);

// The events gathered since the last call (by CaveTick or by a rule run between ticks), and a
// clean slate.
TickEvents TakeCaveEvents(CaveWorld& world);

// The 3 x 3 explosion around (x, y), kept off the outermost rows and columns. Loses the hero when
// it lies within one cell, to `cause`.
void Explode(CaveWorld& world, int x, int y, ExplosionKind kind, bool withSound, HeroLossCause cause = LostToBlast);

// Every Tnt of the cave explodes, in reading order.
void DetonateAll(CaveWorld& world);

// The sound of a falling object about to land.
void LandingSound(CaveWorld& world, int element);

// Growth of both masses (diamond first), straight into cells.
void GrowAll(CaveWorld& world);

