// The device output adds no audible noise: the built pack's two quiet looping sounds are played
// through the speaker and pulled as the device's callback pulls them, and the difference from
// the exact mix of the loaded sounds stays below -70 dBFS at every audio quality.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/content_pack.h"
#include "audio/hss.h"
#include "audio/mixer.h"
#include "audio/sound.h"

namespace {

constexpr int kQuietLoops[2] = {9, 22};
constexpr int kCallbackFrames = 1024;
constexpr double kFullScale = 32768.0;

TEST(DeviceOutput, QuietLoopsGainNoNoiseFloorAtAnyQuality) {
  ASSERT_EQ(BuiltEffects().size(), size_t(kSoundCount)) << "the build makes PACK0.DAT";
  SetAudioOutput(AudioOutput::Capture);
  for (int quality = 0; quality <= 5; ++quality) {
    SCOPED_TRACE(quality);
    const AudioFormat format = AudioFormatOfQuality(quality);
    hssSpeaker speaker;
    ASSERT_EQ(speaker.open(unsigned(format.rate), unsigned(format.bits), format.stereo, 16, 8), 0);
    const int volume = VolumeOfLevel(3);  // a middle setting, so the volume's scaling counts too
    speaker.volumeSounds(unsigned(volume));
    hssSound loops[2];
    for (int k = 0; k < 2; ++k) {
      const PackEntry& image = BuiltEffects()[size_t(kQuietLoops[k])];
      ASSERT_EQ(loops[k].load(image.data(), uint32_t(image.size()), false), 0);
      loops[k].loop(true);
      ASSERT_GE(speaker.playSound(&loops[k], kPlayOnFreeChannel), 0);
    }

    // Two seconds, a callback's worth at a time, as bytes in the device's format.
    const int channels = format.stereo ? 2 : 1;
    const int frames = 2 * format.rate / kCallbackFrames * kCallbackFrames;
    std::vector<int16_t> device(size_t(frames) * size_t(channels));
    const int callbackBytes = kCallbackFrames * channels * int(sizeof(int16_t));
    for (int at = 0; at < frames; at += kCallbackFrames) {
      MixToDevice(reinterpret_cast<uint8_t*>(&device[size_t(at) * size_t(channels)]), callbackBytes);
    }

    double signal = 0, noise = 0;
    for (int frame = 0; frame < frames; ++frame) {
      for (int c = 0; c < channels; ++c) {
        double exact = 0;
        for (const hssSound& loop : loops) {
          exact += loop.samples()[size_t(frame % int(loop.frames())) * size_t(channels) + size_t(c)];
        }
        exact *= volume / 64.0;
        const double error = device[size_t(frame) * size_t(channels) + size_t(c)] - exact;
        signal += exact * exact;
        noise += error * error;
      }
    }
    const double count = double(frames) * channels;
    const double signalDb = 10 * std::log10(signal / count / (kFullScale * kFullScale));
    const double noiseDb = 10 * std::log10(noise / count / (kFullScale * kFullScale) + 1e-30);
    EXPECT_GT(signalDb, -50) << "the loops must actually play";
    EXPECT_LT(noiseDb, -70) << "signal " << signalDb << " dBFS";
    speaker.close();
  }
  SetAudioOutput(AudioOutput::Device);
}

}  // namespace
