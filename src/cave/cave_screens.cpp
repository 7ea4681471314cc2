// What the playing, hero-lost and cave-won screens do each frame before they draw: the clock,
// the tick driver, losing and winning, the time bonus.
#include "cave/cave_screens.h"

#include "audio/sound.h"
#include "cave/cave_sound.h"
#include "cave/cave.h"
#include "cave/game_state.h"
#include "cave/hero.h"
#include "cave/level_rules.h"
#include "cave/rotation.h"
#include "cave/tick.h"
#include "data/level_table.h"
#include "frame/input.h"
#include "frame/kit/kit.h"
#include "frame/ticks.h"
#include "screens/screen.h"
#include "view/camera.h"

SubTickClock SubTicks;

namespace {

constexpr int kEndSeconds = 3;  // the cave stays alive this long after it was lost or won

struct EndScreenState {
  int32_t timer;  // whole seconds on screen 14 or 15
  bool decided;   // the next screen was asked for: a frame before the switch must not repeat it
  float scoreAccumulator, timeAccumulator;
  float scoreStep, timeStep;
};

EndScreenState End;

// Once the hero is in the exit the clock can run out without harm: the win stands.
void TimeOut() {
  if (Game.timeLeft < 1 && !CaveIsWon()) Explode(Cave.heroX, Cave.heroY, PlainExplosion, false);
}

// The cave goes on: a tick when due, the view's frame counter and scrolling.
void KeepCaveAlive(bool timeOut, bool idlePoses) {
  if (TickDriver()) {
    if (timeOut) TimeOut();
    ActedThisTick = false;
    ApplyPoseHold(idlePoses);
  }
  SubTicks.frameCounter += TicksOf(20);
  ScrollStep();
}

void CountDownClock() {
  int passed = TicksOf(1000);
  Game.timeLeft -= passed;
  if (Game.timeLeft < 11) {
    Messages.hurry = 1;
    if (passed != 0) CaveSound(7);
    if (Game.timeLeft < 0) {
      Game.timeLeft = 0;
      Messages.hurry = 0;
    }
  }
  if (Game.freezeLeft != 0) {
    Game.freezeLeft -= passed;
    if (Game.freezeLeft < 0) Game.freezeLeft = 0;
  }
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
  float t = static_cast<float>(Game.timeLeft);
  float v = static_cast<float>(CurrentLevel ? CurrentLevel->diamondValue : 0);
  End.scoreStep = v * t * 0.025f;
  End.timeStep = t * 0.025f;
  End.scoreAccumulator = static_cast<float>(ScoreCounter());
  End.timeAccumulator = t;
}

// One of the 40 steps of 50 ms that turn the time left into points.
void TimeBonusStep() {
  if (Game.timeLeft <= 0 || TicksOf(50) == 0) return;
  End.scoreAccumulator += End.scoreStep;
  End.timeAccumulator -= End.timeStep;
  Game.timeLeft = static_cast<int32_t>(End.timeAccumulator);
  int32_t& score = ScoreCounter();
  Game.previousScore = score;
  score = static_cast<int32_t>(End.scoreAccumulator);
  BonusLifeCheck();
  if (Game.timeLeft < 1) {
    Game.timeLeft = 0;
    End.scoreStep = End.timeStep = 0;
  }
}

}  // namespace

void RestartSubTicks() {
  SubTicks.slide = kTileSize;
  SubTicks.step4 = 0;
  SubTicks.step8 = 0;
}

void AdvanceSubTicks() {
  SubTicks.slide -= 3 * TicksOf(25);
  if (SubTicks.slide < 0) SubTicks.slide = 0;
  SubTicks.step4 += TicksOf(50);
  if (SubTicks.step4 > 3) SubTicks.step4 = 3;
  SubTicks.step8 += TicksOf(25);
  if (SubTicks.step8 > 7) SubTicks.step8 = 7;
}

bool TickDriver() {
  // However many periods a slow frame spans, one tick: the game slows rather than skips.
  if (TicksOf(200) == 0) {
    AdvanceSubTicks();
    return false;
  }
  CaveTick();
  RestartSubTicks();
  return true;
}

void CavePlayFrame(bool first) {
  if (first) {
    StopSounds();
    CaveOver = 0;
    StylusHeld = 0;
    DirectionBits = 0;
    ActionHeld = 0;
    HeldDirection = 0;
    PlayMusic(1);
    if (Cave.growth[GrowthOfDiamonds].active) CaveSound(9);
    if (Cave.growth[GrowthOfDeadly].active) CaveSound(22);
    MoveQueue.lastAcceptedMs = NowMs();
  }
  CountDownClock();
  if (Game.turnAngle == 0) {
    KeepCaveAlive(true, true);
  } else {
    TurnStep();
  }
}

void HeroLostFrame(bool first) {
  if (first) {
    StopSounds();
    CaveSound(1);
    CaveSound(8);
    End.timer = 0;
    End.decided = false;
    CaveOver = 1;
  }
  End.timer += TicksOf(1000);
  if (End.timer < kEndSeconds) {
    KeepCaveAlive(true, false);
    return;
  }
  if (End.decided) return;
  End.decided = true;
  if (!InFirstWorld()) {
    --Game.lives;
    if (Game.lives < 1) {
      AskForScreen(GameOverScreen);
      return;
    }
  }
  AskForScreen(CavePlay);
  StartCave(true);  // the same level again, from its level data
}

void CaveWonFrame(bool first) {
  if (first) {
    StopSounds();
    CaveSound(0);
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
