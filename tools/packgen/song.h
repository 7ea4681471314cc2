// Compiles our text notation for songs (assets/music/*.song) into a four-channel module.
//
//   title NAME            the module's title
//   tempo N / speed N     beats a minute (as the module's BPM) and ticks a row
//   pan A B C D           stereo position of the four channels, 0 left to 255 right
//   sample NAME KIND VOL  an instrument (see instruments.h) under a name, at volume 0 to 64
//   order P1 P2 ...       the patterns in playing order
//   loop N                the position the song returns to after its last one
//   pattern NAME          starts a pattern of 64 rows; the lines after it fill its channels:
//   1 TOKENS...           channel 1 to 4, continuing where that channel's last line ended
//
// Tokens: `@name` picks the instrument for the notes that follow; `c4`, `f#3`, `bb4` play a
// note (octave 4 holds middle C); a drum's own name plays it; `-` fades the channel out within
// a few ticks and `.` lets it ring. `:N` after any of these sets its length in rows (the last length is kept).
// After the length: `vN` sets the note's volume, `~` adds vibrato from its third row on, `>`
// fades it out over its length. `|` checks that a bar (16 rows) ends there. `[ ... ]N` repeats
// the tokens inside N times. `#` after a space or at the start of a line begins a comment.
#pragma once

#include <string>

#include "mod_file.h"

// False with a message naming the line when the text is not a valid song.
bool CompileSong(const std::string& text, Module& out, std::string& error);
