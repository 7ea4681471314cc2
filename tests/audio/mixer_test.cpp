// The speaker and its mixer without a device: sounds are played through the speaker and the
// output is pulled with MixInto, as the device's callback would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "audio/hss.h"
#include "audio/mixer.h"
#include "audio/sound_images.h"

namespace {

// Every sound here is built at this rate, the same as the speaker's, so a sound's frame count in
// the output matches its sample count exactly.
constexpr int kRate = 11025;

// Each test gets a speaker opened mono at kRate on the capture output, so MixInto hands the mixed
// samples back to the test and no device is involved.
class CapturedMixer : public ::testing::Test {
 protected:
  void SetUp() override {
    // The output is chosen before open; with no output selected, open fails (see
    // WithoutAnOutputNothingPlays).
    SetAudioOutput(AudioOutput::Capture);
    ASSERT_EQ(speaker.open(kRate, 8, false, 16, 8), 0);
  }
  void TearDown() override {
    speaker.close();
    // Restores the device output so that later tests start from the usual setting.
    SetAudioOutput(AudioOutput::Device);
  }

  // A mono sound of the given samples, already at the output rate.
  std::unique_ptr<hssSound> MakeSound(const std::vector<int16_t>& samples, bool loops = false) {
    auto sound = std::make_unique<hssSound>();
    Bytes image = Pcm16Wave(kRate, 1, samples);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void.
    EXPECT_EQ(sound->load(image.data(), uint32_t(image.size()), false), 0);
    sound->loop(loops);
    return sound;
  }
  std::unique_ptr<hssSound> Constant(int16_t value, int frames) {
    return MakeSound(std::vector<int16_t>(size_t(frames), value));
  }
  std::unique_ptr<hssSound> Ramp(int frames, bool loops = false) {
    std::vector<int16_t> samples;
    for (int i = 0; i < frames; ++i) samples.push_back(int16_t(i));
    return MakeSound(samples, loops);
  }
  std::vector<int16_t> Mix(int frames) {
    // Prefilled with 12345 so that any sample MixInto leaves untouched shows up; the silence
    // checks below expect 0 in every slot.
    std::vector<int16_t> out(size_t(frames) * size_t(Mixer.channels), 12345);
    MixInto(out.data(), frames);
    return out;
  }
  int BusyEffectChannels() const {
    int busy = 0;
    // A channel counts as busy while its owner is set; the tests expect stopping, finishing,
    // reloading and destroying to reset owner to null.
    for (int i = 0; i < Mixer.effectChannels; ++i) busy += Mixer.effects[i].owner != nullptr;
    return busy;
  }

  hssSpeaker speaker;
};

// Range(10, 3) gives {10, 11, 12}, the values Ramp produces from frame 10 on.
std::vector<int16_t> Range(int from, int count) {
  std::vector<int16_t> values;
  for (int i = 0; i < count; ++i) values.push_back(int16_t(from + i));
  return values;
}

// The expectations treat the fourth open argument as the music channel count, capped at 3, and the
// fifth as the effect count, kept within 8..64: 16 gives 3, 2 gives 8, 500 gives 64.
TEST_F(CapturedMixer, OpenKeepsEightToSixtyFourEffectAndAtMostThreeMusicChannels) {
  EXPECT_EQ(Mixer.effectChannels, 8);
  EXPECT_EQ(Mixer.musicChannels, 3);
  EXPECT_EQ(Mixer.rate, kRate);
  EXPECT_EQ(Mixer.bits, 16);  // asked for 8, the device still gets 16
  // Reopening without close replaces the format; stereo makes Mixer.channels 2.
  ASSERT_EQ(speaker.open(kRate, 16, true, 1, 2), 0);
  EXPECT_EQ(Mixer.effectChannels, 8);
  EXPECT_EQ(Mixer.musicChannels, 1);
  EXPECT_EQ(Mixer.channels, 2);
  ASSERT_EQ(speaker.open(kRate, 16, true, 0, 500), 0);
  EXPECT_EQ(Mixer.effectChannels, 64);
}

TEST_F(CapturedMixer, NinthEffectIsDroppedWhileTheEightPlayOn) {
  auto sound = Constant(1000, 100);
  auto other = Constant(-50, 100);
  // Each play takes the lowest free effect channel and returns its index, 0 through 7.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(speaker.playSound(sound.get(), kPlayOnFreeChannel), i);
  EXPECT_LT(speaker.playSound(other.get(), kPlayOnFreeChannel), 0);
  // Eight copies at 1000 sum to 8000, which shows the refused ninth sound adds nothing.
  for (int16_t sample : Mix(50)) EXPECT_EQ(sample, 8000);
}

TEST_F(CapturedMixer, FinishedEffectFreesItsChannel) {
  auto shortSound = Constant(100, 10);
  auto longSound = Constant(1, 1000);
  for (int i = 0; i < 7; ++i) speaker.playSound(longSound.get(), kPlayOnFreeChannel);
  speaker.playSound(shortSound.get(), kPlayOnFreeChannel);
  EXPECT_EQ(BusyEffectChannels(), 8);
  // Frame 9 is the short sound's tenth and last frame: 7 long sounds at 1 plus 100 gives 107, and
  // from frame 10 only the 7 remain.
  std::vector<int16_t> out = Mix(20);
  EXPECT_EQ(out[9], 107);  // the short sound's last frame
  EXPECT_EQ(out[10], 7);   // then only the long ones
  EXPECT_EQ(BusyEffectChannels(), 7);
  // The channel the short sound freed, 7, is the one reused.
  EXPECT_EQ(speaker.playSound(shortSound.get(), kPlayOnFreeChannel), 7);
}

TEST_F(CapturedMixer, VolumeScalesWhatIsPlayingAtOnce) {
  auto sound = Constant(1000, 5000);
  speaker.playSound(sound.get(), kPlayOnFreeChannel);
  EXPECT_EQ(Mix(10)[9], 1000);  // a new speaker starts at full volume
  struct Case {
    unsigned volume;
    int16_t expected;
  };
  // Expected values are 1000 × volume / 64 truncated: 51 gives 796.875, so 796, and 13 gives
  // 203.125, so 203. Volume 200 plays like 64.
  for (Case c : {Case{64, 1000}, Case{51, 796}, Case{37, 578}, Case{25, 390}, Case{13, 203},
                 Case{0, 0}, Case{200, 1000}}) {
    SCOPED_TRACE(c.volume);
    speaker.volumeSounds(c.volume);
    // The new volume applies from the very next mix to a sound that is already playing, on all 10
    // samples.
    for (int16_t sample : Mix(10)) EXPECT_EQ(sample, c.expected);
  }
  // At volume 0 the effect still holds its channel.
  speaker.volumeSounds(0);
  Mix(10);
  EXPECT_EQ(BusyEffectChannels(), 1);
}

TEST_F(CapturedMixer, LoopingEffectWrapsAndOnlyStopSoundsEndsIt) {
  auto looping = Ramp(10, true);
  auto once = Ramp(10, false);
  speaker.playSound(looping.get(), kPlayOnFreeChannel);
  std::vector<int16_t> expected = Range(0, 10);
  for (int16_t v : Range(0, 10)) expected.push_back(v);
  for (int16_t v : Range(0, 5)) expected.push_back(v);
  // 25 frames of the 10-frame looping ramp: two full passes, then frames 0 to 4 again.
  EXPECT_EQ(Mix(25), expected);
  // A long mix shows that a looping sound never frees its channel by itself.
  Mix(10000);
  EXPECT_EQ(BusyEffectChannels(), 1);
  speaker.stopSounds();
  EXPECT_EQ(BusyEffectChannels(), 0);
  EXPECT_EQ(Mix(5), std::vector<int16_t>(5, 0));

  speaker.playSound(once.get(), kPlayOnFreeChannel);
  expected = Range(0, 10);
  // The one-shot ramp gives 0 to 9, then zeros for the remaining 15 frames, and its channel is
  // freed.
  expected.resize(25, 0);
  EXPECT_EQ(Mix(25), expected);
  EXPECT_EQ(BusyEffectChannels(), 0);
}

TEST_F(CapturedMixer, PauseSilencesAndResumeContinuesWhereItWas) {
  auto sound = Ramp(100);
  speaker.playSound(sound.get(), kPlayOnFreeChannel);
  EXPECT_EQ(Mix(10), Range(0, 10));
  speaker.suspend();
  speaker.suspend();  // a second suspend changes nothing
  // While suspended, mixing gives silence and does not move the sound on, so resume continues at
  // frame 10.
  EXPECT_EQ(Mix(10), std::vector<int16_t>(10, 0));
  speaker.resume();
  EXPECT_EQ(Mix(10), Range(10, 10));
  speaker.resume();
  EXPECT_EQ(Mix(10), Range(20, 10));
}

TEST_F(CapturedMixer, SumsClipInsteadOfWrapping) {
  auto loud = Constant(30000, 100);
  auto quiet = Constant(-30000, 100);
  for (int i = 0; i < 8; ++i) speaker.playSound(loud.get(), kPlayOnFreeChannel);
  // Eight channels at 30000 sum to 240000, which is held at 32767 rather than wrapping.
  for (int16_t sample : Mix(20)) EXPECT_EQ(sample, 32767);
  speaker.stopSounds();
  for (int i = 0; i < 3; ++i) speaker.playSound(quiet.get(), kPlayOnFreeChannel);
  // Three channels at -30000 sum to -90000, which is held at -32768.
  for (int16_t sample : Mix(20)) EXPECT_EQ(sample, -32768);
}

TEST_F(CapturedMixer, StereoOutputKeepsTheChannelsApart) {
  // Reopened stereo before the sounds are loaded, so both are decoded for two channels.
  ASSERT_EQ(speaker.open(kRate, 8, true, 16, 8), 0);
  hssSound stereo;
  Bytes image = Pcm16Wave(kRate, 2, {1000, -1000, 2000, -2000});
  ASSERT_EQ(stereo.load(image.data(), uint32_t(image.size()), false), 0);
  auto mono = Constant(5, 2);
  speaker.playSound(&stereo, kPlayOnFreeChannel);
  speaker.playSound(mono.get(), kPlayOnFreeChannel);
  // The stereo frames (1000, -1000) and (2000, -2000) each get the mono 5 on both sides. The third
  // frame is past both sounds, so it is 0 and 0.
  EXPECT_EQ(Mix(3), (std::vector<int16_t>{1005, -995, 2005, -1995, 0, 0}));
}

TEST_F(CapturedMixer, SoundsOfAnotherOutputFormatAreNotPlayed) {
  auto sound = Constant(100, 10);  // decoded for the mono output
  ASSERT_EQ(speaker.open(kRate, 8, true, 16, 8), 0);
  // A sound decoded while the output was mono is refused after the reopen in stereo, and so are an
  // unloaded sound and a null pointer.
  EXPECT_LT(speaker.playSound(sound.get(), kPlayOnFreeChannel), 0);
  hssSound empty;
  EXPECT_LT(speaker.playSound(&empty, kPlayOnFreeChannel), 0);
  EXPECT_LT(speaker.playSound(nullptr, kPlayOnFreeChannel), 0);
}

TEST_F(CapturedMixer, ReloadingOrDestroyingASoundStopsItsChannels) {
  auto sound = Constant(100, 1000);
  speaker.playSound(sound.get(), kPlayOnFreeChannel);
  speaker.playSound(sound.get(), kPlayOnFreeChannel);
  Bytes image = Pcm16Wave(kRate, 1, {1, 2, 3});
  // Loading new data into a sound stops both channels that were playing it.
  sound->load(image.data(), uint32_t(image.size()), false);
  EXPECT_EQ(BusyEffectChannels(), 0);
  speaker.playSound(sound.get(), kPlayOnFreeChannel);
  // Destroying a playing sound stops its channel, so the mix that follows reads nothing of it.
  sound.reset();
  EXPECT_EQ(BusyEffectChannels(), 0);
  EXPECT_EQ(Mix(4), std::vector<int16_t>(4, 0));
}

TEST_F(CapturedMixer, WithoutAnOutputNothingPlays) {
  SetAudioOutput(AudioOutput::None);
  EXPECT_LT(speaker.open(kRate, 8, false, 16, 8), 0);
  auto sound = Constant(100, 10);  // still decodes: the format is known
  EXPECT_EQ(sound->frames(), 10u);
  EXPECT_LT(speaker.playSound(sound.get(), kPlayOnFreeChannel), 0);
  speaker.suspend();
  speaker.resume();
  // With no open speaker these calls leave no channel busy and the mix stays silent.
  speaker.volumeSounds(3);
  EXPECT_EQ(BusyEffectChannels(), 0);
  EXPECT_EQ(Mix(4), std::vector<int16_t>(4, 0));
}

// ---------------------------------------------------------------------------------------------
// Music

class CapturedMusic : public CapturedMixer {
 protected:
  // The base SetUp runs first, so the speaker is open before the 16-row module loads.
  void SetUp() override {
    CapturedMixer::SetUp();
    Bytes image = TestModule(0, 16);
    ASSERT_EQ(music.load(image.data(), uint32_t(image.size()), false), 0);
  }
  static int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    // Converting to int before abs lets -32768 count as 32768.
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
  }

  hssMusic music;
};

TEST_F(CapturedMusic, ModuleRendersIntoTheOutput) {
  // One pass is 16 rows × 120 ms = 1920 ms, so within 20 ms of that.
  EXPECT_NEAR(music.lengthMs(), 16 * 120, 20);
  music.loop(true);
  EXPECT_EQ(speaker.playMusic(&music, kPlayOnFreeChannel), 0);
  EXPECT_GT(Peak(Mix(kRate / 2)), 1000);
}

TEST_F(CapturedMusic, LoopingMusicGoesOnAfterItsEndAndOtherMusicStops) {
  music.loop(true);
  speaker.playMusic(&music, kPlayOnFreeChannel);
  // Three seconds at kRate is more than the 1.92 s pass, so a looping tune must have wrapped.
  Mix(kRate * 3);  // longer than one pass
  EXPECT_EQ(Mixer.music[0].owner, &music);
  EXPECT_GT(Peak(Mix(kRate / 2)), 1000);

  music.loop(false);
  // Playing it again with looping off restarts it on music channel 0; three seconds later it has
  // ended and freed the channel.
  speaker.playMusic(&music, kPlayOnFreeChannel);
  Mix(kRate * 3);
  EXPECT_EQ(Mixer.music[0].owner, nullptr);
  EXPECT_EQ(Peak(Mix(kRate / 10)), 0);
}

TEST_F(CapturedMusic, MusicVolumeAppliesAtOnceAndZeroKeepsTheChannel) {
  music.loop(true);
  speaker.playMusic(&music, kPlayOnFreeChannel);
  std::vector<int16_t> full = Mix(kRate / 4);
  speaker.volumeMusics(32);
  std::vector<int16_t> half = Mix(kRate / 4);
  // Same tune restarted at full volume gives the reference for the second quarter second.
  speaker.volumeMusics(64);
  speaker.playMusic(&music, kPlayOnFreeChannel);
  Mix(kRate / 4);
  // The first Mix skips the quarter second that `full` covered, so `reference` lines up in time
  // with `half`.
  std::vector<int16_t> reference = Mix(kRate / 4);
  ASSERT_GT(Peak(reference), 1000);
  // Volume 32 of 64 halves each sample with an arithmetic shift, which rounds toward minus
  // infinity: -3 gives -2.
  for (size_t i = 0; i < half.size(); ++i) ASSERT_EQ(half[i], reference[i] >> 1) << i;

  speaker.volumeMusics(0);
  // At volume 0 the tune is silent but keeps music channel 0.
  EXPECT_EQ(Peak(Mix(kRate / 4)), 0);
  EXPECT_EQ(Mixer.music[0].owner, &music);
}

TEST_F(CapturedMusic, EffectsAndMusicShareTheOutput) {
  music.loop(true);
  speaker.playMusic(&music, kPlayOnFreeChannel);
  std::vector<int16_t> alone = Mix(2000);
  auto sound = Constant(300, 2000);
  speaker.playMusic(&music, kPlayOnFreeChannel);  // from the start again
  speaker.playSound(sound.get(), kPlayOnFreeChannel);
  std::vector<int16_t> together = Mix(2000);
  for (size_t i = 0; i < alone.size(); ++i) {
    // The effect adds 300 to each music sample, and the sum is held within the 16-bit range.
    ASSERT_EQ(together[i], std::clamp(alone[i] + 300, -32768, 32767)) << i;
  }
}

TEST_F(CapturedMusic, PauseHoldsTheTuneWhereItWas) {
  music.loop(true);
  speaker.playMusic(&music, kPlayOnFreeChannel);
  // The first 3000 frames from the start serve as the reference. The 1000 frames before the pause
  // and the 2000 after it must match it exactly, however long the pause.
  std::vector<int16_t> reference = Mix(3000);
  speaker.playMusic(&music, kPlayOnFreeChannel);
  std::vector<int16_t> first = Mix(1000);
  speaker.suspend();
  EXPECT_EQ(Peak(Mix(5000)), 0);
  speaker.resume();
  std::vector<int16_t> rest = Mix(2000);
  first.insert(first.end(), rest.begin(), rest.end());
  EXPECT_EQ(first, reference);
}

TEST_F(CapturedMusic, DamagedModulesAreRefused) {
  Bytes good = TestModule(0, 16);
  hssMusic other;
  // Only the first 100 bytes, far short of the module's 1084-byte header.
  EXPECT_LT(other.load(good.data(), 100, false), 0);
  Bytes garbage(3000, 0x5A);
  EXPECT_LT(other.load(garbage.data(), uint32_t(garbage.size()), false), 0);
  EXPECT_FALSE(other.loaded());
  EXPECT_LT(speaker.playMusic(&other, kPlayOnFreeChannel), 0);
  // Every cut of a good module either loads or is refused, without harm.
  for (size_t length = 0; length < good.size(); length += 7) {
    if (other.load(good.data(), uint32_t(length), false) == 0) {
      other.loop(false);
      speaker.playMusic(&other, kPlayOnFreeChannel);
      Mix(kRate / 10);
    }
  }
}

}  // namespace
