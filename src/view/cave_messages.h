// Over the playfield on the playing screen: the clock that pulses while time runs short, and the
// two short messages.
#pragma once

// Draws the hurry clock and whichever of "Exit opened" and "Bonus life!" are due.
void DrawCaveMessages();
