#include "cave/cave_replay.h"

#include <cstdio>

#include "cave/cave.h"
#include "cave/cave_frame.h"
#include "cave/cave_sound.h"
#include "cave/game_state.h"
#include "cave/hero.h"
#include "cave/level_rules.h"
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
  CaveWorld& world;
  const ReplayObserver& observer;
  ReplayResult result;
  ReplayClock clock;
  int frames = 0;
  int32_t command = 0;  // the move waiting for the next tick

  // One frame of the playing screen; true while the cave is still being played.
  bool Frame() {
    bool turning = world.turnAngle != 0;
    PlayFrame(world, clock, command);
    ++frames;
    if (!turning) {
      command = 0;  // the tick took the move
      ++result.ticks;
      if (observer) observer(result.ticks);
    }
    if (world.won) result.won = true;
    if (world.heroLost) result.lost = true;
    return !result.won && !result.lost;
  }

  // Frames until a turn of the cave has finished (no tick runs meanwhile).
  bool FinishTurn() {
    for (int i = 0; i < kMaxTurnFrames && world.turnAngle != 0; ++i) {
      if (!Frame()) return false;
    }
    return true;
  }
};

// Select Button presses that step the selection from the current item to `item`, through the
// list the button cycles: no item, then bomb, hammer and boot for each kind held.
int SelectPresses(const CaveWorld& world, int item) {
  int entries[4] = {0, 0, 0, 0};
  int count = 0, from = 0, to = 0;
  entries[count++] = 0;
  if (world.bombs > 0) entries[count++] = 1;
  if (world.hammers > 0) entries[count++] = 2;
  if (world.boots > 0) entries[count++] = 3;
  for (int i = 0; i < count; ++i) {
    if (entries[i] == world.selectedItem) from = i;
    if (entries[i] == item) to = i;
  }
  return (to - from + count) % count;
}

bool HoldsItem(const CaveWorld& world, int item) {
  switch (item) {
    case 1: return world.bombs > 0;
    case 2: return world.hammers > 0;
    case 3: return world.boots > 0;
    default: return true;
  }
}

void AppendRouteTrace(std::string& text, int index, const std::string& moves) {
  char line[128];
  CaveWorld world{};
  ReplayResult r = ReplaySolution(world, index, moves, 1, [&](int tick) {
    std::snprintf(line, sizeof line, "%d %08x score %d diamonds %d time %d hero %d,%d\n", tick, CaveGridHash(world),
                  world.score, world.diamondsCollected, world.timeLeft, world.heroX, world.heroY);
    text += line;
  });
  std::snprintf(line, sizeof line, "%s after %d ticks\n", r.won ? "won" : r.lost ? "lost" : "unfinished", r.ticks);
  text += line;
}

}  // namespace

void PlayFrame(CaveWorld& world, ReplayClock& clock, int32_t command) {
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
  frame.turnSteps = PeriodsInFrame(clock.clockMs, 5);
  frame.playingScreen = true;
  frame.timeOutLoses = true;
  frame.idleSinceMs = &clock.idleSinceMs;
  RunCaveFrame(world, frame);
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

void ResetPlayState(CaveWorld& world, Campaign& campaign, unsigned seed) {
  SeedRandom(world.random, seed);
  campaign = Campaign{};
  campaign.lives = 5;
  world.heroPose = 0;
  world.poseHold = 0;
  world.actedThisTick = false;
  world.messages = CaveMessages{};
  TakeCaveEvents(world);
  for (Growth& g : world.growth) {
    g.counter = 0;
    g.interval = 10;
  }
}

void StartCaveOfRow(CaveWorld& world, Campaign& campaign, int row, unsigned seed) {
  ResetPlayState(world, campaign, seed);
  int hero = 0;
  campaign.levelToStart = LevelIndexOfRow(row, hero);
  campaign.level = campaign.levelToStart;
  campaign.hero = hero;
  BuildLevelOrder(hero);
  StartCave(world, campaign);
  ClearSoundTrail(world);
}

ReplayResult ReplaySolution(CaveWorld& world, int row, const std::string& solution, unsigned seed,
                            const ReplayObserver& observer, const StepObserver& stepObserver) {
  Player player{world, observer, {}, {}};
  ReplayResult& result = player.result;
  std::vector<SolutionStep> steps;
  if (!ParseSolution(solution, steps, result.failure)) return result;
  if (row < 0 || row >= LevelRowCount) {
    result.failure = "row not in the level table";
    return result;
  }
  Campaign campaign{};
  StartCaveOfRow(world, campaign, row, seed);

  bool playing = true;
  for (size_t i = 0; i < steps.size() && playing; ++i) {
    const SolutionStep& step = steps[i];
    switch (step.kind) {
      case SolutionStep::Select:
        if (!HoldsItem(world, step.value)) {
          result.failure = "move " + std::to_string(i) + " chooses an item the hero does not hold";
          return result;
        }
        if (stepObserver) stepObserver(step, 0, SelectPresses(world, step.value));
        world.selectedItem = step.value;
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
  result.timeLeft = world.timeLeft;
  result.diamondsCollected = world.diamondsCollected;
  if (result.lost) result.failure = "the hero was lost at tick " + std::to_string(result.ticks);
  else if (!result.won) result.failure = "the moves ran out without reaching the open exit";
  return result;
}

std::string CaveGridText(const CaveWorld& world) {
  std::string text;
  for (int y = 0; y < world.height; ++y) {
    for (int x = 0; x < world.width; ++x) text += static_cast<char>(world.cells[CellIndex(world, x, y)] + 32);
    text += '\n';
  }
  return text;
}
