// The game's state as "name: value" lines, for the scripted driver's dump and expect.
#pragma once

void WriteStateDump(char* out, int capacity);
