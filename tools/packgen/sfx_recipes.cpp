// The recipes of the game's 35 sound effects, in sound id order.
//
//  id  loops  when the game plays it                                   played by
//   0   no    the cave is won (fanfare)                                level rules, cave-won screen
//   1   no    the hero is lost (falling phrase; the explosion follows)  level rules, hero-lost screen
//   2   no    the hero steps or digs through dirt; map figure walking  hero moves, world map
//   3   -     loaded, never played (a soft pop)                        -
//   4   no    a diamond is collected (chime)                           hero actions
//   5   no    a falling diamond or gem lands (glassy tink)             cave scan
//   6   no    a falling boulder, block, TNT or lit bomb lands (thud)   cave scan
//   7   no    hurry tick, once a second while under 11 s remain        level rules
//   8   no    an explosion; also when the hero is lost                 cave scan, level rules
//   9   yes   ambient while the diamond growth spreads (glittering)    cave scan, level rules
//  10   no    the exit opens                                           level rules
//  11   no    a gate switch opened the gates                           hero actions
//  12   no    a gate switch closed the gates                           hero actions
//  13   no    dirt dug away without moving (crunch)                    hero actions
//  14   no    a bomb is lit and put down (match and fuse)              hero actions
//  15   no    Juniper is picked on the new-game screen                 new-game screen
//  16   no    idle voice: a thoughtful hum                             hero idle, new-game screen
//  17   no    a door is opened with a key (lock, creak)                hero actions
//  18   no    a key is collected (metal jingle)                        hero actions
//  19   no    a boulder is smashed with the hammer                     hero actions
//  20   no    idle voice: a yawn                                       hero idle, new-game screen
//  21   no    push, kick, item put down, detonator pressed             hero actions
//  22   yes   ambient while the deadly growth spreads (bubbling)       cave scan, level rules
//  23   no    one more life                                            hero actions, level rules
//  24   no    a hammer, bomb or boot is collected                      hero actions
//  25   no    the click of every button, menu item and key choice      screens, input
//  26   no    Tobin is picked on the new-game screen                   new-game screen
//  27   -     loaded, never played (a rising bubble)                   -
//  28   no    a turn lever is pulled and the cave starts to turn       cave rotation
//  29   -     loaded, never played (a low boop)                        -
//  30   no    a freeze, reverse, double-time or time item is collected hero actions
//  31   no    idle voice: a short whistled tune                        hero idle, new-game screen
//  32   no    idle voice: a sigh                                       hero idle, new-game screen
//  33   no    an object comes out of a pass wall (whoosh)              cave scan
//  34   no    an object comes out of a change wall (zap)               cave scan
//
// Loudness is relative: frequent small sounds (steps, the click) sit below the common level,
// the two ambient loops well below it, the explosion and the jingles a little above.
#include "sfx_recipe.h"

namespace {

using enum Wave;
using enum Filter;

// Note frequencies used below, equal temperament from A4 = 440 Hz.
constexpr double C4 = 261.63, D4 = 293.66, E4 = 329.63, F4 = 349.23, Fs4 = 369.99, G4 = 392.00;
constexpr double C5 = 523.25, E5 = 659.26, G5 = 783.99, A5 = 880.0, B5 = 987.77, C6 = 1046.5;
constexpr double D6 = 1174.66, E6 = 1318.51, G6 = 1567.98, B6 = 1975.53, E7 = 2637.02;

}  // namespace

const EffectRecipe kEffectRecipes[35] = {
    // 0: cave won. A rising major arpeggio into a held chord with a little shimmer.
    {2.2, -1, false, 0.25, 0.11,
     {
         {.wave = Square, .start = 0.00, .length = 0.16, .pitch = {C5}, .decay = 2, .gain = 0.6, .duty = 0.25, .filter = LowPass, .cutoff = {3500}},
         {.wave = Square, .start = 0.12, .length = 0.16, .pitch = {E5}, .decay = 2, .gain = 0.6, .duty = 0.25, .filter = LowPass, .cutoff = {3500}},
         {.wave = Square, .start = 0.24, .length = 0.16, .pitch = {G5}, .decay = 2, .gain = 0.6, .duty = 0.25, .filter = LowPass, .cutoff = {3500}},
         {.wave = Square, .start = 0.36, .length = 1.50, .pitch = {C6}, .attack = 0.01, .hold = 0.5, .decay = 3, .gain = 0.6, .duty = 0.25, .filter = LowPass, .cutoff = {3500, 1800}, .vibratoHz = 5.5, .vibrato = 0.15},
         {.wave = Triangle, .start = 0.36, .length = 1.50, .pitch = {E5}, .attack = 0.02, .hold = 0.5, .decay = 3, .gain = 0.5},
         {.wave = Triangle, .start = 0.36, .length = 1.50, .pitch = {G5}, .attack = 0.02, .hold = 0.5, .decay = 3, .gain = 0.45},
         {.wave = Triangle, .start = 0.36, .length = 1.50, .pitch = {C4}, .attack = 0.01, .hold = 0.4, .decay = 3, .gain = 0.6},
         {.wave = Sine, .start = 0.40, .length = 0.9, .pitch = {E7}, .decay = 5, .gain = 0.12, .tremoloHz = 12, .tremolo = 0.8},
     }},
    // 1: hero lost. Four falling notes, the last sagging, through a closing wah filter.
    {1.7, -1, false, 0.2, 0.13,
     {
         {.wave = Square, .start = 0.00, .length = 0.26, .pitch = {G4}, .attack = 0.01, .hold = 0.12, .decay = 2, .gain = 0.7, .filter = LowPass, .cutoff = {2200, 900}, .q = 2},
         {.wave = Square, .start = 0.27, .length = 0.26, .pitch = {Fs4}, .attack = 0.01, .hold = 0.12, .decay = 2, .gain = 0.7, .filter = LowPass, .cutoff = {2200, 900}, .q = 2},
         {.wave = Square, .start = 0.54, .length = 0.26, .pitch = {F4}, .attack = 0.01, .hold = 0.12, .decay = 2, .gain = 0.7, .filter = LowPass, .cutoff = {2200, 900}, .q = 2},
         {.wave = Square, .start = 0.81, .length = 0.85, .pitch = {E4, D4 * 0.9}, .bend = 2.5, .attack = 0.01, .hold = 0.3, .decay = 2, .gain = 0.7, .filter = LowPass, .cutoff = {2000, 300}, .q = 2.5, .vibratoHz = 6, .vibrato = 0.3},
     }},
    // 2: a step. A short soft crunch over a low footfall; quiet, it plays all the time.
    {0.09, -9, false, 0, 0,
     {
         {.wave = Noise, .length = 0.08, .pitch = {5000}, .decay = 5, .gain = 0.8, .filter = LowPass, .cutoff = {2200, 900}, .q = 0.9, .seed = 2},
         {.wave = Sine, .length = 0.07, .pitch = {120, 70}, .bend = 0.5, .decay = 6, .gain = 0.8},
     }},
    // 3: never played; a soft pop.
    {0.12, -8, false, 0, 0,
     {
         {.wave = Sine, .length = 0.08, .pitch = {400, 900}, .bend = 0.3, .attack = 0.004, .decay = 4},
     }},
    // 4: diamond collected. Two bell strikes a fifth apart, bright on the attack.
    {0.55, -3, false, 0.25, 0.08,
     {
         {.wave = Sine, .start = 0.00, .length = 0.40, .pitch = {E6}, .decay = 5, .gain = 0.8, .fmRatio = 3.5, .fmIndex = 1.2},
         {.wave = Sine, .start = 0.06, .length = 0.40, .pitch = {B6}, .decay = 5, .gain = 0.6, .fmRatio = 3.5, .fmIndex = 1.0},
         {.wave = Sine, .start = 0.00, .length = 0.10, .pitch = {E7 * 1.5}, .decay = 6, .gain = 0.2},
     }},
    // 5: a diamond lands. A short glassy tink.
    {0.16, -7, false, 0, 0,
     {
         {.wave = Sine, .length = 0.15, .pitch = {E7}, .decay = 8, .gain = 0.8, .fmRatio = 1.41, .fmIndex = 2},
         {.wave = Noise, .length = 0.02, .pitch = {0}, .decay = 4, .gain = 0.4, .filter = HighPass, .cutoff = {5000}, .seed = 5},
     }},
    // 6: a boulder lands. A heavy low thud with a little grit.
    {0.36, -3, false, 0, 0,
     {
         {.wave = Sine, .length = 0.30, .pitch = {95, 38}, .bend = 0.4, .attack = 0.001, .decay = 4},
         {.wave = Noise, .length = 0.25, .pitch = {0}, .decay = 6, .gain = 0.9, .filter = LowPass, .cutoff = {600, 150}, .q = 0.8, .seed = 6},
         {.wave = Noise, .length = 0.015, .pitch = {0}, .decay = 3, .gain = 0.3, .filter = LowPass, .cutoff = {2500}, .seed = 16},
     }},
    // 7: hurry tick. A dry wood-block tock.
    {0.07, -5, false, 0, 0,
     {
         {.wave = Sine, .length = 0.06, .pitch = {1500, 1350}, .decay = 9},
         {.wave = Noise, .length = 0.015, .pitch = {0}, .decay = 4, .gain = 0.5, .filter = BandPass, .cutoff = {2500}, .q = 3, .seed = 7},
     }},
    // 8: explosion. A roar of noise whose filter closes, a deep thump and scattered crackle.
    {1.4, 1, false, 0, 0,
     {
         {.wave = Noise, .length = 1.40, .pitch = {9000}, .bend = 0.5, .attack = 0.003, .decay = 3, .filter = LowPass, .cutoff = {5000, 140}, .q = 0.9, .seed = 8},
         {.wave = Sine, .length = 0.60, .pitch = {75, 30}, .bend = 0.5, .attack = 0.002, .decay = 3, .gain = 0.9},
         {.wave = Noise, .start = 0.05, .length = 0.03, .pitch = {0}, .decay = 6, .gain = 0.35, .filter = HighPass, .cutoff = {2500}, .repeat = 7, .every = 0.085, .repeatGain = 0.8, .seed = 18},
     }},
    // 9: diamond growth, looping. A soft glitter: bell pings over a quietly breathing shimmer.
    {2.0, -13, true, 0.3, 0.17,
     {
         {.wave = Noise, .length = 99, .pitch = {0}, .attack = 0, .hold = 99, .decay = 0, .gain = 0.5, .filter = BandPass, .cutoff = {3200}, .q = 4, .tremoloHz = 1.5, .tremolo = 0.7, .seed = 9},
         {.wave = Sine, .start = 0.05, .length = 0.45, .pitch = {E6}, .decay = 5, .gain = 0.5, .fmRatio = 3.5, .fmIndex = 0.8},
         {.wave = Sine, .start = 0.55, .length = 0.45, .pitch = {B5}, .decay = 5, .gain = 0.4, .fmRatio = 3.5, .fmIndex = 0.8},
         {.wave = Sine, .start = 0.85, .length = 0.45, .pitch = {G6 * 1.0595}, .decay = 5, .gain = 0.35, .fmRatio = 3.5, .fmIndex = 0.8},
         {.wave = Sine, .start = 1.30, .length = 0.45, .pitch = {E6 * 1.1225}, .decay = 5, .gain = 0.4, .fmRatio = 3.5, .fmIndex = 0.8},
         {.wave = Sine, .start = 1.75, .length = 0.45, .pitch = {B6}, .decay = 5, .gain = 0.3, .fmRatio = 3.5, .fmIndex = 0.8},
     }},
    // 10: the exit opens. A quick rising bell arpeggio over a swelling whoosh.
    {1.0, -2, false, 0.25, 0.09,
     {
         {.wave = Sine, .start = 0.00, .length = 0.5, .pitch = {C5}, .decay = 4, .gain = 0.5, .fmRatio = 2, .fmIndex = 1},
         {.wave = Sine, .start = 0.07, .length = 0.5, .pitch = {E5}, .decay = 4, .gain = 0.5, .fmRatio = 2, .fmIndex = 1},
         {.wave = Sine, .start = 0.14, .length = 0.5, .pitch = {G5}, .decay = 4, .gain = 0.5, .fmRatio = 2, .fmIndex = 1},
         {.wave = Sine, .start = 0.21, .length = 0.5, .pitch = {C6}, .decay = 4, .gain = 0.5, .fmRatio = 2, .fmIndex = 1},
         {.wave = Sine, .start = 0.28, .length = 0.6, .pitch = {E6}, .decay = 4, .gain = 0.45, .fmRatio = 2, .fmIndex = 1},
         {.wave = Sine, .start = 0.35, .length = 0.6, .pitch = {G6}, .decay = 4, .gain = 0.4, .fmRatio = 2, .fmIndex = 1},
         {.wave = Noise, .length = 0.85, .pitch = {0}, .attack = 0.35, .decay = 2, .gain = 0.3, .filter = BandPass, .cutoff = {500, 5000}, .q = 2, .seed = 10},
     }},
    // 11: gates open. A ratcheting rise.
    {0.45, -5, false, 0, 0,
     {
         {.wave = Square, .length = 0.40, .pitch = {110, 220}, .attack = 0.01, .hold = 0.25, .decay = 3, .gain = 0.6, .duty = 0.3, .filter = LowPass, .cutoff = {1400}, .tremoloHz = 24, .tremolo = 0.7},
         {.wave = Noise, .length = 0.40, .pitch = {0}, .attack = 0.01, .hold = 0.25, .decay = 3, .gain = 0.5, .filter = BandPass, .cutoff = {1000, 2000}, .q = 2, .tremoloHz = 24, .tremolo = 0.9, .seed = 11},
     }},
    // 12: gates close. The ratchet falls and ends in a clunk.
    {0.50, -5, false, 0, 0,
     {
         {.wave = Square, .length = 0.35, .pitch = {220, 110}, .attack = 0.01, .hold = 0.2, .decay = 3, .gain = 0.6, .duty = 0.3, .filter = LowPass, .cutoff = {1400}, .tremoloHz = 24, .tremolo = 0.7},
         {.wave = Noise, .length = 0.35, .pitch = {0}, .attack = 0.01, .hold = 0.2, .decay = 3, .gain = 0.5, .filter = BandPass, .cutoff = {2000, 1000}, .q = 2, .tremoloHz = 24, .tremolo = 0.9, .seed = 12},
         {.wave = Sine, .start = 0.33, .length = 0.14, .pitch = {160, 60}, .bend = 0.5, .decay = 5, .gain = 0.9},
         {.wave = Noise, .start = 0.33, .length = 0.05, .pitch = {0}, .decay = 5, .gain = 0.5, .filter = LowPass, .cutoff = {1500}, .seed = 22},
     }},
    // 13: dirt dug from beside. Three quick gritty grains and a soft thump.
    {0.20, -6, false, 0, 0,
     {
         {.wave = Noise, .length = 0.05, .pitch = {3000}, .decay = 4, .filter = BandPass, .cutoff = {1000, 700}, .q = 1.5, .repeat = 3, .every = 0.045, .repeatGain = 0.7, .seed = 13},
         {.wave = Sine, .length = 0.06, .pitch = {140, 80}, .bend = 0.5, .decay = 6, .gain = 0.6},
     }},
    // 14: a bomb is lit. A match strike, then a sputtering fuse.
    {0.70, -6, false, 0, 0,
     {
         {.wave = Noise, .length = 0.09, .pitch = {0}, .attack = 0.005, .decay = 3, .filter = BandPass, .cutoff = {2500, 5000}, .q = 1.5, .seed = 14},
         {.wave = Noise, .start = 0.06, .length = 0.62, .pitch = {0}, .attack = 0.05, .hold = 0.3, .decay = 2, .gain = 0.5, .filter = HighPass, .cutoff = {3500}, .tremoloHz = 13, .tremolo = 0.6, .seed = 24},
     }},
    // 15: Juniper picked. A bright rising "yay".
    {0.45, -3, false, 0.15, 0.07,
     {
         {.wave = Saw, .length = 0.42, .pitch = {290, 400}, .bend = 0.6, .attack = 0.03, .hold = 0.15, .decay = 2, .vibratoHz = 6, .vibrato = 0.3, .vowels = "ea"},
     }},
    // 16: idle hum, two closed-mouth notes, the second asking.
    {0.75, -6, false, 0, 0,
     {
         {.wave = Saw, .start = 0.00, .length = 0.32, .pitch = {200, 180}, .attack = 0.04, .hold = 0.12, .decay = 2, .vowels = "m"},
         {.wave = Saw, .start = 0.36, .length = 0.36, .pitch = {170, 220}, .bend = 1.5, .attack = 0.04, .hold = 0.15, .decay = 2, .vowels = "m"},
     }},
    // 17: a door unlocked. Click-clack of the lock, then a short creak.
    {0.70, -4, false, 0, 0,
     {
         {.wave = Noise, .start = 0.00, .length = 0.025, .pitch = {0}, .decay = 4, .filter = BandPass, .cutoff = {3000}, .q = 3, .seed = 17},
         {.wave = Noise, .start = 0.08, .length = 0.025, .pitch = {0}, .decay = 4, .filter = BandPass, .cutoff = {2200}, .q = 3, .seed = 27},
         {.wave = Saw, .start = 0.15, .length = 0.50, .pitch = {85, 125}, .attack = 0.05, .hold = 0.2, .decay = 2, .gain = 0.8, .filter = BandPass, .cutoff = {900, 1300}, .q = 3, .vibratoHz = 9, .vibrato = 1},
     }},
    // 18: key collected. A jingle of small metal pieces.
    {0.45, -5, false, 0, 0,
     {
         {.wave = Sine, .start = 0.00, .length = 0.30, .pitch = {2093}, .decay = 6, .gain = 0.8, .fmRatio = 2.76, .fmIndex = 2},
         {.wave = Sine, .start = 0.07, .length = 0.30, .pitch = {2637}, .decay = 6, .gain = 0.6, .fmRatio = 2.76, .fmIndex = 2},
         {.wave = Sine, .start = 0.14, .length = 0.28, .pitch = {3136}, .decay = 6, .gain = 0.45, .fmRatio = 2.76, .fmIndex = 2},
     }},
    // 19: hammer smashes a boulder. A sharp crack and thud, then rubble settling.
    {0.55, -2, false, 0, 0,
     {
         {.wave = Noise, .length = 0.04, .pitch = {0}, .decay = 5, .filter = HighPass, .cutoff = {1500}, .seed = 19},
         {.wave = Sine, .length = 0.16, .pitch = {160, 55}, .bend = 0.5, .decay = 5, .gain = 0.9},
         {.wave = Noise, .start = 0.06, .length = 0.05, .pitch = {2500}, .decay = 4, .gain = 0.6, .filter = BandPass, .cutoff = {700}, .q = 1.2, .repeat = 6, .every = 0.06, .repeatGain = 0.75, .repeatSemitones = -1, .seed = 29},
     }},
    // 20: idle yawn, falling from "a" to "o" with breath.
    {0.95, -7, false, 0, 0,
     {
         {.wave = Saw, .length = 0.90, .pitch = {260, 150}, .bend = 0.7, .attack = 0.15, .hold = 0.3, .decay = 2, .vibratoHz = 4, .vibrato = 0.2, .vowels = "ao"},
         {.wave = Noise, .length = 0.90, .pitch = {0}, .attack = 0.2, .hold = 0.3, .decay = 2, .gain = 0.5, .vowels = "ao", .seed = 20},
     }},
    // 21: push, kick or put down. A short wooden thump.
    {0.14, -5, false, 0, 0,
     {
         {.wave = Sine, .length = 0.10, .pitch = {220, 120}, .bend = 0.5, .decay = 6},
         {.wave = Noise, .length = 0.05, .pitch = {0}, .decay = 6, .gain = 0.5, .filter = LowPass, .cutoff = {1500}, .seed = 21},
     }},
    // 22: deadly growth, looping. A low bubbling drone with a slow swell.
    {2.0, -12, true, 0, 0,
     {
         {.wave = Noise, .length = 99, .pitch = {0}, .attack = 0, .hold = 99, .decay = 0, .gain = 0.8, .filter = LowPass, .cutoff = {260}, .q = 1.2, .tremoloHz = 1, .tremolo = 0.5, .seed = 32},
         {.wave = Saw, .length = 99, .pitch = {55}, .attack = 0, .hold = 99, .decay = 0, .gain = 0.35, .filter = LowPass, .cutoff = {350}, .tremoloHz = 0.5, .tremolo = 0.6},
         {.wave = Saw, .length = 99, .pitch = {55.5}, .attack = 0, .hold = 99, .decay = 0, .gain = 0.35, .filter = LowPass, .cutoff = {350}, .tremoloHz = 0.5, .tremolo = 0.6},
         {.wave = Sine, .start = 0.10, .length = 0.09, .pitch = {140, 380}, .bend = 1.5, .decay = 2, .gain = 0.5},
         {.wave = Sine, .start = 0.62, .length = 0.08, .pitch = {120, 330}, .bend = 1.5, .decay = 2, .gain = 0.45},
         {.wave = Sine, .start = 0.78, .length = 0.07, .pitch = {170, 420}, .bend = 1.5, .decay = 2, .gain = 0.35},
         {.wave = Sine, .start = 1.35, .length = 0.10, .pitch = {110, 300}, .bend = 1.5, .decay = 2, .gain = 0.5},
         {.wave = Sine, .start = 1.80, .length = 0.08, .pitch = {150, 360}, .bend = 1.5, .decay = 2, .gain = 0.4},
     }},
    // 23: one more life. A cheerful climbing run ending on a held, trilling note.
    {0.85, -3, false, 0.2, 0.09,
     {
         {.wave = Square, .start = 0.00, .length = 0.09, .pitch = {C5}, .decay = 1, .gain = 0.6, .duty = 0.25, .filter = LowPass, .cutoff = {4000}},
         {.wave = Square, .start = 0.08, .length = 0.09, .pitch = {E5}, .decay = 1, .gain = 0.6, .duty = 0.25, .filter = LowPass, .cutoff = {4000}},
         {.wave = Square, .start = 0.16, .length = 0.09, .pitch = {G5}, .decay = 1, .gain = 0.6, .duty = 0.25, .filter = LowPass, .cutoff = {4000}},
         {.wave = Square, .start = 0.24, .length = 0.09, .pitch = {E5}, .decay = 1, .gain = 0.6, .duty = 0.25, .filter = LowPass, .cutoff = {4000}},
         {.wave = Square, .start = 0.32, .length = 0.09, .pitch = {A5}, .decay = 1, .gain = 0.6, .duty = 0.25, .filter = LowPass, .cutoff = {4000}},
         {.wave = Square, .start = 0.40, .length = 0.40, .pitch = {C6}, .attack = 0.005, .hold = 0.15, .decay = 2, .gain = 0.6, .duty = 0.25, .filter = LowPass, .cutoff = {4000}, .vibratoHz = 14, .vibrato = 0.5},
     }},
    // 24: an item collected. Two quick rising blips.
    {0.25, -5, false, 0, 0,
     {
         {.wave = Square, .start = 0.00, .length = 0.07, .pitch = {G5}, .decay = 1, .gain = 0.6, .filter = LowPass, .cutoff = {3000}},
         {.wave = Square, .start = 0.07, .length = 0.16, .pitch = {D6}, .decay = 3, .gain = 0.6, .filter = LowPass, .cutoff = {3000}},
     }},
    // 25: the click. Short and soft, heard on every menu choice.
    {0.04, -9, false, 0, 0,
     {
         {.wave = Sine, .length = 0.035, .pitch = {1500, 1100}, .attack = 0.001, .decay = 10},
         {.wave = Noise, .length = 0.006, .pitch = {0}, .decay = 3, .gain = 0.4, .filter = HighPass, .cutoff = {4000}, .seed = 25},
     }},
    // 26: Tobin picked. A low, round "ho-ah".
    {0.45, -3, false, 0.15, 0.07,
     {
         {.wave = Saw, .length = 0.42, .pitch = {140, 175}, .bend = 0.6, .attack = 0.03, .hold = 0.15, .decay = 2, .vibratoHz = 5, .vibrato = 0.25, .vowels = "oa"},
     }},
    // 27: never played; a rising bubble.
    {0.12, -8, false, 0, 0,
     {
         {.wave = Sine, .length = 0.10, .pitch = {300, 1200}, .bend = 2, .attack = 0.005, .decay = 3},
     }},
    // 28: a lever pulled and the cave turning. A metal clank, then a grinding rumble.
    {1.3, -2, false, 0, 0,
     {
         {.wave = Noise, .length = 0.03, .pitch = {0}, .decay = 4, .gain = 0.6, .filter = BandPass, .cutoff = {2500}, .q = 2, .seed = 28},
         {.wave = Sine, .length = 0.14, .pitch = {330}, .decay = 5, .gain = 0.7, .fmRatio = 1.41, .fmIndex = 3},
         {.wave = Noise, .start = 0.08, .length = 1.2, .pitch = {0}, .attack = 0.3, .hold = 0.35, .decay = 2, .filter = LowPass, .cutoff = {180, 600}, .q = 1.2, .seed = 38},
         {.wave = Saw, .start = 0.08, .length = 1.2, .pitch = {55, 75}, .attack = 0.3, .hold = 0.35, .decay = 2, .gain = 0.5, .filter = LowPass, .cutoff = {300}, .tremoloHz = 8, .tremolo = 0.4},
     }},
    // 29: never played; a low boop.
    {0.16, -8, false, 0, 0,
     {
         {.wave = Triangle, .length = 0.15, .pitch = {220, 180}, .attack = 0.005, .decay = 3},
     }},
    // 30: a time or effect item. A warbling rise with a fifth above it.
    {0.60, -4, false, 0.2, 0.08,
     {
         {.wave = Triangle, .length = 0.50, .pitch = {600, 1400}, .bend = 0.7, .attack = 0.01, .decay = 2, .vibratoHz = 12, .vibrato = 1},
         {.wave = Triangle, .length = 0.50, .pitch = {900, 2100}, .bend = 0.7, .attack = 0.01, .decay = 2, .gain = 0.4, .vibratoHz = 12, .vibrato = 1},
     }},
    // 31: idle whistle. Three notes, the last one held with vibrato.
    {0.80, -7, false, 0.15, 0.09,
     {
         {.wave = Sine, .start = 0.00, .length = 0.15, .pitch = {G5}, .attack = 0.02, .hold = 0.08, .decay = 2},
         {.wave = Sine, .start = 0.15, .length = 0.15, .pitch = {B5}, .attack = 0.02, .hold = 0.08, .decay = 2},
         {.wave = Sine, .start = 0.30, .length = 0.42, .pitch = {D6}, .attack = 0.02, .hold = 0.2, .decay = 2, .vibratoHz = 6, .vibrato = 0.4},
         {.wave = Noise, .length = 0.72, .pitch = {0}, .attack = 0.02, .hold = 0.4, .decay = 2, .gain = 0.12, .filter = BandPass, .cutoff = {2500}, .q = 2, .seed = 31},
     }},
    // 32: idle sigh. A breathy "haah" that falls away.
    {0.75, -7, false, 0, 0,
     {
         {.wave = Noise, .length = 0.70, .pitch = {0}, .attack = 0.12, .hold = 0.15, .decay = 2, .vowels = "ao", .seed = 42},
         {.wave = Saw, .length = 0.70, .pitch = {210, 150}, .attack = 0.12, .hold = 0.15, .decay = 2, .gain = 0.3, .vowels = "ao"},
     }},
    // 33: out of a pass wall. A filtered whoosh that rises and settles.
    {0.40, -5, false, 0, 0,
     {
         {.wave = Noise, .length = 0.38, .pitch = {0}, .attack = 0.15, .decay = 2, .filter = BandPass, .cutoff = {400, 3000}, .q = 3, .seed = 33},
         {.wave = Sine, .length = 0.30, .pitch = {300, 600}, .attack = 0.1, .decay = 2, .gain = 0.3},
     }},
    // 34: out of a change wall. A wobbling zap that climbs.
    {0.40, -5, false, 0, 0,
     {
         {.wave = Square, .length = 0.32, .pitch = {400, 900}, .bend = 0.5, .attack = 0.005, .decay = 2, .duty = 0.3, .filter = LowPass, .cutoff = {2500}, .vibratoHz = 18, .vibrato = 2},
         {.wave = Sine, .start = 0.05, .length = 0.25, .pitch = {B5 * 2}, .decay = 4, .gain = 0.3, .fmRatio = 1.5, .fmIndex = 1.5},
     }},
};
