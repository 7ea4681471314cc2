// The 35 sound effects of the built pack: well-formed short WAVs our loader takes, audible but
// never clipped, free of offset and clicks, levelled against each other, and all different.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/content_pack.h"
#include "audio/hss.h"
#include "audio/sound.h"

namespace {

bool Loops(int id) { return id == 9 || id == 22; }
bool IsJingle(int id) { return id == 0 || id == 1; }  // cave won, hero lost

class BuiltEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(BuiltEffects().size(), size_t(kSoundCount)) << "the build makes PACK0.DAT";
    for (int id = 0; id < kSoundCount; ++id) {
      waves_.push_back(ReadPcmWave(BuiltEffects()[size_t(id)]));
      ASSERT_TRUE(waves_.back().ok) << "effect " << id << ": " << waves_.back().problem;
    }
  }
  std::vector<PcmWave> waves_;
};

TEST_F(BuiltEffectsTest, EveryEffectIsAShortMonoPcmWaveTheLoaderTakes) {
  SetAudioOutput(AudioOutput::Capture);
  hssSpeaker speaker;
  ASSERT_EQ(speaker.open(22050, 8, false, 16, 8), 0);
  for (int id = 0; id < kSoundCount; ++id) {
    const PcmWave& wave = waves_[size_t(id)];
    EXPECT_EQ(wave.channels, 1) << "effect " << id;
    EXPECT_TRUE(wave.rate >= 11025 && wave.rate <= 44100) << "effect " << id;
    double seconds = double(wave.samples.size()) / wave.rate;
    double longest = Loops(id) ? 4.0 : IsJingle(id) ? 5.0 : 3.0;
    EXPECT_GE(seconds, Loops(id) ? 0.5 : 0.02) << "effect " << id;
    EXPECT_LE(seconds, longest) << "effect " << id;

    const PackEntry& image = BuiltEffects()[size_t(id)];
    hssSound sound;
    EXPECT_EQ(sound.load(image.data(), uint32_t(image.size()), false), 0) << "effect " << id;
    // At the effects' own rate the loader keeps every frame.
    EXPECT_EQ(sound.frames(), wave.samples.size()) << "effect " << id;
  }
  speaker.close();
  SetAudioOutput(AudioOutput::Device);
}

TEST_F(BuiltEffectsTest, EveryEffectIsAudibleUnclippedAndCentred) {
  for (int id = 0; id < kSoundCount; ++id) {
    SignalLevels levels = LevelsOf(waves_[size_t(id)].samples, waves_[size_t(id)].rate);
    EXPECT_GT(levels.peak, 0.1) << "effect " << id << " is nearly silent";
    EXPECT_LT(levels.peak, 0.98) << "effect " << id << " reaches full scale";
    EXPECT_LT(std::fabs(levels.mean), 0.005) << "effect " << id << " has an offset";
  }
}

TEST_F(BuiltEffectsTest, OneShotsStartAndEndInSilence) {
  constexpr double kNearSilence = 2.5 / 128;  // two steps of 8-bit
  for (int id = 0; id < kSoundCount; ++id) {
    if (Loops(id)) continue;
    const std::vector<double>& s = waves_[size_t(id)].samples;
    EXPECT_LE(std::fabs(s.front()), kNearSilence) << "effect " << id << " starts with a click";
    EXPECT_LE(std::fabs(s.back()), kNearSilence) << "effect " << id << " ends with a click";
  }
}

// The step from the last sample back to the first is no larger than the loop's own steps,
// and the level at both ends matches.
TEST_F(BuiltEffectsTest, LoopsJoinWithoutASeam) {
  for (int id : {9, 22}) {
    const PcmWave& wave = waves_[size_t(id)];
    const std::vector<double>& s = wave.samples;
    std::vector<double> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
    std::sort(steps.begin(), steps.end());
    double usualStep = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::fabs(s.front() - s.back()), usualStep + 1.0 / 128) << "effect " << id;

    size_t edge = size_t(wave.rate / 20);
    std::vector<double> head(s.begin(), s.begin() + long(edge));
    std::vector<double> tail(s.end() - long(edge), s.end());
    double headDb = Decibels(LevelsOf(head, wave.rate).loudestRms);
    double tailDb = Decibels(LevelsOf(tail, wave.rate).loudestRms);
    EXPECT_NEAR(headDb, tailDb, 6.0) << "effect " << id;
  }
}

// Loudness by the loudest 50 ms: the one-shots sit within a band, the ambient loops below it.
TEST_F(BuiltEffectsTest, LevelsAreBalanced) {
  std::vector<double> oneShots;
  for (int id = 0; id < kSoundCount; ++id) {
    double db = Decibels(LevelsOf(waves_[size_t(id)].samples, waves_[size_t(id)].rate).loudestRms);
    if (Loops(id)) {
      EXPECT_TRUE(db > -32 && db < -18) << "loop " << id << " at " << db << " dB";
    } else {
      EXPECT_TRUE(db > -24 && db < -8) << "effect " << id << " at " << db << " dB";
      oneShots.push_back(db);
    }
  }
  auto [quietest, loudest] = std::minmax_element(oneShots.begin(), oneShots.end());
  EXPECT_LE(*loudest - *quietest, 14.0);
}

// No effect is a copy or a near copy of another: their correlation stays well below one.
TEST_F(BuiltEffectsTest, EveryEffectIsDistinct) {
  for (int a = 0; a < kSoundCount; ++a) {
    for (int b = a + 1; b < kSoundCount; ++b) {
      const std::vector<double>& x = waves_[size_t(a)].samples;
      const std::vector<double>& y = waves_[size_t(b)].samples;
      size_t n = std::min(x.size(), y.size());
      double xy = 0, xx = 0, yy = 0;
      for (size_t i = 0; i < n; ++i) {
        xy += x[i] * y[i];
        xx += x[i] * x[i];
        yy += y[i] * y[i];
      }
      double correlation = xy / std::sqrt(std::max(xx * yy, 1e-12));
      EXPECT_LT(std::fabs(correlation), 0.9) << "effects " << a << " and " << b;
    }
  }
}

}  // namespace
