// A drawing target for the dialog pieces, and a captured speaker that tells whether the
// click (sound 25) was started since the last check.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "audio/hss.h"
#include "audio/mixer.h"
#include "audio/sound.h"
#include "kit/kit.h"
#include "view/view_state.h"

constexpr int kClickSound = 25;

// A short silent 8-bit mono RIFF WAVE at 11025 Hz.
inline std::vector<uint8_t> SilentWave() {
  const uint32_t frames = 64;
  std::vector<uint8_t> w;
  auto tag = [&](const char* t) { w.insert(w.end(), t, t + 4); };
  auto le = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) w.push_back(uint8_t(v >> (8 * i)));
  };
  tag("RIFF");
  le(36 + frames, 4);
  tag("WAVE");
  tag("fmt ");
  le(16, 4);
  le(1, 2);      // PCM
  le(1, 2);      // mono
  le(11025, 4);  // rate
  le(11025, 4);  // bytes a second
  le(1, 2);      // block
  le(8, 2);      // bits
  tag("data");
  le(frames, 4);
  w.insert(w.end(), frames, 128);
  return w;
}

// The target's colour before anything is drawn.
constexpr Pixel kPaper = 0xFFFF;

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAudioOutput(AudioOutput::Capture);
    ASSERT_EQ(Speaker.open(11025, 8, false, 1, 8), 0);
    const std::vector<uint8_t> wave = SilentWave();
    ASSERT_EQ(Sounds[kClickSound].load(wave.data(), uint32_t(wave.size()), true), 0);
    for (int i = 0; i < kImageCount; ++i) savedImages[i] = Images[i];
    target = NewSurface(240, 240);
    ASSERT_NE(target, nullptr);
    SelectTarget(target);
    SetAlpha(255);
    FillSurface(kPaper);
  }
  void TearDown() override {
    Speaker.close();
    SetAudioOutput(AudioOutput::Device);
    SelectTarget(nullptr);
    FreeSurface(target);
    for (Surface* s : owned) FreeSurface(s);
    for (int i = 0; i < kImageCount; ++i) Images[i] = savedImages[i];
  }

  // Whether the click started since the last call.
  bool Clicked() {
    bool clicked = false;
    for (int i = 0; i < Mixer.effectChannels; ++i) clicked |= Mixer.effects[i].owner == &Sounds[kClickSound];
    Speaker.stopSounds();
    return clicked;
  }

  // Puts a picture of one colour into Images[index] for this test.
  void FakeImage(int index, int width, int height, Pixel colour) {
    Surface* s = NewSurface(width, height);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < height; ++y) std::fill_n(SurfaceRow(s, y), width, colour);
    owned.push_back(s);
    Images[index] = s;
  }

  Pixel At(int x, int y) const { return SurfaceRow(target, y)[x]; }

  Surface* target = nullptr;
  std::vector<Surface*> owned;
  std::array<Surface*, kImageCount> savedImages{};
};
