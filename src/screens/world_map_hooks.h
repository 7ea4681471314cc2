// What the cave start asks of the world map.
#pragma once

// A restarted cave (new game, loaded game, lost life): the map stands at that level next time.
void RecentreWorldMap(int level);
