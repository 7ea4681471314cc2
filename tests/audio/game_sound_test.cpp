// The game's sound operations on a pack of test sounds: loading at start-up, the settings'
// format and volumes, and what PlaySound and PlayMusic do, heard through a captured mixer.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "audio/mixer.h"
#include "audio/sound.h"
#include "audio/sound_images.h"
#include "data/pack.h"
#include "data/pack_writer.h"
#include "store/settings.h"

namespace {

// The output opened as the game opens it, with the stored settings.
bool InitGameAudio() {
  // Quality and both volume levels come straight from GameSettings, so tests set those before
  // calling.
  return InitAudio({GameSettings.audioQuality, GameSettings.soundVolume, GameSettings.musicVolume});
}

// At 11025 Hz this is about 0.18 s; mixing three times as many frames lets a one-shot end.
constexpr int kEffectFrames = 2000;

// Effect id sounds as the constant (id + 1) x 100, so the output tells which effect plays.
int16_t EffectLevel(int id) { return int16_t((id + 1) * 100); }

std::string TestPackDir() {
  // The process id keeps test programs running at once from sharing a pack directory.
  return ::testing::TempDir() + "delvers_audio_" + std::to_string(getpid()) + "/";
}

void WriteTestPack(const std::string& dir) {
  std::vector<std::vector<uint8_t>> entries;
  // One-byte entries fill every index before kPackSounds.first, so the effects land where the game
  // reads them.
  for (int i = 0; i < kPackSounds.first; ++i) entries.push_back({uint8_t(i)});
  for (int id = 0; id < kSoundCount; ++id) {
    // Each effect is a constant 16-bit mono wave at 11025 Hz; with quality 0 it plays unconverted,
    // and mixed output equals its EffectLevel.
    entries.push_back(Pcm16Wave(11025, 1, std::vector<int16_t>(kEffectFrames, EffectLevel(id))));
  }
  entries.push_back(TestModule(0, 16));
  entries.push_back(TestModule(5, 16));
  entries.push_back({'#'});  // the level table
  mkdir(dir.c_str(), 0755);
  // An ASSERT in a void helper returns only from the helper.
  ASSERT_TRUE(WritePack((dir + "PACK0.DAT").c_str(), entries));
}

void OpenPackIn(const std::string& dir) {
  // The pack is closed before the directory changes; PackOpen then finds PACK0.DAT in dir.
  PackClose();
  SetProgramDir(dir.c_str());
  ASSERT_TRUE(PackOpen());
}

int BusyEffectChannels() {
  int busy = 0;
  // A channel is busy while its owner is set.
  for (int i = 0; i < Mixer.effectChannels; ++i) busy += Mixer.effects[i].owner != nullptr;
  return busy;
}

std::vector<int16_t> Mix(int frames) {
  // Sized frames times channels, at least one channel; prefilled with 12345 so any sample MixInto
  // leaves unwritten would show.
  std::vector<int16_t> out(size_t(frames) * size_t(std::max(Mixer.channels, 1)), 12345);
  MixInto(out.data(), frames);
  return out;
}

class GameSound : public ::testing::Test {
 protected:
  // One pack for the whole suite, removed with its directory afterwards.
  static void SetUpTestSuite() { WriteTestPack(TestPackDir()); }
  static void TearDownTestSuite() {
    std::remove((TestPackDir() + "PACK0.DAT").c_str());
    rmdir(TestPackDir().c_str());
  }

  void SetUp() override {
    SetAudioOutput(AudioOutput::Capture);
    GameSettings.audioQuality = 0;  // 11025 Hz mono, the test sounds' own format
    GameSettings.soundVolume = 5;
    GameSettings.musicVolume = 5;
    // Every test reopens the pack, since TearDown closes it.
    OpenPackIn(TestPackDir());
  }
  void TearDown() override {
    // Undoes SetUp in reverse order.
    ShutdownAudio();
    PackClose();
    SetAudioOutput(AudioOutput::Device);
  }
};

TEST(AudioSettings, QualityGivesRateAndChannelsAlwaysSixteenBits) {
  struct Case {
    int quality;
    int rate;
    bool stereo;
  };
  // The last two cases show out-of-range qualities clamped to the ends: -4 acts as 0 and 77 as 5.
  for (Case c : {Case{0, 11025, false}, Case{1, 11025, true}, Case{2, 22050, false},
                 Case{3, 22050, true}, Case{4, 44100, false}, Case{5, 44100, true},
                 Case{-4, 11025, false}, Case{77, 44100, true}}) {
    SCOPED_TRACE(c.quality);
    AudioFormat format = AudioFormatOfQuality(c.quality);
    EXPECT_EQ(format.rate, c.rate);
    EXPECT_EQ(format.stereo, c.stereo);
    EXPECT_EQ(format.bits, 16);
  }
}

TEST(AudioSettings, VolumeLevelsFollowTheTable) {
  // Level 5 is full scale, 64; level 3's 37 is the 37/64 factor used in the sound-volume test.
  const int expected[6] = {0, 13, 25, 37, 51, 64};
  for (int level = 0; level <= 5; ++level) EXPECT_EQ(VolumeOfLevel(level), expected[level]);
  EXPECT_EQ(VolumeOfLevel(-2), 0);  // a damaged settings file cannot reach past the table
  EXPECT_EQ(VolumeOfLevel(9), 64);
}

TEST_F(GameSound, OutputFollowsTheQualitySetting) {
  struct Case {
    int quality;
    int rate;
    int channels;
  };
  for (Case c : {Case{5, 44100, 2}, Case{0, 11025, 1}, Case{3, 22050, 2}}) {
    SCOPED_TRACE(c.quality);
    OpenPackIn(TestPackDir());
    GameSettings.audioQuality = c.quality;
    ASSERT_TRUE(InitGameAudio());
    EXPECT_EQ(Mixer.rate, c.rate);
    EXPECT_EQ(Mixer.channels, c.channels);
    EXPECT_EQ(Mixer.bits, 16);
    // Eight effect channels at every quality; the ninth-effect test relies on this count.
    EXPECT_EQ(Mixer.effectChannels, 8);
    // The effects were converted to that format, so they play.
    EXPECT_EQ(Sounds[4].rate(), c.rate);
    PlaySound(4);
    EXPECT_EQ(BusyEffectChannels(), 1);
    ShutdownAudio();
  }
}

TEST_F(GameSound, InitReadsTheThirtySevenEntriesAndSetsTheLoops) {
  ASSERT_TRUE(InitGameAudio());
  // -1: no tune chosen yet.
  EXPECT_EQ(currentMusic, -1);
  for (int id = 0; id < kSoundCount; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Sounds[id].frames(), uint32_t(kEffectFrames));
    // Only ids 9 and 22 loop.
    EXPECT_EQ(Sounds[id].loops(), id == 9 || id == 22);
  }
  for (const hssMusic& music : Musics) {
    EXPECT_TRUE(music.loaded());
    EXPECT_TRUE(music.loops());
  }
}

TEST_F(GameSound, InitAppliesTheVolumeSettings) {
  GameSettings.soundVolume = 2;
  GameSettings.musicVolume = 4;
  ASSERT_TRUE(InitGameAudio());
  // Levels 2 and 4 are 25 and 51 in VolumeOfLevel's table.
  EXPECT_EQ(Mixer.soundVolume, 25);
  EXPECT_EQ(Mixer.musicVolume, 51);
}

// The pack loses its end after it was opened and checked: loading fails, and the report names
// the section where the bytes ran out.
TEST_F(GameSound, InitFailsNamingTheSectionWhereThePackRunsOut) {
  const std::string whole = TestPackDir() + "PACK0.DAT";
  struct stat info;
  ASSERT_EQ(stat(whole.c_str(), &info), 0);
  // Cutting 5000 bytes more than the tunes and table reaches into the effects; cutting 2 reaches
  // into the second tune, since the table is one byte.
  const off_t musicBytes = 2 * off_t(TestModule(0, 16).size()) + 1;  // both tunes, the table
  struct Case {
    off_t cutFromEnd;
    const char* section;
  };
  for (Case c : {Case{musicBytes + 5000, "in its sounds"}, Case{2, "in its music"}}) {
    SCOPED_TRACE(c.section);
    const std::string dir = TestPackDir() + "cut/";
    mkdir(dir.c_str(), 0755);
    const std::string cut = dir + "PACK0.DAT";
    std::filesystem::copy_file(whole, cut, std::filesystem::copy_options::overwrite_existing);
    OpenPackIn(dir);
    // Cut after OpenPackIn, so the open's checks pass and only the later reads run short.
    ASSERT_EQ(truncate(cut.c_str(), info.st_size - c.cutFromEnd), 0);
    EXPECT_FALSE(InitGameAudio());
    EXPECT_NE(std::string(PackProblem()).find(c.section), std::string::npos) << PackProblem();
    ShutdownAudio();
    std::remove(cut.c_str());
    rmdir(dir.c_str());
  }
}

TEST_F(GameSound, WithoutADeviceInitStillReadsEveryEntryAndPlayingDoesNothing) {
  // Disabled audio still reads every entry and Init succeeds, but the mixer never goes live.
  SetAudioDisabled(true);
  ASSERT_TRUE(InitGameAudio());
  EXPECT_FALSE(Mixer.live);
  PlaySound(4);
  PlaySound(9);
  PlayMusic(0);
  SetSoundVolume(3);
  SetMusicVolume(1);
  SuspendAudio();
  ResumeAudio();
  StopSounds();
  EXPECT_EQ(BusyEffectChannels(), 0);
  EXPECT_EQ(Mixer.music[0].owner, nullptr);
  // Even with no live output, Mix writes zeros over the 12345 fill.
  EXPECT_EQ(Mix(100), std::vector<int16_t>(100, 0));
}

TEST_F(GameSound, SdlDummyDriverCountsAsNoDevice) {
  SetAudioDisabled(false);
  // SDL's dummy driver opens without hardware; the game treats it as no device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  bool loaded = InitGameAudio();
  // Unset before the asserts, so a failure leaves no driver override for later tests.
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(Mixer.live);
  PlaySound(4);
  EXPECT_EQ(BusyEffectChannels(), 0);
}

TEST_F(GameSound, OnlyTheLowEightBitsChooseTheEffect) {
  ASSERT_TRUE(InitGameAudio());
  // 260's low byte is 4.
  PlaySound(256 + 4);
  EXPECT_EQ(Mixer.effects[0].owner, &Sounds[4]);
  EXPECT_EQ(Mix(10), std::vector<int16_t>(10, EffectLevel(4)));
  StopSounds();
  // Numbers whose low byte is past the last effect play nothing.
  for (int id : {35, 255, -1, 512 + 200}) PlaySound(id);
  EXPECT_EQ(BusyEffectChannels(), 0);
}

TEST_F(GameSound, NinthEffectInAFrameIsDropped) {
  ASSERT_TRUE(InitGameAudio());
  // Nine plays with no mixing between them: eight fill the channels and the ninth finds none free.
  for (int id = 0; id < 9; ++id) PlaySound(id);
  EXPECT_EQ(BusyEffectChannels(), 8);
  int sumOfFirstEight = 0;
  for (int id = 0; id < 8; ++id) sumOfFirstEight += EffectLevel(id);
  // Constant effects add plainly: 100 + 200 + ... + 800 = 3600.
  EXPECT_EQ(Mix(10), std::vector<int16_t>(10, int16_t(sumOfFirstEight)));
}

TEST_F(GameSound, SoundVolumeZeroHoldsAChannelSilentlyAndFiveIsFullScale) {
  ASSERT_TRUE(InitGameAudio());
  SetSoundVolume(0);
  PlaySound(7);
  EXPECT_EQ(BusyEffectChannels(), 1);
  // Volume 0 keeps the channel busy but adds nothing.
  EXPECT_EQ(Mix(10), std::vector<int16_t>(10, 0));
  SetSoundVolume(5);  // heard at once, on the effect already playing
  EXPECT_EQ(Mix(10), std::vector<int16_t>(10, EffectLevel(7)));
  SetSoundVolume(3);
  // 800 × 37 / 64 in integers gives 462.
  EXPECT_EQ(Mix(10), std::vector<int16_t>(10, int16_t(EffectLevel(7) * 37 / 64)));
}

TEST_F(GameSound, StopSoundsAlsoEndsTheTwoLoops) {
  ASSERT_TRUE(InitGameAudio());
  PlaySound(9);
  PlaySound(22);
  PlaySound(4);
  // 6000 frames outlast the 2000-frame one-shot, while the loops start over.
  Mix(3 * kEffectFrames);
  EXPECT_EQ(BusyEffectChannels(), 2);  // the one-shot has ended, the loops go on
  // 1000 + 2300 = 3300.
  EXPECT_EQ(Mix(10), std::vector<int16_t>(10, int16_t(EffectLevel(9) + EffectLevel(22))));
  StopSounds();
  EXPECT_EQ(BusyEffectChannels(), 0);
}

TEST_F(GameSound, PlayMusicSwitchesTracksFromTheirStart) {
  constexpr int kFrames = 4000;
  ASSERT_TRUE(InitGameAudio());
  PlayMusic(0);
  EXPECT_EQ(currentMusic, 0);
  std::vector<int16_t> title = Mix(kFrames);
  PlayMusic(1);
  EXPECT_EQ(currentMusic, 1);
  std::vector<int16_t> play = Mix(kFrames);
  EXPECT_NE(title, play);
  // Music plays on channel 0; after a switch channel 1 stays empty.
  EXPECT_EQ(Mixer.music[0].owner, &Musics[1]);
  EXPECT_EQ(Mixer.music[1].owner, nullptr);
  PlayMusic(0);
  // Switching back gives the same frames as before, so each switch starts the track from its
  // beginning.
  EXPECT_EQ(Mix(kFrames), title);
  PlayMusic(1);
  EXPECT_EQ(Mix(kFrames), play);
}

TEST_F(GameSound, PlayMusicOfTheCurrentTrackRestartsNothing) {
  constexpr int kFrames = 4000;
  ASSERT_TRUE(InitGameAudio());
  PlayMusic(1);
  std::vector<int16_t> straight = Mix(2 * kFrames);
  // Switching away and back before any mixing restarts track 1, so the output still matches the
  // straight run.
  PlayMusic(0);
  PlayMusic(1);
  std::vector<int16_t> interrupted = Mix(kFrames);
  // The current track again: playback goes on without restarting.
  PlayMusic(1);
  std::vector<int16_t> rest = Mix(kFrames);
  interrupted.insert(interrupted.end(), rest.begin(), rest.end());
  EXPECT_EQ(interrupted, straight);
}

TEST_F(GameSound, StopMusicKeepsTheCurrentTrack) {
  ASSERT_TRUE(InitGameAudio());
  PlayMusic(1);
  // The channel empties but currentMusic keeps 1, so a later PlayMusic(1) counts as no change.
  StopMusic();
  EXPECT_EQ(Mixer.music[0].owner, nullptr);
  EXPECT_EQ(currentMusic, 1);
  PlayMusic(1);  // still the current track, so it stays stopped
  EXPECT_EQ(Mixer.music[0].owner, nullptr);
}

TEST_F(GameSound, SuspendAndResumeContinueWhereTheyWere) {
  ASSERT_TRUE(InitGameAudio());
  PlayMusic(0);
  PlaySound(3);
  std::vector<int16_t> straight = Mix(1500);
  // Switching tracks and replaying effect 3 puts both back at their start before recording.
  PlayMusic(1);
  PlayMusic(0);
  StopSounds();
  PlaySound(3);
  std::vector<int16_t> heard = Mix(500);
  SuspendAudio();
  SuspendAudio();
  // Suspended output is silent and does not advance playback: the 500 frames before and 1000 after
  // together match the straight 1500.
  EXPECT_EQ(Mix(800), std::vector<int16_t>(800, 0));
  ResumeAudio();
  ResumeAudio();
  std::vector<int16_t> rest = Mix(1000);
  heard.insert(heard.end(), rest.begin(), rest.end());
  EXPECT_EQ(heard, straight);
}

TEST_F(GameSound, ShutdownClosesTheOutputAndLaterCallsAreHarmless) {
  ASSERT_TRUE(InitGameAudio());
  PlaySound(9);
  PlayMusic(0);
  ShutdownAudio();
  // Shutdown empties every channel, and the calls after it leave them empty.
  EXPECT_FALSE(Mixer.live);
  EXPECT_EQ(BusyEffectChannels(), 0);
  EXPECT_EQ(Mixer.music[0].owner, nullptr);
  PlaySound(4);
  PlayMusic(1);
  SuspendAudio();
  ResumeAudio();
  EXPECT_EQ(BusyEffectChannels(), 0);
}

// The data pack the build makes: its effects and tunes load through the game's own path.
TEST(BuiltPack, EveryEffectAndBothTunesLoad) {
  std::string dir = DELVERS_BUILD_DIR;
  struct stat info;
  ASSERT_EQ(stat((dir + "PACK0.DAT").c_str(), &info), 0) << "the build makes PACK0.DAT";
  SetAudioOutput(AudioOutput::Capture);
  // Quality 3 is 22050 Hz stereo, so every effect is converted to two channels.
  GameSettings.audioQuality = 3;
  GameSettings.soundVolume = 5;
  GameSettings.musicVolume = 5;
  OpenPackIn(dir);
  ASSERT_TRUE(InitGameAudio());
  for (int id = 0; id < kSoundCount; ++id) {
    EXPECT_GT(Sounds[id].frames(), 0u) << "effect " << id;
    EXPECT_EQ(Sounds[id].channels(), 2) << "effect " << id;
  }
  for (int track = 0; track < kMusicCount; ++track) {
    EXPECT_TRUE(Musics[track].loaded()) << "track " << track;
    PlayMusic(track);
    EXPECT_EQ(Mixer.music[0].owner, &Musics[track]);
    // Mixes a little of each tune so each one is actually played.
    Mix(2000);
  }
  ShutdownAudio();
  PackClose();
  SetAudioOutput(AudioOutput::Device);
}

}  // namespace
