// The tick clock: how many whole periods of each fixed length passed during this frame.
// Carries keep the sum over many frames exact whatever the frame length.
#pragma once

// Clears the carries and starts counting from now; the frame that follows sees no ticks.
void ResetTicks();
// Samples NowMs once; called at the start of every frame.
void UpdateTicks();
// Whole periods counted by the last UpdateTicks. The period must be one of 5, 8, 20, 25, 50, 80,
// 200, 240 or 1000 ms; any other answers from the 5 ms slot.
int TicksOf(int periodMs);
