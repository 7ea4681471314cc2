// Loading RIFF WAVE images into sounds: every format the game's effects may use, the
// conversion to the output format, and damaged images.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/hss.h"
#include "audio/mixer.h"
#include "audio/sound_images.h"

namespace {

class WaveLoad : public ::testing::Test {
 protected:
  void SetUp() override { SetAudioOutput(AudioOutput::Capture); }
  void TearDown() override {
    speaker.close();
    SetAudioOutput(AudioOutput::Device);
  }
  void Open(int rate, bool stereo) { ASSERT_EQ(speaker.open(unsigned(rate), 16, stereo, 16, 8), 0); }
  int Load(const Bytes& image) { return sound.load(image.data(), uint32_t(image.size()), false); }
  std::vector<int16_t> Decoded() const {
    return std::vector<int16_t>(sound.samples(), sound.samples() + sound.frames() * sound.channels());
  }

  hssSpeaker speaker;
  hssSound sound;
};

std::vector<int16_t> Sine(int frames, int channels, double period, int amplitude) {
  std::vector<int16_t> samples;
  for (int i = 0; i < frames; ++i) {
    for (int c = 0; c < channels; ++c) {
      double phase = 2 * M_PI * i / period + c;  // channels differ by a phase step
      samples.push_back(int16_t(amplitude * std::sin(phase)));
    }
  }
  return samples;
}

TEST_F(WaveLoad, Pcm16AtTheOutputFormatIsKeptExactly) {
  Open(22050, true);
  std::vector<int16_t> samples = {100, -100, 32767, -32768, 0, 5, -7, 1234};
  ASSERT_EQ(Load(Pcm16Wave(22050, 2, samples)), 0);
  EXPECT_EQ(sound.frames(), 4u);
  EXPECT_EQ(sound.channels(), 2);
  EXPECT_EQ(Decoded(), samples);
}

TEST_F(WaveLoad, Pcm8BecomesSigned16) {
  Open(11025, false);
  ASSERT_EQ(Load(Pcm8Wave(11025, 1, {128, 192, 64, 255, 0})), 0);
  EXPECT_EQ(Decoded(), (std::vector<int16_t>{0, 16384, -16384, 32512, -32768}));
}

TEST_F(WaveLoad, MonoSoundIsSpreadToBothStereoChannels) {
  Open(22050, true);
  ASSERT_EQ(Load(Pcm16Wave(22050, 1, {300, -300, 1000})), 0);
  EXPECT_EQ(Decoded(), (std::vector<int16_t>{300, 300, -300, -300, 1000, 1000}));
}

TEST_F(WaveLoad, StereoSoundIsFoldedForMonoOutput) {
  Open(22050, false);
  ASSERT_EQ(Load(Pcm16Wave(22050, 2, {1000, 3000, -2000, -4000})), 0);
  ASSERT_EQ(sound.frames(), 2u);
  EXPECT_NEAR(sound.samples()[0], 2000, 2);
  EXPECT_NEAR(sound.samples()[1], -3000, 2);
}

TEST_F(WaveLoad, OtherRatesAreResampledOnceAtLoad) {
  Open(44100, false);
  ASSERT_EQ(Load(Pcm16Wave(11025, 1, Sine(1100, 1, 50.0, 10000))), 0);
  EXPECT_NEAR(double(sound.frames()), 4400.0, 40.0);
  EXPECT_EQ(sound.rate(), 44100);
  // Still a sine of the same pitch: the period is now 200 frames.
  const int16_t* s = sound.samples();
  EXPECT_NEAR(s[1000], s[1200], 400);
  EXPECT_NEAR(s[1050], -s[1150], 400);
}

TEST_F(WaveLoad, MicrosoftAdpcmDecodesToWhatTheEncoderReconstructed) {
  for (int channels : {1, 2}) {
    SCOPED_TRACE(channels);
    Open(22050, channels == 2);
    int blockAlign = 64 * channels;
    int frames = 4 * AdpcmSamplesPerBlock(channels, blockAlign);
    std::vector<int16_t> input = Sine(frames, channels, 37.0, 12000);
    std::vector<int16_t> expected;
    ASSERT_EQ(Load(AdpcmWave(22050, channels, blockAlign, input, expected)), 0);
    EXPECT_EQ(Decoded(), expected);
    // And the encoding is a fair copy of the sine, so the test is not comparing noise.
    double error = 0;
    for (size_t i = 0; i < input.size(); ++i) error += std::abs(input[i] - expected[i]);
    EXPECT_LT(error / double(input.size()), 600.0);
  }
}

TEST_F(WaveLoad, NothingLoadsBeforeTheOutputFormatIsKnown) {
  EXPECT_LT(Load(Pcm16Wave(22050, 1, {1, 2, 3})), 0);
  EXPECT_EQ(sound.frames(), 0u);
}

// Damaged images: every one must be refused, and none may be read past its end.
TEST_F(WaveLoad, DamagedImagesAreRefused) {
  Open(22050, false);
  Bytes good = Pcm16Wave(22050, 1, Sine(200, 1, 20.0, 8000));
  struct Case {
    const char* what;
    Bytes image;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"header only", Bytes(good.begin(), good.begin() + 12)});
  cases.push_back({"cut inside fmt", Bytes(good.begin(), good.begin() + 24)});
  Bytes notRiff = good;
  notRiff[0] = 'X';
  cases.push_back({"not RIFF", notRiff});
  Bytes notWave = good;
  notWave[8] = 'A';
  cases.push_back({"not WAVE", notWave});
  Bytes unknownFormat = good;
  unknownFormat[20] = 0x55;  // format tag
  cases.push_back({"unknown format tag", unknownFormat});
  Bytes noChannels = good;
  noChannels[22] = 0;
  cases.push_back({"no channels", noChannels});
  Bytes oddBits = good;
  oddBits[34] = 12;
  cases.push_back({"12-bit PCM", oddBits});
  Bytes noRate = good;
  noRate[24] = noRate[25] = noRate[26] = noRate[27] = 0;
  cases.push_back({"rate 0", noRate});
  Bytes hugeFmt = good;
  hugeFmt[16] = hugeFmt[17] = hugeFmt[18] = 0xFF;  // fmt chunk claims 16 MB
  cases.push_back({"fmt size past the end", hugeFmt});
  Bytes hugeData = good;
  hugeData[43] = 0xFF;  // data chunk claims 4 GB
  cases.push_back({"data size past the end", hugeData});
  std::vector<int16_t> unused;
  Bytes adpcm = AdpcmWave(22050, 1, 64, Sine(AdpcmSamplesPerBlock(1, 64), 1, 30.0, 5000), unused);
  Bytes badCoefficients = adpcm;
  badCoefficients[20 + 22] ^= 0x40;  // first predictor pair
  cases.push_back({"ADPCM with foreign predictors", badCoefficients});
  Bytes tinyBlocks = adpcm;
  tinyBlocks[32] = 3;  // block align smaller than the block header
  tinyBlocks[33] = 0;
  cases.push_back({"ADPCM blocks shorter than their header", tinyBlocks});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_LT(Load(c.image), 0);
    EXPECT_EQ(sound.frames(), 0u);
  }
}

// Every cut of a good image, and every header byte spoilt in turn: loading may succeed or
// fail, but never crashes and never gives more than the image can hold.
TEST_F(WaveLoad, CutOrSpoiltImagesNeverCrash) {
  Open(22050, false);
  std::vector<int16_t> unused;
  const Bytes images[] = {
      Pcm16Wave(22050, 1, Sine(60, 1, 20.0, 8000)),
      Pcm8Wave(22050, 2, std::vector<uint8_t>(80, 200)),
      AdpcmWave(22050, 1, 40, Sine(2 * AdpcmSamplesPerBlock(1, 40), 1, 30.0, 5000), unused),
  };
  for (const Bytes& image : images) {
    for (size_t length = 0; length < image.size(); ++length) {
      Bytes cut(image.begin(), image.begin() + long(length));
      if (Load(cut) == 0) {
        EXPECT_LE(sound.frames(), length);
      }
    }
    size_t headerEnd = std::min<size_t>(image.size(), 80);  // RIFF, fmt and data headers
    for (size_t at = 0; at < headerEnd; ++at) {
      for (uint8_t value : {uint8_t(0xFF), uint8_t(image[at] ^ 0x01)}) {
        Bytes spoilt = image;
        spoilt[at] = value;
        // A spoilt rate may stretch a sound, at most from 1000 Hz to the output's 22050 Hz.
        if (Load(spoilt) == 0) {
          EXPECT_LE(sound.frames(), 23 * spoilt.size());
        }
      }
    }
  }
}

}  // namespace
