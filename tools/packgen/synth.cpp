/*
 * Implements the shared synthesis pieces: a phase-driven oscillator with polyBLEP-smoothed edges,
 * a trapezoidal state-variable filter whose three outputs FilterOutput picks from, formant lookup
 * and blending for vowels, an exponential glide, and a level meter. Oscillator and
 * StateVariableFilter carry state between calls, so their samples must be produced in order, and
 * Run must come before FilterOutput reads a result.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace {

// The polyBLEP correction near a jump of the waveform at phase 0; `step` is the phase advance.
double PolyBlep(double t, double step) {
  if (t < step) {
    // Just after the jump, x = t/step runs 0 to 1 and 2x - x² - 1 rises from -1 to 0; x = 0.5
    // gives -0.25.
    t /= step;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - step) {
    // Just before the jump, x runs -1 to 0 and (x + 1)² rises from 0 to 1.
    t = (t - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

double Oscillator::Next(double hz, double rate) {
  // The 0.5 cap keeps the correction windows before and after a jump from overlapping. A negative
  // frequency gives step 0, so the phase holds.
  double step = std::clamp(hz / rate, 0.0, 0.5);
  double value = 0;
  switch (wave) {
    case Wave::Sine:
      value = std::sin(2 * kPi * phase);
      break;
    case Wave::Triangle:
      value = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
      break;
    case Wave::Square: {
      value = phase < duty ? 1.0 : -1.0;
      value += PolyBlep(phase, step);
      // The falling edge sits at phase == duty. Shifting it to 0 lets PolyBlep treat it, and the
      // correction is subtracted because that jump is downward.
      double falling = phase - duty;
      if (falling < 0) falling += 1.0;
      value -= PolyBlep(falling, step);
      break;
    }
    case Wave::Saw:
      value = 2 * phase - 1 - PolyBlep(phase, step);
      break;
    case Wave::Noise:
      value = 0;  // noise layers draw from their NoiseSource instead
      break;
  }
  phase += step;
  // One subtraction is enough because step ≤ 0.5 and phase < 1.
  if (phase >= 1.0) phase -= 1.0;
  return value;
}

void StateVariableFilter::Run(double input, double cutoffHz, double q, double rate) {
  // The cap keeps tan below its pole. At rate 22050 and a 1000 Hz cutoff, g = tan(0.1425) ≈ 0.143.
  double g = std::tan(kPi * std::clamp(cutoffHz, 10.0, 0.45 * rate) / rate);
  double k = 1.0 / std::max(q, 0.1);
  double a1 = 1.0 / (1.0 + g * (g + k));
  double a2 = g * a1;
  double a3 = g * a2;
  double v3 = input - ic2;
  double v1 = a1 * ic1 + a2 * v3;
  double v2 = ic2 + a2 * ic1 + a3 * v3;
  ic1 = 2 * v1 - ic1;
  ic2 = 2 * v2 - ic2;
  low = v2;
  band = v1;
  high = input - k * v1 - v2;
}

double FilterOutput(const StateVariableFilter& filter, Filter kind) {
  switch (kind) {
    case Filter::LowPass:
      return filter.low;
    case Filter::HighPass:
      return filter.high;
    case Filter::BandPass:
      return filter.band;
    case Filter::None:
      break;
  }
  return 0;
}

Vowel VowelOf(char letter) {
  switch (letter) {
    case 'a':
      return {750, 1200, 2600};
    case 'e':
      return {450, 1900, 2600};
    case 'i':
      return {300, 2300, 3000};
    case 'o':
      return {480, 850, 2500};
    case 'u':
      return {330, 800, 2300};
    case 'm':
      return {260, 1100, 2200};
    default:
      return {600, 1400, 2500};
  }
}

Vowel MixVowels(const Vowel& from, const Vowel& to, double amount) {
  return {Glide(from.f1, to.f1, amount), Glide(from.f2, to.f2, amount),
          Glide(from.f3, to.f3, amount)};
}

double Glide(double from, double to, double t) {
  // The ratio form needs two positive ends. Glide(100, 400, 0.5) gives 200.
  if (from <= 0 || to <= 0) return from + (to - from) * t;
  return from * std::pow(to / from, t);
}

Levels MeasureLevels(const std::vector<double>& samples, int rate) {
  Levels levels;
  for (double s : samples) levels.peak = std::max(levels.peak, std::fabs(s));
  // The window is 50 ms, so at 22050 it holds 1102 samples and the hop is 275.
  size_t window = std::max<size_t>(1, size_t(rate / 20));
  size_t hop = std::max<size_t>(1, window / 4);
  for (size_t start = 0; start < samples.size(); start += hop) {
    size_t end = std::min(samples.size(), start + window);
    double sum = 0;
    for (size_t i = start; i < end; ++i) sum += samples[i] * samples[i];
    // Short ends count as if the window were padded with silence.
    levels.loudestRms = std::max(levels.loudestRms, std::sqrt(sum / double(window)));
    if (end == samples.size()) break;
  }
  return levels;
}
