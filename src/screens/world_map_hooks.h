// What the cave start and the in-game menu ask of the world map.
#pragma once

#include <cstdint>

// The level the map's hero walks to, or -1.
extern int32_t MapWalkTarget;

// A restarted cave (new game, loaded game, lost life): the map stands at that level next time.
void RecentreWorldMap(int level);
// The map stands at the game's level: no walk under way, the hero on the level's point in the
// middle of the view (as far as the map's edges allow), nothing gliding.
void ResetMapView();
