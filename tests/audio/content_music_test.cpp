// The two tunes of the built pack: four-channel ProTracker modules that libxmp plays for over a
// minute before they loop, audible throughout and never near clipping; the title tune is the
// calmer one.
#include <gtest/gtest.h>
#include <xmp.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "audio/content_pack.h"
#include "audio/hss.h"
#include "audio/sound.h"

namespace {

constexpr int kRate = 22050;

struct Playthrough {
  bool loaded = false;
  int channels = 0;
  int samplesWithData = 0;
  int totalMs = 0;      // libxmp's own count of one pass
  double loopAt = 0;    // seconds rendered until libxmp reports the first loop
  int bpm = 0;          // at the start
  double peak = 0;
  double quietestStretchDb = 0;  // the quietest 5 s of the pass
  double afterLoopDb = -200;     // the first 5 s after the loop
};

// Plays a module mono at kRate until it has looped and five more seconds have passed.
Playthrough Play(const PackEntry& module) {
  Playthrough play;
  xmp_context player = xmp_create_context();
  if (xmp_load_module_from_memory(player, module.data(), long(module.size())) != 0) {
    xmp_free_context(player);
    return play;
  }
  play.loaded = true;
  xmp_module_info info;
  xmp_get_module_info(player, &info);
  play.channels = info.mod->chn;
  for (int s = 0; s < info.mod->smp; ++s) play.samplesWithData += info.mod->xxs[s].len > 0;
  xmp_start_player(player, kRate, XMP_FORMAT_MONO);

  constexpr size_t kStretch = 5 * kRate;
  std::vector<int16_t> buffer(1024);
  double stretchSum = 0;
  size_t rendered = 0, inStretch = 0, loopFrame = 0, afterLoop = 0;
  double afterLoopSum = 0;
  play.quietestStretchDb = 0;
  constexpr size_t kLimit = size_t(300) * kRate;  // no tune runs five minutes
  while (rendered < kLimit && (loopFrame == 0 || afterLoop < kStretch)) {
    xmp_play_buffer(player, buffer.data(), int(buffer.size() * sizeof(int16_t)), 0);
    xmp_frame_info frame;
    xmp_get_frame_info(player, &frame);
    if (rendered == 0) {
      play.totalMs = frame.total_time;
      play.bpm = frame.bpm;
    }
    if (loopFrame == 0 && frame.loop_count > 0) loopFrame = rendered;
    for (int16_t value : buffer) {
      double s = value / 32768.0;
      play.peak = std::max(play.peak, std::fabs(s));
      if (loopFrame == 0) {
        stretchSum += s * s;
        if (++inStretch == kStretch) {
          play.quietestStretchDb =
              std::min(play.quietestStretchDb, Decibels(std::sqrt(stretchSum / double(kStretch))));
          stretchSum = 0;
          inStretch = 0;
        }
      } else if (afterLoop < kStretch) {
        afterLoopSum += s * s;
        ++afterLoop;
      }
    }
    rendered += buffer.size();
  }
  play.loopAt = double(loopFrame) / kRate;
  if (afterLoop > 0) play.afterLoopDb = Decibels(std::sqrt(afterLoopSum / double(afterLoop)));
  xmp_end_player(player);
  xmp_release_module(player);
  xmp_free_context(player);
  return play;
}

class BuiltTunesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    plays_.clear();
    for (const PackEntry& tune : BuiltTunes()) plays_.push_back(Play(tune));
  }
  void SetUp() override {
    ASSERT_EQ(plays_.size(), size_t(kMusicCount)) << "the build makes PACK0.DAT";
  }
  static std::vector<Playthrough> plays_;
};

std::vector<Playthrough> BuiltTunesTest::plays_;

TEST_F(BuiltTunesTest, BothAreFourChannelModulesWithTheirOwnSamples) {
  for (int track = 0; track < kMusicCount; ++track) {
    const PackEntry& module = BuiltTunes()[size_t(track)];
    ASSERT_GT(module.size(), 1084u);
    EXPECT_EQ(std::memcmp(module.data() + 1080, "M.K.", 4), 0) << "track " << track;
    const Playthrough& play = plays_[size_t(track)];
    ASSERT_TRUE(play.loaded) << "track " << track;
    EXPECT_EQ(play.channels, 4) << "track " << track;
    // Bass, melody, harmony and at least two drums.
    EXPECT_GE(play.samplesWithData, 5) << "track " << track;
  }
  EXPECT_NE(BuiltTunes()[0], BuiltTunes()[1]);
}

TEST_F(BuiltTunesTest, EachPlaysOverAMinuteBeforeItLoopsAndGoesOnAfter) {
  for (int track = 0; track < kMusicCount; ++track) {
    const Playthrough& play = plays_[size_t(track)];
    EXPECT_GE(play.totalMs, 60000) << "track " << track;
    EXPECT_LE(play.totalMs, 180000) << "track " << track;
    EXPECT_GE(play.loopAt, 60.0) << "track " << track;
    EXPECT_NEAR(play.loopAt * 1000, play.totalMs, 500) << "track " << track;
    EXPECT_GT(play.afterLoopDb, -35) << "track " << track << " falls silent after its loop";
  }
}

TEST_F(BuiltTunesTest, AudibleThroughoutAndWellBelowClipping) {
  for (int track = 0; track < kMusicCount; ++track) {
    const Playthrough& play = plays_[size_t(track)];
    EXPECT_GT(play.quietestStretchDb, -35) << "track " << track << " has a silent stretch";
    EXPECT_LT(play.peak, 0.8) << "track " << track;
  }
}

TEST_F(BuiltTunesTest, TheTitleTuneIsSlowerThanThePlayTune) {
  EXPECT_LT(plays_[0].bpm, plays_[1].bpm);
}

// Through the game's own player: both load and report their length.
TEST_F(BuiltTunesTest, TheSoundLayerLoadsBoth) {
  SetAudioOutput(AudioOutput::Capture);
  hssSpeaker speaker;
  ASSERT_EQ(speaker.open(22050, 8, true, 16, 8), 0);
  for (int track = 0; track < kMusicCount; ++track) {
    const PackEntry& module = BuiltTunes()[size_t(track)];
    hssMusic music;
    EXPECT_EQ(music.load(module.data(), uint32_t(module.size()), false), 0) << "track " << track;
    EXPECT_GE(music.lengthMs(), 60000) << "track " << track;
  }
  speaker.close();
  SetAudioOutput(AudioOutput::Device);
}

}  // namespace
