// Everything a running cave changes, in one plain value: the cell layers, the hero, this cave's
// counters, the hero's pose, the messages and events it raises and its own random generator.
// Fixed arrays and no pointers, so a copy is a snapshot that ticks on exactly like the original.
#pragma once

#include <cstdint>

#include "cave/elements.h"
#include "cave/random.h"
#include "cave/tick.h"

constexpr int kCaveCells = 4096;
constexpr int kSoundTrailLength = 32;

// One growing mass (GrowthDiamond or GrowthDeadly).
struct Growth {
  uint8_t active;
  int32_t counter;   // ticks since the last growth; survives cave starts
  int32_t interval = 10;  // grows when counter exceeds it; survives cave starts
  int32_t candidateCount;
  int16_t candidates[kCaveCells];
};

enum GrowthKind { GrowthOfDiamonds = 0, GrowthOfDeadly = 1 };

// The level's numbers the rules use while the cave runs, taken from its table row at the start.
struct CaveLevelValues {
  int32_t diamondValue;
  int32_t extraDiamondValue;
  int32_t timeBonus;
  int32_t effectTime;
  int32_t diamondsTotal;
};

// The hurry clock and the bonus life message; how long they show is the view's business.
struct CaveMessages {
  uint8_t hurry;        // timeLeft is below 11: the clock pulses
  uint8_t bonusLife;    // "Bonus life!" is shown for a while after bonusLifeAt
  uint32_t bonusLifeAt;
};

// The cave's sounds, remembered in a short trail so a headless run (and the tests) can tell which
// sounds a tick made.
struct SoundTrail {
  int32_t count;  // sounds made since the trail was last cleared (may exceed the length)
  uint8_t ids[kSoundTrailLength];
};

struct CaveWorld {
  // --- the cells ---
  int32_t width;
  int32_t height;
  uint8_t cells[kCaveCells];      // the world between ticks
  uint8_t nextCells[kCaveCells];  // the world the tick in progress builds
  uint8_t prevCells[kCaveCells];  // cells as they stood during the previous tick
  uint8_t attr[kCaveCells];       // creature heading bits; for Explosion what follows it
  uint8_t motion[kCaveCells];     // what moved into each cell during the last tick (for the view)
  uint8_t kick[kCaveCells];       // 1, 2 kicked left, right; 3, 4 pushed left, right
  uint8_t newKick[kCaveCells];    // kick states handed to the next tick
  uint8_t fuse[kCaveCells];       // seconds left on a LitBomb
  int32_t heroX, heroY;
  int32_t exitX, exitY;
  uint8_t exitOpen;
  uint8_t heroExited;
  uint8_t heroLost;    // an explosion reached the hero; until the next cave start
  uint8_t heroLostTo;  // the HeroLossCause of the first explosion that reached the hero
  uint8_t won;         // the win was booked; until the next cave start
  Growth growth[2];    // indexed by GrowthKind
  int32_t tileSet;

  // --- this cave's counters (a saved game keeps them in its block) ---
  int32_t diamondsNeeded;
  int32_t diamondsCollected;
  int32_t timeLeft;
  int32_t keys[3];
  int32_t bombs;
  int32_t hammers;
  int32_t boots;
  int32_t reversedControls;
  int32_t freezeLeft;
  int32_t turnAngle;
  int32_t selectedItem;  // 0 none, 1 bomb, 2 hammer, 3 boot
  uint32_t exitOpenedAt;

  // --- the score and lives in force while the cave runs: the practice world's own, which start
  // afresh with every cave, or the campaign's, which the campaign takes back after each frame ---
  int32_t level;  // the level index being played (0 to 99)
  int32_t score;
  int32_t lives;
  int32_t previousScore;  // the score before its last addition, for the bonus life
  int32_t scoreKept, livesKept;  // score and lives as the campaign last took them back
  CaveLevelValues values;

  // --- the hero's pose, what the cave raised, and its clock ---
  uint8_t heroPose;      // what the view shows the hero doing (hero.h)
  uint8_t poseHold;      // a pose lasts while this counts down, one tick
  bool actedThisTick;    // one action per tick; the cave's frame clears it after each tick
  bool scanRunning;      // the scan of a tick runs (actions are refused then)
  CaveMessages messages;
  TickEvents pending;    // reported since the caller last took them (TakeCaveEvents)
  SoundTrail sounds;
  int32_t tickCount;     // ticks of this world since it was made; the move queue stamps commands
  uint32_t clockMs;      // the clock as the last tick was handed it: messages count from it
  RandomGenerator random;  // the cave's own: creatures, growth, idle poses
};

inline int CellIndex(const CaveWorld& world, int x, int y) { return y * world.width + x; }
