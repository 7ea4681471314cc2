// The map's movement each frame: the camera glides by 2 pixels per 20 ms towards its target,
// the hero walks 1 pixel per 20 ms from level point to level point, and the camera follows
// whenever the hero leaves the middle third of the view.
#include <cmath>
#include <cstdlib>

#include "screens/game_world.h"
#include "kit/ticks.h"
#include "screens/world_map.h"
#include "screens/world_map_hooks.h"

WorldMapState MapState;
int32_t MapWalkTarget = -1;

namespace {

constexpr int kMaxCamX = kLowerStripWidth - kMapViewSize;          // 520
constexpr int kMaxCamY = kLowerStripTop;                           // 1294
constexpr int kUpperMinCamX = kUpperMapLeft;                       // 140
constexpr int kUpperMaxCamX = kUpperMapLeft + kUpperMapWidth - kMapViewSize;  // 380
constexpr int kFollowBandLow = 80;
constexpr int kFollowBandHigh = 160;
constexpr int kFollowJump = 80;
constexpr int kGlideSpeed = 2;

void ClampAxis(int32_t& cam, int32_t& speed, int low, int high) {
  if (cam < low) {
    cam = low;
    speed = 0;
  } else if (cam > high) {
    cam = high;
    speed = 0;
  }
}

void GlideAxis(int32_t& cam, int32_t& speed, int32_t target, int ticks) {
  if (speed == 0) return;
  cam += ticks * speed;
  if (std::abs(target - cam) < 3) {
    cam = target;
    speed = 0;
  }
}

void FollowAxis(double hero, int32_t cam, int32_t& target, int32_t& speed) {
  if (hero < cam + kFollowBandLow) {
    target = cam - kFollowJump;
    speed = -kGlideSpeed;
  }
  if (hero > cam + kFollowBandHigh) {
    target = cam + kFollowJump;
    speed = kGlideSpeed;
  }
}

void StandOnLevel() {
  const MapPoint at = LevelPoint(Game.level);
  MapState.heroX = at.x;
  MapState.heroY = at.y;
  MapState.directionX = MapState.directionY = 0;
}

// Whether the hero has come within reach of its waypoint. The point counts whether or not its
// cave is open: the way to an open level may lead over closed ones (from a world reached
// through the in-game menu back to level 20, say), and the hero must not walk on past them.
bool AtWaypoint() {
  int64_t distance = 0;
  const int nearest = NearestPoint(static_cast<int>(MapState.heroX), static_cast<int>(MapState.heroY), &distance);
  return distance <= kArrivalReach && nearest == MapState.waypoint;
}

void ArriveAtWaypoint() {
  const int reached = MapState.waypoint;
  const MapPoint at = LevelPoint(reached);
  MapState.heroX = at.x;
  MapState.heroY = at.y;
  Game.level = reached;
  if (reached == MapWalkTarget) {
    MapState.waypoint = -1;
  } else {
    NextLeg();
  }
}

// One pixel at a time, so that a long frame cannot carry the hero past its waypoint.
void Walk() {
  if (MapState.waypoint == -1) {
    StandOnLevel();
    return;
  }
  int steps = TicksOf(20);
  do {
    if (steps > 0) {
      MapState.heroX += MapState.directionX;
      MapState.heroY += MapState.directionY;
      --steps;
    }
    if (AtWaypoint()) {
      ArriveAtWaypoint();
      return;
    }
  } while (steps > 0);
}

}  // namespace

void NextLeg() {
  MapState.waypoint = NextStep(Game.level, MapWalkTarget);
  const MapPoint from = LevelPoint(Game.level);
  const MapPoint to = LevelPoint(MapState.waypoint);
  const double dx = to.x - from.x, dy = to.y - from.y;
  if (dx == 0 && dy == 0) return;
  const double length = std::sqrt(dx * dx + dy * dy);
  MapState.directionX = dx / length;
  MapState.directionY = dy / length;
}

void ClampMapCamera() {
  ClampAxis(MapState.camX, MapState.scrollSpeedX, 0, kMaxCamX);
  ClampAxis(MapState.camY, MapState.scrollSpeedY, 0, kMaxCamY);
  // The first world lies on the lower strip alone; from level 22 on the view keeps to the
  // width of the upper picture.
  if (Game.level < kLevelsPerWorld) ClampAxis(MapState.camY, MapState.scrollSpeedY, kMaxCamY, kMaxCamY);
  if (Game.level >= 22) ClampAxis(MapState.camX, MapState.scrollSpeedX, kUpperMinCamX, kUpperMaxCamX);
}

void ResetMapView() {
  MapState.labelX = MapState.labelY = 0;
  MapState.waypoint = -1;
  MapState.scrollSpeedX = MapState.scrollSpeedY = 0;
  // The view opens with the hero in its middle (as far as the map's edges allow), so that nothing
  // glides under the pointer while the player picks a level.
  const MapPoint at = LevelPoint(Game.level);
  MapState.camX = at.x - kMapViewSize / 2;
  MapState.camY = at.y - kMapViewSize / 2;
  ClampMapCamera();
  MapState.heroX = at.x;
  MapState.heroY = at.y;
  MapState.directionX = MapState.directionY = 0;
}

void RecentreWorldMap(int) { ResetMapView(); }

void StepWorldMap() {
  const int ticks = TicksOf(20);
  GlideAxis(MapState.camX, MapState.scrollSpeedX, MapState.scrollTargetX, ticks);
  GlideAxis(MapState.camY, MapState.scrollSpeedY, MapState.scrollTargetY, ticks);
  ClampMapCamera();
  Walk();
  FollowAxis(MapState.heroX, MapState.camX, MapState.scrollTargetX, MapState.scrollSpeedX);
  FollowAxis(MapState.heroY, MapState.camY, MapState.scrollTargetY, MapState.scrollSpeedY);
  ClampMapCamera();
}
