// The world map's own state and rules: where the hundred level points lie for the chosen hero,
// which level a touch picks, which pathways are open, the way from level to level, the walk and
// the camera. The screen's drawing and touch branches are built from these.
#pragma once

#include <cstdint>

#include "data/level_table.h"
#include "screens/map_positions.h"

// The map plane: the upper picture (worlds 2 to 4) is 480 x 1294 at (140, 0), the lower strip
// (worlds 0 and 1) 760 x 240 at (0, 1294). The view is a 240 x 240 window onto it.
constexpr int kMapViewSize = 240;
constexpr int kUpperMapLeft = 140;
constexpr int kUpperMapWidth = 480;
constexpr int kLowerStripTop = 1294;
constexpr int kLowerStripWidth = 760;
constexpr int kLevelsPerWorld = 20;

// Squared distances: a touch picks a level point up to 10 pixels away; the walking hero has
// reached a point when it is within 2 pixels of it.
constexpr int kTouchReach = 100;
constexpr int kArrivalReach = 4;

struct WorldMapState {
  int32_t camX, camY;                    // map point at the view's top-left
  int32_t scrollSpeedX, scrollSpeedY;    // -2, 0 or +2 pixels per 20 ms
  int32_t scrollTargetX, scrollTargetY;  // where the glide stops
  int32_t waypoint;                      // next level on the way, -1 while the hero stands
  double heroX, heroY;                   // the hero's map position
  double directionX, directionY;         // unit vector of the current leg, (0, 0) standing
  int32_t labelX, labelY;                // map position of the target's name label, (0, 0) unplaced
  int32_t walkFrame;                     // 0 to 7
};

extern WorldMapState MapState;
// The level points of the chosen hero, by level index.
extern MapPoint MapPositions[kLevelsPerGame];

// The point of a level; an index outside 0 to 99 (from damaged stored data) takes the nearest end.
MapPoint LevelPoint(int level);
// Whether the cave of the level is open (its unlocked mark).
bool LevelOpen(int level);

// The level whose point is nearest to (x, y), open or not, the lowest index among equal
// distances, with its squared distance.
int NearestPoint(int x, int y, int64_t* squaredDistance);
// The level whose point is nearest to (x, y), the lowest index among equal distances; -1 when
// its squared distance is above limit or its cave is not open.
int NearestLevel(int x, int y, int limit);
// Whether the hero may walk from one level to the other: always to or from levels 0 to 20 and
// within one world, otherwise only when every level in between is open.
bool PathOpen(int to, int from);
// The next level on the way from one level to another: worlds are joined at their ends, world 2
// is entered at 40 and left upwards at 47, and its loop is crossed over its join (59 to 40)
// between its last two levels and the levels before 47.
int NextStep(int from, int to);
// The arrows' way along the pathways. Left and Right: the nearest open level before (step -1) or
// after (step +1) `from` in level order whose pathway is open; -1 when there is none.
int LevelAlongPath(int from, int step);
// Up and Down: where a pathway forks off the level order at `from` (the practice world off level
// 20, the join of world 2's loop, the way up from world 2 at 47), the open level it leads to when
// that lies up (dy < 0) or down (dy > 0) on the map; -1 when there is none.
int BranchLevel(int from, int dy);
// Heads the hero for the next level on the way to the walk target.
void NextLeg();
// Keeps the view on the map: the first world shows only the lower strip, the upper worlds only
// the width of the upper picture. A clamped value stops its glide.
void ClampMapCamera();

// The level points of the hero (0 or 1), and the walk target on the game's level.
void SetUpMapForHero(int hero);

// One frame of the map's movement: the camera glide, the walk from point to point and the
// follow band that keeps the hero in the middle third of the view.
void StepWorldMap();
