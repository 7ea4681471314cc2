// The menu screens through the real frame loop, with a captured speaker that tells which sound
// effects started, and a glyph sheet of solid cells so a title shows where it was drawn.
#pragma once

#include <set>
#include <vector>

#include "audio/hss.h"
#include "audio/mixer.h"
#include "audio/sound.h"
#include "dialog_fixture.h"
#include "screen_fixture.h"
#include "view/text.h"

class MenuTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetAudioOutput(AudioOutput::Capture);
    ASSERT_EQ(Speaker.open(11025, 8, false, 1, 16), 0);
    wave_ = SilentWave();
    for (hssSound& sound : Sounds) ASSERT_EQ(sound.load(wave_.data(), uint32_t(wave_.size()), true), 0);
  }
  void TearDown() override {
    Speaker.close();
    SetAudioOutput(AudioOutput::Device);
    ScreenTest::TearDown();
  }

  // The effects started since the last call.
  std::set<int> SoundsStarted() {
    std::set<int> started;
    for (int i = 0; i < Mixer.effectChannels; ++i) {
      for (int id = 0; id < kSoundCount; ++id) {
        if (Mixer.effects[i].owner == &Sounds[id]) started.insert(id);
      }
    }
    Speaker.stopSounds();
    return started;
  }

  // Every glyph of the large font becomes a solid 24 x 24 block of its sheet's number.
  void SolidTitleFont() {
    FreeSurface(Images[kPictureFontLarge]);
    Images[kPictureFontLarge] = NewSurface(16 * 24, 6 * 24);
    SelectTarget(Images[kPictureFontLarge]);
    FillSurface(static_cast<Pixel>(kPictureFontLarge));
    SelectTarget(nullptr);
  }

  std::vector<uint8_t> wave_;
};
