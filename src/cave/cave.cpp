#include "cave/cave.h"

#include <cstring>

#include "cave/game_state.h"
#include "cave/level_rules.h"
#include "data/level_table.h"

GameState Game;
CaveGrid Cave;
int32_t CaveTickCount;

int CellInHeading(int x, int y, int heading) {
  switch (heading) {
    case HeadLeft: return CellIndex(x - 1, y);
    case HeadUp: return CellIndex(x, y - 1);
    case HeadRight: return CellIndex(x + 1, y);
    case HeadDown: return CellIndex(x, y + 1);
    default: return CellIndex(x, y);
  }
}

bool CaveRowText(int y, char* out, int capacity) {
  if (y < 0 || y >= Cave.height || capacity < Cave.width + 1) return false;
  for (int x = 0; x < Cave.width; ++x) out[x] = static_cast<char>(Cave.cells[CellIndex(x, y)] + 32);
  out[Cave.width] = '\0';
  return true;
}

uint32_t CaveGridHash() {
  uint32_t hash = 2166136261u;
  auto mix = [&hash](uint32_t value) { hash = (hash ^ value) * 16777619u; };
  mix(static_cast<uint32_t>(Cave.width));
  mix(static_cast<uint32_t>(Cave.height));
  for (int y = 0; y < Cave.height; ++y) {
    for (int x = 0; x < Cave.width; ++x) {
      mix(ValueAt(Cave.cells, CellIndex(x, y)));
      mix(ValueAt(Cave.attr, CellIndex(x, y)));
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
void DecodeMap(const LevelInfo& level) {
  const char* map = level.map;
  bool ended = false;
  for (int y = 0; y < level.height && !ended; ++y) {
    const char* row = map + y * (level.width + 2);
    for (int x = 0; x < level.width; ++x) {
      if (row[x] == '\0') {
        ended = true;
        break;
      }
      Cave.cells[y * level.width + x] = static_cast<uint8_t>(static_cast<uint8_t>(row[x]) - 32);
    }
    // The row's CR LF: a text that ends inside them ends here as well. The first line's CR is
    // the terminator the level table's parser wrote over it (the parser keeps the whole map
    // inside the text), not the end of the text.
    if (ended) break;
    if ((y > 0 && row[level.width] == '\0') || row[level.width + 1] == '\0') ended = true;
  }
}

void FindHeroExitAndGrowth() {
  bool heroFound = false, exitFound = false;
  Cave.growth[GrowthOfDiamonds].active = 0;
  Cave.growth[GrowthOfDeadly].active = 0;
  for (int y = 0; y < Cave.height; ++y) {
    for (int x = 0; x < Cave.width; ++x) {
      uint8_t code = Cave.cells[CellIndex(x, y)];
      if (code == HeroStart && !heroFound) {
        heroFound = true;
        Cave.heroX = x;
        Cave.heroY = y;
      } else if (code == ExitClosed && !exitFound) {
        exitFound = true;
        Cave.exitX = x;
        Cave.exitY = y;
      } else if (code == GrowthDiamond) {
        Cave.growth[GrowthOfDiamonds].active = 1;
      } else if (code == GrowthDeadly) {
        Cave.growth[GrowthOfDeadly].active = 1;
      }
    }
  }
}

void ResetCaveCounters(const LevelInfo& level) {
  for (int32_t& k : Game.keys) k = 0;
  Game.bombs = Game.hammers = Game.boots = 0;
  Game.selectedItem = 0;
  Game.diamondsCollected = 0;
  Game.reversedControls = 0;
  Game.freezeLeft = 0;
  Game.turnAngle = 0;
  Game.diamondsNeeded = level.diamondsNeeded;
  Game.timeLeft = level.timeLimit;
}

}  // namespace

bool StartCave(bool restart) {
  int index = Game.levelToStart;
  if (index < 0 || index >= LevelRowCount || index >= kLevelsPerGame) return false;
  int row = LevelOrder[index];
  if (row >= LevelRowCount || row >= kMaxLevelRows) return false;
  const LevelInfo& level = LevelTable[row];
  if (!FitsLayers(level)) return false;
  CurrentLevel = &level;

  Cave.width = level.width;
  Cave.height = level.height;
  // Whole layers are cleared, not only the cave's cells, so nothing of an earlier cave remains.
  std::memset(Cave.cells, 0, sizeof Cave.cells);
  std::memset(Cave.nextCells, 0, sizeof Cave.nextCells);
  std::memset(Cave.attr, 0, sizeof Cave.attr);
  std::memset(Cave.motion, 0, sizeof Cave.motion);
  std::memset(Cave.kick, 0, sizeof Cave.kick);
  std::memset(Cave.newKick, 0, sizeof Cave.newKick);
  std::memset(Cave.fuse, 0, sizeof Cave.fuse);
  DecodeMap(level);
  std::memcpy(Cave.prevCells, Cave.cells, sizeof Cave.cells);

  FindHeroExitAndGrowth();
  Cave.exitOpen = 0;
  Messages.bonusLife = 0;
  ResetCaveCounters(level);

  Cave.tileSet = level.tileSet == 5 ? Game.hero : level.tileSet;
  if (restart) Game.level = Game.levelToStart;

  // The hero is born out of an explosion: the first tick turns it into Hero.
  int heroCell = CellIndex(Cave.heroX, Cave.heroY);
  Put(Cave.cells, heroCell, Explosion);
  Put(Cave.attr, heroCell, kLeavesHero);

  Messages.hurry = 0;
  Messages.hurryPulse = 0;
  Messages.pulseDirection = 1;
  Cave.heroExited = 0;
  Cave.heroLost = 0;
  Cave.heroLostTo = LostToNothing;
  Cave.won = 0;
  Game.firstWorldLives = 5;
  Game.firstWorldScore = 0;
  return true;
}
