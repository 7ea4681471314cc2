/*
 * Wraps the cave for the search: it starts a cave at a table row with a fresh campaign and replay
 * clock, plays one command a step, and hashes a state two ways. SolverWorldHash mixes the grids,
 * fuses, hero, flags, growths and counters, so that distinct states differ. SolverLayoutHash mixes
 * only the cells with bare dirt blanked, the hero's cell and the items held, so states that differ
 * in timing fall in one bucket.
 */
#include "cave/solver_world.h"

#include <cstring>

#include "cave/cave_sound.h"
#include "cave/game_state.h"

namespace {

// The elements that would fall, so that dirt under them stays in the layout.
bool Falls(int code) {
  switch (code) {
    case Diamond: case Boulder: case FallingBlock: case Bomb: case Tnt: case LitBomb: case Key1: case Key2:
    case Key3: case FreezeItem: case ReverseItem: case DoubleTimeItem: case LifeItem: case TimeItem:
      return true;
    default:
      return false;
  }
}

constexpr int kMaxTurnFrames = 50;  // a quarter turn takes three frames

struct Hasher {
  uint64_t h = 0x243F6A8885A308D3ull;
  void Mix(uint64_t v) {
    h = (h ^ v) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
  }
  // The tail bytes go in low byte first, with the count in the top byte: five bytes mix as one
  // word holding them, XORed with 5 << 56.
  void MixBytes(const uint8_t* bytes, int count) {
    int i = 0;
    for (; i + 8 <= count; i += 8) {
      uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      Mix(word);
    }
    uint64_t rest = 0;
    for (int k = 0; i < count; ++i, ++k) rest |= static_cast<uint64_t>(bytes[i]) << (8 * k);
    Mix(rest ^ (static_cast<uint64_t>(count) << 56));
  }
};

}  // namespace

void StartSolverWorld(SolverWorld& world, int index, unsigned seed) {
  Campaign campaign{};
  StartCaveOfRow(world.cave, campaign, index, seed);
  world.clock = ReplayClock{};
}

void StepSolverWorld(SolverWorld& world, int select, int32_t command) {
  if (select >= 0) world.cave.selectedItem = select;
  PlayFrame(world.cave, world.clock, command);
  // A turn started by the command is played out, for at most 50 frames, so a step ends between
  // turns unless that bound is reached.
  for (int i = 0; i < kMaxTurnFrames && world.cave.turnAngle != 0; ++i) PlayFrame(world.cave, world.clock, 0);
  TakeCaveEvents(world.cave);
}

uint64_t SolverWorldHash(const SolverWorld& world, bool randomCave) {
  const CaveWorld& c = world.cave;
  const CaveWorld& g = world.cave;
  Hasher hasher;
  int count = c.width * c.height;
  if (count < 0 || count > kCaveCells) count = kCaveCells;
  hasher.Mix(static_cast<uint64_t>(c.width) << 32 | static_cast<uint32_t>(c.height));
  hasher.MixBytes(c.cells, count);
  hasher.MixBytes(c.prevCells, count);
  hasher.MixBytes(c.attr, count);
  hasher.MixBytes(c.kick, count);
  hasher.MixBytes(c.fuse, count);
  hasher.Mix(static_cast<uint64_t>(c.heroX) << 32 | static_cast<uint32_t>(c.heroY));
  hasher.Mix(c.exitOpen | c.heroExited << 8 | c.heroLost << 16 | c.won << 24);
  for (const Growth& growth : c.growth) {
    hasher.Mix(static_cast<uint64_t>(growth.counter) << 32 | static_cast<uint32_t>(growth.interval));
    hasher.Mix(growth.active);
  }
  const int32_t counters[] = {g.diamondsNeeded, g.diamondsCollected, g.keys[0], g.keys[1], g.keys[2], g.bombs,
                              g.hammers, g.boots, g.reversedControls, g.freezeLeft, g.turnAngle};
  for (int32_t v : counters) hasher.Mix(static_cast<uint32_t>(v));
  // The random state counts only in caves that draw on it; elsewhere, states that differ only
  // there merge.
  if (randomCave) hasher.Mix(world.cave.random.state);
  // Where a second's tick burns a fuse or a freeze, the place of the tick in its second counts.
  bool burning = g.freezeLeft > 0;
  for (int i = 0; i < count && !burning; ++i) burning = c.cells[i] == LitBomb;
  // Ticks are 200 ms apart, so this is the tick's slot in its second: 1450 ms gives 7, and 7 mod 5
  // is slot 2.
  if (burning) hasher.Mix(world.clock.clockMs / 200 % 5);
  return hasher.h;
}

uint64_t SolverLayoutHash(const SolverWorld& world) {
  const CaveWorld& c = world.cave;
  const CaveWorld& g = world.cave;
  Hasher hasher;
  int count = c.width * c.height;
  if (count < 0 || count > kCaveCells) count = kCaveCells;
  for (int i = 0; i < count; i += 8) {
    uint64_t word = 0;
    for (int k = 0; k < 8 && i + k < count; ++k) {
      const int at = i + k;
      const uint8_t code = c.cells[at];
      // Dirt holding up something that would fall is part of the layout.
      const bool bare = code == Dirt && !(at >= c.width && Falls(c.cells[at - c.width]));
      // Bare dirt reads as 0, so states that dug out different dirt can share a layout.
      word |= static_cast<uint64_t>(bare ? 0 : code) << (8 * k);
    }
    hasher.Mix(word);
  }
  hasher.Mix(static_cast<uint64_t>(c.heroX) << 32 | static_cast<uint32_t>(c.heroY));
  const int32_t counters[] = {g.diamondsCollected, g.keys[0], g.keys[1], g.keys[2], g.bombs, g.hammers, g.boots};
  for (int32_t v : counters) hasher.Mix(static_cast<uint32_t>(v));
  return hasher.h;
}
