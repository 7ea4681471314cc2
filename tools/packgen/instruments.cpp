// Instrument samples. Tonal ones are built from harmonics of a cycle of 16, 32 or 64 samples at
// the C-2 rate; sustained ones end in a loop holding a whole number of every partial's cycles,
// so the loop joins without a seam. Drums are rendered at the C-3 rate, where they are played.
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "synth.h"

namespace {

constexpr double kDrumRate = 2 * kModRateAtC2;

// Scales to nearly full 8-bit range, rounds, and pads to an even length. A sample that plays
// once fades out over its last few milliseconds.
std::vector<int8_t> Quantise(std::vector<double> wave, bool loops, double rate) {
  if (!loops) {
    size_t fade = std::min(wave.size(), size_t(0.005 * rate));
    for (size_t i = 0; i < fade; ++i) wave[wave.size() - 1 - i] *= double(i) / double(fade);
  }
  double peak = 0;
  for (double v : wave) peak = std::max(peak, std::fabs(v));
  double scale = peak > 0 ? 124.0 / peak : 0;
  std::vector<int8_t> data;
  data.reserve(wave.size() + 1);
  for (double v : wave) data.push_back(int8_t(std::lround(std::clamp(v * scale, -127.0, 127.0))));
  if (data.size() % 2 != 0) data.push_back(loops ? data[data.size() - 1] : 0);
  return data;
}

// Fixed pseudo-random starting phases, so stacked partials do not all peak together.
double PhaseOf(int index) {
  NoiseSource noise(uint32_t(index) + 101);
  return noise.Next() * kPi;
}

// A sum of sine partials; `amplitude` gives partial k's level at time t (seconds), `cycles`
// its frequency in cycles per sample.
std::vector<double> Additive(size_t length, double rate, int partials,
                             const std::function<double(int, double)>& cycles,
                             const std::function<double(int, double)>& amplitude) {
  std::vector<double> wave(length, 0.0);
  for (int k = 0; k < partials; ++k) {
    double phase = PhaseOf(k);
    for (size_t n = 0; n < length; ++n) {
      double t = double(n) / rate;
      wave[n] += amplitude(k, t) * std::sin(2 * kPi * cycles(k, t) * double(n) + phase);
    }
  }
  return wave;
}

double Attack(double t, double seconds) {
  return t >= seconds ? 1.0 : 0.5 - 0.5 * std::cos(kPi * t / seconds);
}

// A round bass pluck whose upper harmonics fade first.
Instrument Bass() {
  constexpr double kCycle = 64;
  double rate = kModRateAtC2;
  auto wave = Additive(
      size_t(1.5 * rate), rate, 12, [&](int k, double) { return (k + 1) / kCycle; },
      [](int k, double t) {
        return Attack(t, 0.004) * std::exp(-t / 0.7) * std::pow(k + 1.0, -1.2) *
               std::exp(-t * k * 2.5);
      });
  return {{"bass", Quantise(wave, false, rate)}, 3, false};
}

// A brighter, saw-like bass with a closing filter, for driving eighth notes.
Instrument SynthBass() {
  constexpr double kCycle = 64;
  double rate = kModRateAtC2;
  auto wave = Additive(
      size_t(1.2 * rate), rate, 20, [&](int k, double) { return (k + 1) / kCycle; },
      [](int k, double t) {
        double cutoff = 2.5 + 12 * std::exp(-t / 0.08);
        double filter = 1 / (1 + std::pow((k + 1) / cutoff, 4));
        double level = 0.5 + 0.5 * std::exp(-t / 0.15);
        return Attack(t, 0.003) * level * std::exp(-t / 1.2) * filter / (k + 1);
      });
  return {{"synth bass", Quantise(wave, false, rate)}, 3, false};
}

// A harp or kalimba pluck: harmonic partials with a short inharmonic tine on the attack.
// The low one has twice the cycle, so it reaches an octave further down.
Instrument Pluck(bool low) {
  const double kCycle = low ? 64 : 32;
  constexpr double kRatios[5] = {1, 2, 3, 4, 5.4};
  constexpr double kLevels[5] = {1.0, 0.4, 0.18, 0.08, 0.15};
  constexpr double kDecays[5] = {0.9, 0.45, 0.25, 0.15, 0.04};
  double rate = kModRateAtC2;
  auto wave = Additive(
      size_t(1.2 * rate), rate, 5, [&](int k, double) { return kRatios[k] / kCycle; },
      [&](int k, double t) { return Attack(t, 0.002) * kLevels[k] * std::exp(-t / kDecays[k]); });
  return {{low ? "low harp" : "harp", Quantise(wave, false, rate)}, low ? 3 : 4, false};
}

// A soft flute: a breathy onset, then a steady looped tone.
Instrument Flute() {
  constexpr int kCycle = 32;
  constexpr size_t kLoopStart = 24 * kCycle;
  constexpr size_t kLoopLength = 8 * kCycle;
  constexpr double kLevels[4] = {1.0, 0.22, 0.07, 0.03};
  double rate = kModRateAtC2;
  std::vector<double> wave = Additive(
      kLoopStart + kLoopLength, rate, 4, [&](int k, double) { return (k + 1.0) / kCycle; },
      [&](int k, double t) { return Attack(t, 0.06) * kLevels[k]; });
  NoiseSource noise(11);
  double smooth = 0;
  for (size_t n = 0; n < kLoopStart; ++n) {
    double t = double(n) / rate;
    smooth += 0.5 * (noise.Next() - smooth);
    double breath = 0.25 * Attack(t, 0.01) * std::max(0.0, 1 - t / 0.09);
    wave[n] += breath * smooth;
  }
  ModSample sample{"flute", Quantise(wave, true, rate)};
  sample.loopStart = kLoopStart;
  sample.loopLength = kLoopLength;
  return {sample, 4, false};
}

// A mellow square lead with a slowly beating second voice; the loop holds 128 and 129
// cycles of the two voices.
Instrument Lead() {
  constexpr size_t kLoopStart = 1024;
  constexpr size_t kLoopLength = 2048;
  constexpr double kCycles = 128;  // 16 samples a cycle
  constexpr int kHarmonics[5] = {1, 2, 3, 5, 7};
  constexpr double kLevels[5] = {1.0, 0.12, 0.33, 0.2, 0.12};
  double rate = kModRateAtC2;
  auto wave = Additive(
      kLoopStart + kLoopLength, rate, 10,
      [&](int k, double) {
        double voice = k < 5 ? kCycles : kCycles + 1;
        return kHarmonics[k % 5] * voice / double(kLoopLength);
      },
      [&](int k, double t) {
        double level = 0.75 + 0.25 * std::exp(-t / 0.06);
        return Attack(t, 0.005) * level * kLevels[k % 5] * (k < 5 ? 1.0 : 0.45);
      });
  ModSample sample{"lead", Quantise(wave, true, rate)};
  sample.loopStart = kLoopStart;
  sample.loopLength = kLoopLength;
  return {sample, 5, false};
}

// A three-note chord on its root. Every partial holds a whole number of cycles in the
// 4096-sample loop: root 128 (32 samples a cycle), third 161 or 152, fifth 192, each within
// three cents of equal temperament, each doubled one cycle higher for a slow chorus.
Instrument Chord(bool major, bool pad) {
  constexpr size_t kLoopLength = 4096;
  constexpr size_t kLoopStart = 4096;
  constexpr double kHarmonicLevels[4] = {1.0, 0.35, 0.15, 0.06};
  const double notes[3] = {128, major ? 161.0 : 152.0, 192};
  double rate = kModRateAtC2;
  auto wave = Additive(
      kLoopStart + kLoopLength, rate, 24,
      [&](int k, double) {
        int note = k / 8, harmonic = k % 4, detuned = (k / 4) % 2;
        return (notes[note] + detuned) * (harmonic + 1) / double(kLoopLength);
      },
      [&](int k, double t) {
        int harmonic = k % 4, detuned = (k / 4) % 2;
        double envelope = pad ? Attack(t, 0.3)
                              : Attack(t, 0.008) * (0.55 + 0.45 * std::exp(-t / 0.12));
        return envelope * kHarmonicLevels[harmonic] * (detuned ? 0.8 : 1.0);
      });
  const char* name = pad ? (major ? "major pad" : "minor pad") : (major ? "major" : "minor");
  ModSample sample{name, Quantise(wave, true, rate)};
  sample.loopStart = kLoopStart;
  sample.loopLength = kLoopLength;
  return {sample, 4, false};
}

// A drum: `voice` gives the sample at time t from a running noise source and filter.
Instrument Drum(const char* name, double seconds,
                const std::function<double(double, NoiseSource&, StateVariableFilter&)>& voice) {
  NoiseSource noise(uint32_t(name[0]) * 31 + uint32_t(name[1]));
  StateVariableFilter filter;
  std::vector<double> wave(size_t(seconds * kDrumRate));
  for (size_t n = 0; n < wave.size(); ++n) wave[n] = voice(double(n) / kDrumRate, noise, filter);
  return {{name, Quantise(wave, false, kDrumRate)}, 4, true};
}

// A falling sine: `phase` accumulates the swept frequency.
double SweptSine(double& phase, double hz) {
  phase += hz / kDrumRate;
  return std::sin(2 * kPi * phase);
}

Instrument Kick(bool soft) {
  double phase = 0;
  return Drum(soft ? "soft kick" : "kick", soft ? 0.3 : 0.35,
              [=](double t, NoiseSource& noise, StateVariableFilter&) mutable {
                double hz = soft ? 50 + 70 * std::exp(-t / 0.04) : 48 + 110 * std::exp(-t / 0.035);
                double body = SweptSine(phase, hz) * std::exp(-t / (soft ? 0.15 : 0.18));
                double click = soft ? 0 : 0.3 * noise.Next() * std::exp(-t / 0.002);
                return Attack(t, 0.001) * body + click;
              });
}

Instrument Snare() {
  double phase = 0;
  return Drum("snare", 0.25, [=](double t, NoiseSource& noise, StateVariableFilter& f) mutable {
    double tone = 0.5 * SweptSine(phase, 190 - 20 * t / 0.25) * std::exp(-t / 0.05);
    f.Run(noise.Next(), 1200, 0.7, kDrumRate);
    return Attack(t, 0.001) * (tone + 0.8 * f.high * std::exp(-t / 0.09));
  });
}

Instrument Hat(bool open) {
  return Drum(open ? "open hat" : "hat", open ? 0.35 : 0.07,
              [=](double t, NoiseSource& noise, StateVariableFilter& f) {
                f.Run(noise.Next(), open ? 6000 : 7000, 0.7, kDrumRate);
                return Attack(t, 0.001) * f.high * std::exp(-t / (open ? 0.12 : 0.02));
              });
}

Instrument Shaker() {
  return Drum("shaker", 0.1, [](double t, NoiseSource& noise, StateVariableFilter& f) {
    f.Run(noise.Next(), 5500, 1.2, kDrumRate);
    return Attack(t, 0.012) * f.band * std::exp(-t / 0.03);
  });
}

Instrument Rim() {
  double phase = 0;
  return Drum("rim", 0.07, [=](double t, NoiseSource& noise, StateVariableFilter& f) mutable {
    f.Run(noise.Next(), 1800, 3, kDrumRate);
    double knock = SweptSine(phase, 820) * std::exp(-t / 0.02);
    return Attack(t, 0.0005) * (knock + 0.5 * f.band / 3 * std::exp(-t / 0.01));
  });
}

}  // namespace

bool MakeInstrument(const std::string& kind, Instrument& out) {
  if (kind == "bass") out = Bass();
  else if (kind == "synthbass") out = SynthBass();
  else if (kind == "pluck") out = Pluck(false);
  else if (kind == "lowpluck") out = Pluck(true);
  else if (kind == "flute") out = Flute();
  else if (kind == "lead") out = Lead();
  else if (kind == "majorpad") out = Chord(true, true);
  else if (kind == "minorpad") out = Chord(false, true);
  else if (kind == "majorchord") out = Chord(true, false);
  else if (kind == "minorchord") out = Chord(false, false);
  else if (kind == "kick") out = Kick(false);
  else if (kind == "softkick") out = Kick(true);
  else if (kind == "snare") out = Snare();
  else if (kind == "hat") out = Hat(false);
  else if (kind == "openhat") out = Hat(true);
  else if (kind == "shaker") out = Shaker();
  else if (kind == "rim") out = Rim();
  else return false;
  return true;
}
