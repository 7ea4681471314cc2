// The game being played: the campaign, the world of the one cave that runs, and the menus'
// random generator (for what only looks different: the cave draws from its own).
#pragma once

#include "cave/cave_world.h"
#include "cave/game_state.h"
#include "cave/random.h"

extern Campaign Game;
extern CaveWorld World;
extern RandomGenerator MenuRandom;
