// Input: keys and stylus turned into the state the game reads, above all the hero's one-command
// move queue that the playing screen empties into each tick.
#pragma once

#include <cstdint>

#include "cave/hero.h"  // kActFlag

struct HeroMoveQueue {
  int32_t command;         // 0 empty, else direction number 1 to 4, plus kActFlag to act
  int32_t queuedAtTick;    // World.tickCount when it was queued
  uint32_t lastAcceptedMs; // NowMs of the last accepted command (the idle poses count from it)
};

struct KeyboardCursor {
  int32_t column;  // 0 to 9
  int32_t row;     // 0 to 3
};

extern HeroMoveQueue MoveQueue;
extern int32_t HeldDirection;   // 0 none, else the direction whose key went down first
extern uint8_t DirectionBits;   // heading bit of the direction key that went down last
extern uint8_t ActionHeld;
extern int32_t StylusX, StylusY;
extern uint8_t StylusHeld;      // stylus steering runs
extern int32_t ScrollFlags;     // explore screen: left 1, up 2, right 4, down 8
extern int32_t RedefineSlot;    // 0, or 1 + the action waiting for a key
extern KeyboardCursor NameCursor;

// The application's input callbacks forward here.
void InputKeyDown(int key);
void InputKeyUp(int key);
void InputStylusDown(int x, int y);
void InputStylusMove(int x, int y);
void InputStylusUp(int x, int y);

// Queues a direction unless it is 0 or a command is already waiting.
void QueueMove(int direction);
// Takes the waiting command out of the queue (0 when none).
int TakeQueuedMove();
// The command TakeQueuedMove last handed out, for the editor's route recorder.
extern int32_t LastTakenMove;
void ClearMoveQueue();

// A touch in the playfield starts stylus steering relative to the touched cell.
void SteerStart(int x, int y);
// The per-tick input step on the cave screen: a held direction repeats (continuous method) and
// the stylus steers.
void SteerTick();

