// What the end-of-game screens count and say.
#pragma once

// Levels of worlds 1 to 4 (indexes 20 to 99) whose cave is marked completed.
int CountCompletedLevels();

// The closing words of the two game-completed screens, laid out as long texts.
extern const char* const kGameCompletedText;  // every level cleared, diamonds still missing
extern const char* const kAllDiamondsText;    // every diamond of every cave collected
