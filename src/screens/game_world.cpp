/*
 * Defines the one campaign, cave world and menu random generator that the screens share.
 */
#include "screens/game_world.h"

Campaign Game;
CaveWorld World;
RandomGenerator MenuRandom;
