// Plays a cave's stored solution through the real cave rules: the cave start and the cave's frame
// as the playing screen runs it, one 200 ms frame per tick, as a player pressing the keys would.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cave/cave_source.h"
#include "cave/cave_world.h"
#include "cave/game_state.h"

struct ReplayResult {
  bool won = false;
  bool lost = false;
  int ticks = 0;            // game ticks until the cave was won, lost or the moves ran out
  int timeLeft = 0;         // on the clock when it ended
  int diamondsCollected = 0;
  std::string failure;      // why it did not win
};

// Called after every tick with the tick number (for tracing).
using ReplayObserver = std::function<void(int tick)>;

// Called after every step of the solution with the frames it took (a wait or a move takes one,
// the frames of a lever's turn follow the pull) and, for an item choice, the Select Button
// presses that make it.
using StepObserver = std::function<void(const SolutionStep& step, int frames, int selectPresses)>;

// The replay's own clock, from the cave start: one 200 ms frame per tick, as a player pressing the
// keys would give them. The solver steps its copies of the cave on the same clock.
struct ReplayClock {
  uint32_t clockMs = 0;
  uint32_t idleSinceMs = 0;  // when the last move was given: a hero idle for long strikes a pose
  bool started = false;
};

// One frame of the playing screen with `command` (0: none) for its tick; a move restarts the idle
// time. While the cave turns, the frame moves the turn on and the tick waits.
void PlayFrame(CaveWorld& world, ReplayClock& clock, int32_t command);

// Puts the campaign and the world where a fresh cave start expects them, as the game does
// between caves, and seeds the world's generator.
void ResetPlayState(CaveWorld& world, Campaign& campaign, unsigned seed);

// Starts table row `row` (the level table must hold it) in the world from a fresh play state,
// for the hero whose world holds the row, as a new game would.
void StartCaveOfRow(CaveWorld& world, Campaign& campaign, int row, unsigned seed);

// Plays table row `row` (the level table must be parsed and hold it) in the world with the moves
// of `solution`, seeding the world's generator with `seed`. The observers may read the world.
ReplayResult ReplaySolution(CaveWorld& world, int row, const std::string& solution, unsigned seed,
                            const ReplayObserver& observer = nullptr,
                            const StepObserver& stepObserver = nullptr);

// The golden trace of a cave: for its solution and then its all-diamonds solution (when it has
// one), played at seed 1 from table position `index`, one line per tick with a hash of the grid
// and the counters (score, diamonds, clock, hero's cell), then how the run ended. Committed
// traces of every cave catch any change of the rules that a solution passes through.
std::string CaveTrace(const CaveSource& cave, int index);

// The cave as it stands, one row of level text characters a line, the hero shown as 'I'.
std::string CaveGridText(const CaveWorld& world);
