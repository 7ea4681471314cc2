// The running game's block, which the stores read and write. The game's own definition lives
// in the cave library together with the whole cave, which the fuzz builds leave out.
#include "cave/game_state.h"

GameState Game;
