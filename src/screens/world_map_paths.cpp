// Which level a map point picks, which pathways are open, and the way from level to level.
#include <cstdint>

#include "screens/game_world.h"
#include "data/level_table.h"
#include "screens/world_map.h"
#include "screens/world_map_hooks.h"

MapPoint MapPositions[kLevelsPerGame];

void SetUpMapForHero(int hero) {
  // Hero 0 has entries 0 to 59 and then the shared 120 to 159; hero 1 has 60 to 159.
  for (int level = 0; level < kLevelsPerGame; ++level) {
    const int entry = hero == 1 || level >= 60 ? level + 60 : level;
    MapPositions[level] = MapPositionTable[entry];
  }
  MapWalkTarget = Game.level;
}

MapPoint LevelPoint(int level) {
  if (level < 0) level = 0;
  if (level >= kLevelsPerGame) level = kLevelsPerGame - 1;
  return MapPositions[level];
}

bool LevelOpen(int level) {
  if (level < 0 || level >= kLevelsPerGame) return false;
  return TestMark(Game.unlocked, LevelOrder[level]);
}

int NearestPoint(int x, int y, int64_t* squaredDistance) {
  int nearest = 0;
  int64_t best = INT64_MAX;
  for (int level = 0; level < kLevelsPerGame; ++level) {
    const int64_t dx = int64_t{MapPositions[level].x} - x;
    const int64_t dy = int64_t{MapPositions[level].y} - y;
    const int64_t distance = dx * dx + dy * dy;
    if (distance < best) {
      best = distance;
      nearest = level;
    }
  }
  *squaredDistance = best;
  return nearest;
}

int NearestLevel(int x, int y, int limit) {
  int64_t distance = 0;
  const int nearest = NearestPoint(x, y, &distance);
  if (distance > limit || !LevelOpen(nearest)) return -1;
  return nearest;
}

bool PathOpen(int to, int from) {
  if (to <= kLevelsPerWorld || from <= kLevelsPerWorld || to == from) return true;
  if (to / kLevelsPerWorld == from / kLevelsPerWorld) return true;
  const int low = to < from ? to : from;
  const int high = to < from ? from : to;
  for (int level = low; level <= high; ++level) {
    if (!LevelOpen(level)) return false;
  }
  return true;
}

int NextStep(int a, int b) {
  const int wa = a / kLevelsPerWorld, wb = b / kLevelsPerWorld;
  if (wa == wb) {
    // World 2 is a loop closed between 59 and 40: over its end when that is the shorter way.
    if (wa == 2 && a > 57 && b < 47) return a == 59 ? 40 : a + 1;
    if (wa == 2 && a < 47 && b > 57) return a == 40 ? 59 : a - 1;
    return a > b ? a - 1 : a + 1;
  }
  switch (wa) {
    case 0:  // the practice world is left through level 0, which leads to 20
      return a == 0 ? 20 : a - 1;
    case 1:
      if (wb == 0) return a == 20 ? 0 : a - 1;
      return a + 1;
    case 2:  // entered at 40, left upwards at 47
      if (wb < 2) return a == 40 ? 39 : a - 1;
      if (a == 47) return 60;
      return a > 47 ? a - 1 : a + 1;
    case 3:
      if (wb > 3) return a + 1;
      return a == 60 ? 47 : a - 1;
    default:
      return wa < wb ? a + 1 : a - 1;
  }
}

int LevelAlongPath(int from, int step) {
  if (from < 0 || from >= kLevelsPerGame || (step != 1 && step != -1)) return -1;
  for (int level = from + step; level >= 0 && level < kLevelsPerGame; level += step) {
    if (LevelOpen(level) && PathOpen(level, from)) return level;
  }
  return -1;
}

int BranchLevel(int from, int dy) {
  if (from < 0 || from >= kLevelsPerGame || dy == 0) return -1;
  // The levels a pathway joins to `from` are the first steps from it towards every level; those
  // that are not its previous or next level are where the way forks.
  for (int to = 0; to < kLevelsPerGame; ++to) {
    if (to == from) continue;
    const int step = NextStep(from, to);
    if (step == from - 1 || step == from + 1 || !LevelOpen(step) || !PathOpen(step, from)) continue;
    const int rise = MapPositions[step].y - MapPositions[from].y;
    if ((dy < 0 && rise < 0) || (dy > 0 && rise > 0)) return step;
  }
  return -1;
}
