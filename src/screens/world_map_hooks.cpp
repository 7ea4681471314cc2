#include "screens/world_map_hooks.h"

// The world map screen is not built yet; it will keep its own position and replace this.
void RecentreWorldMap(int) {}
