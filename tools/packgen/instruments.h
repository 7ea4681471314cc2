// The music's instruments, synthesised as module samples: bass, plucked harp, flute, lead,
// chord pads and stabs, and a small drum kit.
#pragma once

#include <string>

#include "mod_file.h"

struct Instrument {
  ModSample sample;
  // The octave (C4 = middle C) that note C-2 of this sample sounds in; tonal samples hold a
  // whole number of samples per cycle, so every instrument is in tune with the others.
  int octaveAtC2 = 4;
  bool drum = false;  // played at its one note, C-3, whatever the song asks
};

constexpr int kDrumNote = 24;  // C-3

// Kinds: bass, synthbass, pluck, lowpluck, flute, lead, majorpad, minorpad, majorchord, minorchord,
// kick, softkick, snare, hat, openhat, shaker, rim. False for an unknown kind.
bool MakeInstrument(const std::string& kind, Instrument& out);
