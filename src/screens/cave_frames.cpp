// What the playing, hero-lost and cave-won screens do each frame before they draw: the cave's
// frame with the input of this frame, what the cave reported, the end screens' timers and the time
// bonus.
#include "screens/cave_frames.h"

#include "audio/sound.h"
#include "cave/cave.h"
#include "cave/cave_frame.h"
#include "cave/cave_replay.h"
#include "cave/cave_sound.h"
#include "screens/game_world.h"
#include "cave/hero.h"
#include "cave/level_rules.h"
#include "cave/rotation.h"
#include "data/level_table.h"
#include "kit/kit.h"
#include "kit/ticks.h"
#include "screens/cave_buttons.h"
#include "screens/input.h"
#include "screens/screen.h"
#include "screens/world_map_hooks.h"
#include "view/camera.h"
#include "view/cave_messages.h"
#include "view/element_images.h"
#include "view/playfield.h"
#include "view/sub_ticks.h"

namespace {

constexpr int kEndSeconds = 3;  // the cave stays alive this long after it was lost or won

struct EndScreenState {
  int32_t timer;  // whole seconds on screen 14 or 15
  bool decided;   // the next screen was asked for: a frame before the switch must not repeat it
  float scoreAccumulator, timeAccumulator;
  float scoreStep, timeStep;
};

EndScreenState End;

// What every frame of the cave hands on: the time that passed.
TickInput ClockInput() {
  TickInput input{};
  input.secondsPassed = TicksOf(1000);
  input.nowMs = NowMs();
  return input;
}

// Every key and the stylus count as released.
void ReleaseHeldInput() {
  StylusHeld = 0;
  DirectionBits = 0;
  ActionHeld = 0;
  HeldDirection = 0;
}

// What follows the cave's own start: the view fitted to the new cave, the input cleared, and for
// a restart the map standing at the level.
void FollowCaveStart(bool restart) {
  FitCameraToCave(World);
  if (restart) RecentreWorldMap(Game.level);
  ClearMoveQueue();
  DirectionBits = 0;
  PointElementImagesAtCave(World, Game.hero);
  RestartHurryClock();
}

// The campaign's level to start, in the world; restart: the level becomes the campaign's level
// (new game, loaded game, lost life).
bool StartWorldCave(bool restart) {
  if (!StartCave(World, Game)) return false;
  if (restart) Game.level = Game.levelToStart;
  FollowCaveStart(restart);
  return true;
}

// The cave goes on: a tick when due (or the turn), then the view's frame counter and scrolling.
void KeepCaveAlive(bool playingScreen, bool timeOutLoses) {
  const bool turning = World.turnAngle != 0;
  CaveFrameInput frame{};
  frame.tickDue = TicksOf(200) != 0;  // however many periods a slow frame spans, one tick
  frame.tick = frame.tickDue ? TakeTickInput() : ClockInput();
  frame.turnSteps = TicksOf(5);
  frame.playingScreen = playingScreen;
  frame.timeOutLoses = timeOutLoses;
  frame.idleSinceMs = &MoveQueue.lastAcceptedMs;
  const TickEvents events = RunCaveFrame(World, frame);
  ApplyCaveEvents(events);
  if (turning) return;
  if (events.ticked) {
    RestartSubTicks();
  } else {
    AdvanceSubTicks();
  }
  SubTicks.frameCounter += TicksOf(20);
  ScrollStep();
}

// Every level from 20 on carries the mark (through the hero's level order).
bool AllMarked(const uint8_t* marks) {
  for (int level = 20; level < kLevelsPerGame; ++level) {
    if (!TestMark(marks, LevelOrder[level])) return false;
  }
  return true;
}

constexpr int kFinalCave = 127;  // its unlocked mark records that the completion was shown

void JudgeGame() {
  if (AllMarked(Game.allDiamonds)) {
    AskForScreen(AllDiamondsScreen);
  } else if (AllMarked(Game.completed) && !TestMark(Game.unlocked, kFinalCave)) {
    SetMark(Game.unlocked, kFinalCave);
    AskForScreen(GameCompletedScreen);
  } else {
    AskForScreen(WorldMap);
  }
}

void StartTimeBonus() {
  float t = static_cast<float>(World.timeLeft);
  float v = static_cast<float>(CurrentLevel ? CurrentLevel->diamondValue : 0);
  End.scoreStep = v * t * 0.025f;
  End.timeStep = t * 0.025f;
  End.scoreAccumulator = static_cast<float>(World.score);
  End.timeAccumulator = t;
}

// One of the 40 steps of 50 ms that turn the time left into points.
void TimeBonusStep() {
  if (World.timeLeft <= 0 || TicksOf(50) == 0) return;
  End.scoreAccumulator += End.scoreStep;
  End.timeAccumulator -= End.timeStep;
  World.timeLeft = static_cast<int32_t>(End.timeAccumulator);
  World.previousScore = World.score;
  World.score = static_cast<int32_t>(End.scoreAccumulator);
  BonusLifeCheck(World, NowMs());
  if (World.timeLeft < 1) {
    World.timeLeft = 0;
    End.scoreStep = End.timeStep = 0;
  }
}

}  // namespace

void CavePlayFrame(bool first) {
  if (first) {
    StopSounds();
    CaveOver = 0;
    ReleaseHeldInput();
    PlayMusic(1);
    if (World.growth[GrowthOfDiamonds].active) PlayTrailedSound(9);
    if (World.growth[GrowthOfDeadly].active) PlayTrailedSound(22);
    MoveQueue.lastAcceptedMs = NowMs();
    CarryOutGiveUp();
  }
  KeepCaveAlive(true, true);
}

void HeroLostFrame(bool first) {
  if (first) {
    StopSounds();
    PlayTrailedSound(1);
    PlayTrailedSound(8);
    End.timer = 0;
    End.decided = false;
    CaveOver = 1;
  }
  End.timer += TicksOf(1000);
  if (End.timer < kEndSeconds) {
    KeepCaveAlive(false, true);
    return;
  }
  if (End.decided) return;
  End.decided = true;
  if (!InFirstWorld(Game.levelToStart)) {
    --Game.lives;
    if (Game.lives < 1) {
      AskForScreen(GameOverScreen);
      return;
    }
  }
  AskForScreen(CavePlay);
  StartWorldCave(true);  // the same level again, from its level data; its generator runs on
}

void CaveWonFrame(bool first) {
  if (first) {
    StopSounds();
    PlayTrailedSound(0);
    CaveOver = 1;
    End.timer = 0;
    End.decided = false;
    StartTimeBonus();
  }
  End.timer += TicksOf(1000);
  if (End.timer < kEndSeconds) {
    TimeBonusStep();
    KeepCaveAlive(false, false);
    return;
  }
  if (End.decided) return;
  End.decided = true;
  JudgeGame();
}

TickInput TakeTickInput() {
  if (CurrentScreen == CavePlay) SteerTick();
  TickInput input = ClockInput();
  input.command = TakeQueuedMove();
  input.playing = CurrentScreen == CavePlay && RequestedScreen == CavePlay;
  return input;
}

void PlayTrailedSound(int id) {
  RememberSound(World, id);
  PlaySound(id);
}

void ApplyCaveEvents(const TickEvents& events) {
  for (int i = 0; i < events.soundCount; ++i) {
    if (events.sounds[i] == kStopAllSounds) {
      StopSounds();
    } else {
      PlaySound(events.sounds[i]);
    }
  }
  // What the cave made of the score and lives, and a win, go into the campaign.
  KeepCaveScore(Game, World);
  if (events.caveWon) BookCaveWin(Game, World);
  if (events.heroLost) AskForScreen(HeroLost);
  if (events.caveWon) AskForScreen(CaveWon);
  if (events.turnStarted) SnapshotPlayfield();
  if (events.turned != 0) TurnCamera(events.turned < 0);
  if (events.heroWalked) ScrollTrigger(World);
}

bool BeginCave(bool restart) {
  if (!StartWorldCave(restart)) return false;
  // A cave entered from the menus takes the menus' generator as it stands then: the cave goes
  // on from there with its own, and the menus' draws no longer move with the cave's.
  SeedRandom(World.random, MenuRandom.state);
  return true;
}

void ResetCaveScreens() {
  ResetTicks();
  CurrentScreen = RequestedScreen = CavePlay;
  Fading = 0;
  ClearMoveQueue();
  ReleaseHeldInput();
}

void BeginCaveOfRow(int row, unsigned seed) {
  ResetCaveScreens();
  StartCaveOfRow(World, Game, row, seed);
  FollowCaveStart(true);
}

void EndTurnOnLeaving() {
  FinishTurn(World);
  ApplyCaveEvents(TakeCaveEvents(World));
}
