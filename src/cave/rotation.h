// Turning the whole cave a quarter turn when the hero pulls a TurnLever.
#pragma once

// Called (when set) by StartTurn so the view can take its snapshot of the playfield.
extern void (*TurnStartedHook)();

// sign +1: lever pulled left, the cave turns counter-clockwise; -1: pulled right, clockwise.
void StartTurn(int sign);
// Each frame of a turn, in place of the tick: the angle moves one degree per 5 ms, and at 90
// degrees the grid is rebuilt in its new orientation.
void TurnStep();
// A turn still running when the playing screen is left ends at once: the grid is rebuilt in
// its turned position and the angle is 0, so no other screen shows a tilted, frozen cave.
void FinishTurn();
// The rebuild itself: every layer, the hero, the exit and the camera are turned.
void RebuildTurned(bool clockwise);
