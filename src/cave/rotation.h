// Turning the whole cave a quarter turn when the hero pulls a TurnLever.
#pragma once

#include "cave/cave_world.h"

// sign +1: lever pulled left, the cave turns counter-clockwise; -1: pulled right, clockwise.
// Reported, so the view takes its snapshot of the playfield.
void StartTurn(CaveWorld& world, int sign);
// Each frame of a turn, in place of the tick: the angle moves one degree per 5 ms that passed,
// and at 90 degrees the grid is rebuilt in its new orientation.
void TurnStep(CaveWorld& world, int fiveMsSteps);
// A turn still running when the playing screen is left ends at once: the grid is rebuilt in
// its turned position and the angle is 0, so no other screen shows a tilted, frozen cave.
void FinishTurn(CaveWorld& world);
// The rebuild itself: every layer, the hero and the exit are turned; reported, so the view turns
// its camera.
void RebuildTurned(CaveWorld& world, bool clockwise);
