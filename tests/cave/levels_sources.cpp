// The level tools' own sources, built into this test program: the cave source reader of the pack
// builder and the solution player of levelplay, so the test reads and plays the caves exactly as
// the tools do.
#include "../../tools/packgen/level_source.cpp"
#include "../../tools/packgen/levelplay/level_replay.cpp"
