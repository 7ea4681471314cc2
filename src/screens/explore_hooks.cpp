#include "screens/explore_hooks.h"

// The explore screen is not built yet; it will save the view on entry and restore it here.
void RestoreExploreView() {}
