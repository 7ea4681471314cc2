#include "cave/cave_replay.h"

#include <cstdio>

#include "cave/cave.h"
#include "cave/cave_frame.h"
#include "cave/cave_sound.h"
#include "cave/game_state.h"
#include "cave/hero.h"
#include "cave/level_rules.h"
#include "cave/random.h"
#include "data/level_table.h"

namespace {

constexpr int kFrameMs = 200;       // one frame per tick, as at five ticks a second
constexpr int kSettleFrames = 3;    // frames after the last move for the win to be booked
constexpr int kMaxTurnFrames = 50;  // a lever's quarter turn takes about three such frames

// The level index that plays `row` for the hero whose world holds it.
int LevelIndexOfRow(int row, int& hero) {
  hero = row >= 40 && row < 60 ? 1 : 0;
  if (row < 40) return row;
  return row - 20;
}

// Whole periods of periodMs that end within the frame ending at ms (frames of kFrameMs from 0).
int PeriodsInFrame(uint32_t ms, uint32_t periodMs) {
  return static_cast<int>(ms / periodMs - (ms - kFrameMs) / periodMs);
}

struct Player {
  const ReplayObserver& observer;
  ReplayResult result;
  ReplayClock clock;
  int frames = 0;
  int32_t command = 0;  // the move waiting for the next tick

  // One frame of the playing screen; true while the cave is still being played.
  bool Frame() {
    bool turning = Game.turnAngle != 0;
    PlayFrame(clock, command);
    ++frames;
    if (!turning) {
      command = 0;  // the tick took the move
      ++result.ticks;
      if (observer) observer(result.ticks);
    }
    if (Cave.won) result.won = true;
    if (Cave.heroLost) result.lost = true;
    return !result.won && !result.lost;
  }

  // Frames until a turn of the cave has finished (no tick runs meanwhile).
  bool FinishTurn() {
    for (int i = 0; i < kMaxTurnFrames && Game.turnAngle != 0; ++i) {
      if (!Frame()) return false;
    }
    return true;
  }
};

// Select Button presses that step the selection from the current item to `item`, through the
// list the button cycles: no item, then bomb, hammer and boot for each kind held.
int SelectPresses(int item) {
  int entries[4] = {0, 0, 0, 0};
  int count = 0, from = 0, to = 0;
  entries[count++] = 0;
  if (Game.bombs > 0) entries[count++] = 1;
  if (Game.hammers > 0) entries[count++] = 2;
  if (Game.boots > 0) entries[count++] = 3;
  for (int i = 0; i < count; ++i) {
    if (entries[i] == Game.selectedItem) from = i;
    if (entries[i] == item) to = i;
  }
  return (to - from + count) % count;
}

bool HoldsItem(int item) {
  switch (item) {
    case 1: return Game.bombs > 0;
    case 2: return Game.hammers > 0;
    case 3: return Game.boots > 0;
    default: return true;
  }
}

void AppendRouteTrace(std::string& text, int index, const std::string& moves) {
  char line[128];
  ReplayResult r = ReplaySolution(index, moves, 1, [&](int tick) {
    std::snprintf(line, sizeof line, "%d %08x score %d diamonds %d time %d hero %d,%d\n", tick, CaveGridHash(),
                  ScoreCounter(), Game.diamondsCollected, Game.timeLeft, Cave.heroX, Cave.heroY);
    text += line;
  });
  std::snprintf(line, sizeof line, "%s after %d ticks\n", r.won ? "won" : r.lost ? "lost" : "unfinished", r.ticks);
  text += line;
}

}  // namespace

void PlayFrame(ReplayClock& clock, int32_t command) {
  // A move is given as the frame before its tick ends.
  if (command != 0) clock.idleSinceMs = clock.clockMs;
  clock.clockMs += kFrameMs;
  if (!clock.started) clock.idleSinceMs = clock.clockMs;
  clock.started = true;
  CaveFrameInput frame{};
  frame.tickDue = true;  // every frame spans one tick
  frame.tick.command = command;
  frame.tick.playing = true;
  frame.tick.secondsPassed = PeriodsInFrame(clock.clockMs, 1000);
  frame.tick.nowMs = clock.clockMs;
  frame.tick.random = &GameRandom;
  frame.turnSteps = PeriodsInFrame(clock.clockMs, 5);
  frame.playingScreen = true;
  frame.timeOutLoses = true;
  frame.idleSinceMs = &clock.idleSinceMs;
  RunCaveFrame(frame);
}

std::string CaveTrace(const CaveSource& cave, int index) {
  std::string text = "# cave " + std::to_string(cave.row) + ", " + cave.name + ": the solution\n";
  AppendRouteTrace(text, index, cave.solution);
  if (!cave.allDiamonds.empty()) {
    text += "# the all-diamonds solution\n";
    AppendRouteTrace(text, index, cave.allDiamonds);
  }
  return text;
}

void ResetPlayState(unsigned seed) {
  SeedRandom(GameRandom, seed);
  Game = GameState{};
  Game.lives = 5;
  HeroPose = 0;
  PoseHold = 0;
  ActedThisTick = false;
  Messages = CaveMessages{};
  TakeCaveEvents();
  for (Growth& g : Cave.growth) {
    g.counter = 0;
    g.interval = 10;
  }
}

void StartCaveOfRow(int row, unsigned seed) {
  ResetPlayState(seed);
  int hero = 0;
  Game.levelToStart = LevelIndexOfRow(row, hero);
  Game.hero = hero;
  BuildLevelOrder(hero);
  StartCave(true);
  ClearSoundTrail();
}

ReplayResult ReplaySolution(int row, const std::string& solution, unsigned seed,
                            const ReplayObserver& observer, const StepObserver& stepObserver) {
  Player player{observer, {}, {}};
  ReplayResult& result = player.result;
  std::vector<SolutionStep> steps;
  if (!ParseSolution(solution, steps, result.failure)) return result;
  if (row < 0 || row >= LevelRowCount) {
    result.failure = "row not in the level table";
    return result;
  }
  StartCaveOfRow(row, seed);

  bool playing = true;
  for (size_t i = 0; i < steps.size() && playing; ++i) {
    const SolutionStep& step = steps[i];
    switch (step.kind) {
      case SolutionStep::Select:
        if (!HoldsItem(step.value)) {
          result.failure = "move " + std::to_string(i) + " chooses an item the hero does not hold";
          return result;
        }
        if (stepObserver) stepObserver(step, 0, SelectPresses(step.value));
        Game.selectedItem = step.value;
        continue;
      case SolutionStep::Walk:
        player.command = step.value;
        break;
      case SolutionStep::Act:
        player.command = step.value + kActFlag;
        break;
      case SolutionStep::Wait:
        break;
    }
    int before = player.frames;
    playing = player.Frame() && player.FinishTurn();
    if (stepObserver) stepObserver(step, player.frames - before, 0);
  }
  for (int i = 0; i < kSettleFrames && playing; ++i) playing = player.Frame();
  result.timeLeft = Game.timeLeft;
  result.diamondsCollected = Game.diamondsCollected;
  if (result.lost) result.failure = "the hero was lost at tick " + std::to_string(result.ticks);
  else if (!result.won) result.failure = "the moves ran out without reaching the open exit";
  return result;
}

std::string CaveGridText() {
  std::string text;
  for (int y = 0; y < Cave.height; ++y) {
    for (int x = 0; x < Cave.width; ++x) text += static_cast<char>(Cave.cells[CellIndex(x, y)] + 32);
    text += '\n';
  }
  return text;
}
