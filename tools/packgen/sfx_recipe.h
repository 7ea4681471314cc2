// How a sound effect is described: a few layers of oscillators or noise, each with its own
// pitch glide, envelope and filter, mixed and then levelled against the other effects.
#pragma once

#include <cstdint>
#include <vector>

#include "synth.h"

// A value that glides exponentially over a layer's length; `to` 0 keeps it at `from`.
struct Sweep {
  double from = 0;
  double to = 0;
};

struct Layer {
  Wave wave = Wave::Sine;
  double start = 0;     // seconds into the effect
  double length = 0.1;  // seconds, envelope included
  Sweep pitch = {440};  // Hz; for noise the sample-and-hold rate (0: fresh noise every sample)
  double bend = 1;      // below 1 the glide happens early (a drum's drop), above 1 late
  // Envelope: a smooth rise over `attack`, full level for `hold`, then a fall that reaches
  // silence exactly at the layer's end; `decay` 0 falls in a line, higher falls faster at first.
  double attack = 0.002;
  double hold = 0;
  double decay = 3;
  double gain = 1;
  double duty = 0.5;  // square waves
  Filter filter = Filter::None;
  Sweep cutoff = {2000};  // Hz, glides like the pitch
  double q = 0.7;
  double vibratoHz = 0;
  double vibrato = 0;  // semitones
  // Amplitude wobble, 0 to 1; it starts at its quietest point, so loops join at a trough.
  double tremoloHz = 0;
  double tremolo = 0;
  // Sine phase modulation for bells and metal: modulator at `fmRatio` x pitch, depth fading
  // with the envelope so the attack is the brightest part.
  double fmRatio = 0;
  double fmIndex = 0;
  // Two letters for a formant voice gliding between vowels ("ai"), or nullptr.
  const char* vowels = nullptr;
  // The layer played `repeat` times, `every` seconds apart, each quieter by `repeatGain` and
  // shifted by `repeatSemitones`, with fresh noise each time.
  int repeat = 1;
  double every = 0;
  double repeatGain = 1;
  double repeatSemitones = 0;
  uint32_t seed = 1;
};

struct EffectRecipe {
  double length;    // seconds; for a loop, one turn of it
  double loudness;  // dB against the common effect level
  bool loops;
  double echo;       // feedback of a short echo (0: dry), for a sense of the cave's space
  double echoDelay;  // seconds
  std::vector<Layer> layers;
};

// The 35 effects in sound id order.
extern const EffectRecipe kEffectRecipes[35];
