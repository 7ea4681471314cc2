// Renders an effect recipe: every layer into one buffer, a short echo, then the clean-up every
// effect gets (no DC offset, no click at either end, a level matched to the other effects).
#include <algorithm>
#include <cmath>

#include "sfx_recipe.h"
#include "sound_effects.h"
#include "wave_file.h"

namespace {

// The loudest 50 ms of an effect at loudness 0 sits at this RMS level; no peak goes above the
// ceiling, which leaves the mixer room when several effects and the music coincide.
constexpr double kReferenceRmsDb = -12.0;
constexpr double kPeakCeiling = 0.89;  // -1 dB
constexpr double kFadeInSeconds = 0.0015;
constexpr double kFadeOutSeconds = 0.010;
// A loop is rendered this much longer and its tail is blended into its head.
constexpr double kLoopBlendSeconds = 0.3;

double Envelope(const Layer& layer, double t) {
  if (t < 0 || t >= layer.length) return 0;
  if (layer.attack > 0 && t < layer.attack) return 0.5 - 0.5 * std::cos(kPi * t / layer.attack);
  double fall = layer.length - layer.attack - layer.hold;
  double into = t - layer.attack - layer.hold;
  if (into <= 0 || fall <= 0) return 1;
  double x = std::min(into / fall, 1.0);
  if (layer.decay <= 0) return 1 - x;
  double k = layer.decay;
  return (std::exp(-k * x) - std::exp(-k)) / (1 - std::exp(-k));
}

// Formant bands, scaled so each peaks at unity.
struct Formants {
  StateVariableFilter bands[3];
  double Run(double input, const Vowel& vowel, double rate) {
    static constexpr double kWidths[3] = {90, 120, 160};
    static constexpr double kGains[3] = {1.0, 0.6, 0.3};
    const double centres[3] = {vowel.f1, vowel.f2, vowel.f3};
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
      double q = centres[i] / kWidths[i];
      bands[i].Run(input, centres[i], q, rate);
      sum += kGains[i] * bands[i].band / q;
    }
    return sum;
  }
};

void AddLayer(const Layer& layer, int repeat, std::vector<double>& out, int rate) {
  double start = layer.start + repeat * layer.every;
  double gain = layer.gain * std::pow(layer.repeatGain, repeat);
  double transpose = std::pow(2.0, repeat * layer.repeatSemitones / 12.0);
  Oscillator osc{layer.wave, 0, layer.duty};
  double modulatorPhase = 0;
  NoiseSource noise(layer.seed * 977 + uint32_t(repeat) * 131 + 7);
  double heldNoise = noise.Next();
  double noiseClock = 0;
  StateVariableFilter filter;
  Formants formants;
  char firstVowel = layer.vowels != nullptr ? layer.vowels[0] : 'a';
  char lastVowel = layer.vowels != nullptr && layer.vowels[0] != 0 && layer.vowels[1] != 0
                       ? layer.vowels[1]
                       : firstVowel;
  Vowel vowelFrom = VowelOf(firstVowel);
  Vowel vowelTo = VowelOf(lastVowel);

  long first = std::lround(start * rate);
  long count = std::lround(layer.length * rate);
  for (long n = 0; n < count; ++n) {
    long at = first + n;
    if (at < 0) continue;
    if (at >= long(out.size())) break;
    double t = double(n) / rate;
    double along = std::pow(std::min(t / layer.length, 1.0), layer.bend);
    double hz = Glide(layer.pitch.from, layer.pitch.to > 0 ? layer.pitch.to : layer.pitch.from,
                      along) * transpose;
    if (layer.vibrato > 0) {
      hz *= std::pow(2.0, layer.vibrato / 12.0 * std::sin(2 * kPi * layer.vibratoHz * t));
    }
    double envelope = Envelope(layer, t);

    double value;
    if (layer.wave == Wave::Noise) {
      if (hz <= 0) {
        value = noise.Next();
      } else {
        noiseClock += hz / rate;
        if (noiseClock >= 1) {
          noiseClock -= std::floor(noiseClock);
          heldNoise = noise.Next();
        }
        value = heldNoise;
      }
    } else if (layer.fmIndex > 0) {
      modulatorPhase += layer.fmRatio * hz / rate;
      modulatorPhase -= std::floor(modulatorPhase);
      double modulation = layer.fmIndex * envelope * std::sin(2 * kPi * modulatorPhase);
      value = std::sin(2 * kPi * osc.phase + modulation);
      osc.Next(hz, rate);
    } else {
      value = osc.Next(hz, rate);
    }

    if (layer.vowels != nullptr) {
      value = formants.Run(value, MixVowels(vowelFrom, vowelTo, along), rate);
    }
    if (layer.filter != Filter::None) {
      double cutoff = Glide(layer.cutoff.from,
                            layer.cutoff.to > 0 ? layer.cutoff.to : layer.cutoff.from, along);
      filter.Run(value, cutoff, layer.q, rate);
      value = FilterOutput(filter, layer.filter);
      if (layer.filter == Filter::BandPass) value /= layer.q;  // unity at the centre
    }
    if (layer.tremolo > 0) {
      value *= 1 - layer.tremolo * (0.5 + 0.5 * std::cos(2 * kPi * layer.tremoloHz * t));
    }
    out[size_t(at)] += gain * envelope * value;
  }
}

void AddEcho(std::vector<double>& samples, double feedback, double delay, int rate) {
  size_t lag = size_t(std::lround(delay * rate));
  if (feedback <= 0 || lag == 0) return;
  for (size_t i = lag; i < samples.size(); ++i) samples[i] += feedback * samples[i - lag];
}

// One-pole high-pass at about 20 Hz: takes away the offset that filtered noise can leave.
void RemoveDrift(std::vector<double>& samples, int rate) {
  double pole = std::exp(-2 * kPi * 20.0 / rate);
  double lastIn = 0, lastOut = 0;
  for (double& s : samples) {
    double out = s - lastIn + pole * lastOut;
    lastIn = s;
    lastOut = out;
    s = out;
  }
}

void FadeEnds(std::vector<double>& samples, int rate) {
  size_t in = std::min(samples.size(), size_t(kFadeInSeconds * rate));
  size_t out = std::min(samples.size(), size_t(kFadeOutSeconds * rate));
  for (size_t i = 0; i < in; ++i) samples[i] *= 0.5 - 0.5 * std::cos(kPi * double(i) / double(in));
  for (size_t i = 0; i < out; ++i) {
    samples[samples.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * double(i) / double(out));
  }
}

// Blends the rendered tail past `frames` into the head with an equal-power cross-fade, so the
// last sample runs straight on into the first.
void CloseLoop(std::vector<double>& samples, size_t frames) {
  size_t blend = samples.size() - frames;
  for (size_t i = 0; i < blend; ++i) {
    double w = 0.5 * kPi * double(i) / double(blend);
    samples[i] = samples[i] * std::sin(w) + samples[frames + i] * std::cos(w);
  }
  samples.resize(frames);
  // A loop keeps no offset: the mean of one whole turn is taken away.
  double mean = 0;
  for (double s : samples) mean += s;
  mean /= double(std::max<size_t>(frames, 1));
  for (double& s : samples) s -= mean;
}

void Level(std::vector<double>& samples, double loudnessDb, int rate) {
  Levels levels = MeasureLevels(samples, rate);
  if (levels.peak <= 0 || levels.loudestRms <= 0) return;
  double gain = std::pow(10.0, (kReferenceRmsDb + loudnessDb) / 20.0) / levels.loudestRms;
  gain = std::min(gain, kPeakCeiling / levels.peak);
  for (double& s : samples) s *= gain;
}

}  // namespace

std::vector<double> RenderSoundEffect(int sound) {
  const EffectRecipe& recipe = kEffectRecipes[sound];
  size_t frames = size_t(std::lround(recipe.length * kEffectRate));
  frames += frames % 2;  // an even count needs no RIFF pad byte after the data
  size_t rendered = frames + (recipe.loops ? size_t(kLoopBlendSeconds * kEffectRate) : 0);
  std::vector<double> samples(rendered, 0.0);
  for (const Layer& layer : recipe.layers) {
    for (int r = 0; r < std::max(layer.repeat, 1); ++r) AddLayer(layer, r, samples, kEffectRate);
  }
  AddEcho(samples, recipe.echo, recipe.echoDelay, kEffectRate);
  if (recipe.loops) {
    CloseLoop(samples, frames);
  } else {
    RemoveDrift(samples, kEffectRate);
    FadeEnds(samples, kEffectRate);
  }
  Level(samples, recipe.loudness, kEffectRate);
  return samples;
}

std::vector<uint8_t> MakeSoundEffect(int sound) {
  return EightBitWave(RenderSoundEffect(sound), kEffectRate);
}
