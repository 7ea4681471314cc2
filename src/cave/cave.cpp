#include "cave/cave.h"

#include <cstring>

#include "cave/game_state.h"
#include "cave/level_rules.h"
#include "data/level_table.h"

bool CaveRowText(const CaveWorld& world, int y, char* out, int capacity) {
  if (y < 0 || y >= world.height || capacity < world.width + 1) return false;
  for (int x = 0; x < world.width; ++x) out[x] = static_cast<char>(world.cells[CellIndex(world, x, y)] + 32);
  out[world.width] = '\0';
  return true;
}

uint32_t CaveGridHash(const CaveWorld& world) {
  uint32_t hash = 2166136261u;
  auto mix = [&hash](uint32_t value) { hash = (hash ^ value) * 16777619u; };
  mix(static_cast<uint32_t>(world.width));
  mix(static_cast<uint32_t>(world.height));
  for (int y = 0; y < world.height; ++y) {
    for (int x = 0; x < world.width; ++x) {
      mix(ValueAt(world.cells, CellIndex(world, x, y)));
      mix(ValueAt(world.attr, CellIndex(world, x, y)));
    }
  }
  return hash;
}

namespace {

// The row under the cave must fit too: it reads as Empty.
bool FitsLayers(const LevelInfo& level) {
  return level.map != nullptr && level.width > 0 && level.height > 0 && level.width <= kCaveCells &&
         level.height < kCaveCells && level.width * (level.height + 1) <= kCaveCells;
}

// The map holds height rows of width characters and CR LF; a character is code + 32. A text
// that ends early leaves the rest of the cave empty.
void DecodeMap(CaveWorld& world, const LevelInfo& level) {
  const char* map = level.map;
  bool ended = false;
  for (int y = 0; y < level.height && !ended; ++y) {
    const char* row = map + y * (level.width + 2);
    for (int x = 0; x < level.width; ++x) {
      if (row[x] == '\0') {
        ended = true;
        break;
      }
      world.cells[y * level.width + x] = static_cast<uint8_t>(static_cast<uint8_t>(row[x]) - 32);
    }
    // The row's CR LF: a text that ends inside them ends here as well. The first line's CR is
    // the terminator the level table's parser wrote over it (the parser keeps the whole map
    // inside the text), not the end of the text.
    if (ended) break;
    if ((y > 0 && row[level.width] == '\0') || row[level.width + 1] == '\0') ended = true;
  }
}

void FindHeroExitAndGrowth(CaveWorld& world) {
  bool heroFound = false, exitFound = false;
  world.growth[GrowthOfDiamonds].active = 0;
  world.growth[GrowthOfDeadly].active = 0;
  for (int y = 0; y < world.height; ++y) {
    for (int x = 0; x < world.width; ++x) {
      uint8_t code = world.cells[CellIndex(world, x, y)];
      if (code == HeroStart && !heroFound) {
        heroFound = true;
        world.heroX = x;
        world.heroY = y;
      } else if (code == ExitClosed && !exitFound) {
        exitFound = true;
        world.exitX = x;
        world.exitY = y;
      } else if (code == GrowthDiamond) {
        world.growth[GrowthOfDiamonds].active = 1;
      } else if (code == GrowthDeadly) {
        world.growth[GrowthOfDeadly].active = 1;
      }
    }
  }
}

void ResetCaveCounters(CaveWorld& world, const LevelInfo& level) {
  for (int32_t& k : world.keys) k = 0;
  world.bombs = world.hammers = world.boots = 0;
  world.selectedItem = 0;
  world.diamondsCollected = 0;
  world.reversedControls = 0;
  world.freezeLeft = 0;
  world.turnAngle = 0;
  world.diamondsNeeded = level.diamondsNeeded;
  world.timeLeft = level.timeLimit;
}

}  // namespace

bool StartCave(CaveWorld& world, const Campaign& campaign) {
  int index = campaign.levelToStart;
  if (index < 0 || index >= LevelRowCount || index >= kLevelsPerGame) return false;
  int row = LevelOrder[index];
  if (row >= LevelRowCount || row >= kMaxLevelRows) return false;
  const LevelInfo& level = LevelTable[row];
  if (!FitsLayers(level)) return false;
  CurrentLevel = &level;

  world.width = level.width;
  world.height = level.height;
  // Whole layers are cleared, not only the cave's cells, so nothing of an earlier cave remains.
  std::memset(world.cells, 0, sizeof world.cells);
  std::memset(world.nextCells, 0, sizeof world.nextCells);
  std::memset(world.attr, 0, sizeof world.attr);
  std::memset(world.motion, 0, sizeof world.motion);
  std::memset(world.kick, 0, sizeof world.kick);
  std::memset(world.newKick, 0, sizeof world.newKick);
  std::memset(world.fuse, 0, sizeof world.fuse);
  DecodeMap(world, level);
  std::memcpy(world.prevCells, world.cells, sizeof world.cells);

  FindHeroExitAndGrowth(world);
  world.exitOpen = 0;
  world.messages.bonusLife = 0;
  ResetCaveCounters(world, level);

  world.tileSet = level.tileSet == 5 ? campaign.hero : level.tileSet;
  world.level = index;
  world.values = CaveLevelValues{level.diamondValue, level.extraDiamondValue, level.timeBonus, level.effectTime,
                                 level.diamondsTotal};

  // The hero is born out of an explosion: the first tick turns it into Hero.
  int heroCell = CellIndex(world, world.heroX, world.heroY);
  Put(world.cells, heroCell, Explosion);
  Put(world.attr, heroCell, kLeavesHero);

  world.messages.hurry = 0;
  world.heroExited = 0;
  world.heroLost = 0;
  world.heroLostTo = LostToNothing;
  world.won = 0;
  const bool practice = InFirstWorld(index);
  world.score = practice ? 0 : campaign.score;
  world.lives = practice ? 5 : campaign.lives;
  world.scoreKept = world.score;
  world.livesKept = world.lives;
  return true;
}
