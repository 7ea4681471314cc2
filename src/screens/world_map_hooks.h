// What the cave start and the in-game menu ask of the world map.
#pragma once

#include <cstdint>

// The level the map's hero walks to, or -1.
extern int32_t MapWalkTarget;

// A restarted cave (new game, loaded game, lost life): the map stands at that level next time.
void RecentreWorldMap(int level);
// The map stands at the game's level: no walk under way, the view's corner on the level's point;
// the next frames put the hero back on its point and glide the view until the hero is in its
// middle third.
void ResetMapView();
