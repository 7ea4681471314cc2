// The playfield: the 240 x 240 view of the cave at the top-left of the target, with every object
// slid from the cell it left towards the cell it reached during the 200 ms after a tick.
#pragma once

#include <cstdint>

#include "cave/cave_world.h"

// Offset of the hero's picture from the first of its 128: the pose's animation (the 128 bit
// ignored) plus step8; a still 0 for standing and any pose without an animation.
int32_t HeroFrameOf(int pose, int step8);
// For the world's hero pose and the sub-tick counters.
int32_t HeroFrame(const CaveWorld& world);

// What the screen showing the cave adds to it.
struct PlayfieldLook {
  bool glitterInStep;  // every glittering item shows the same picture (explore mode holds still)
  bool messages;       // the hurry clock and the cave's messages (the playing screen)
  bool lossMessage;    // what took the hero (the hero-lost screen)
};

// Draws the view for this frame into the current target: background, cells, the hero after it
// left through the exit, and the messages if the look asks for them; during a turn, the spinning
// snapshot on black instead. Reads the world, never writes it.
void DrawPlayfield(const CaveWorld& world, PlayfieldLook look);

// Copies the playfield square of the current target (the last frame drawn) into EffectSurface,
// the picture that spins while the cave turns.
void SnapshotPlayfield();

