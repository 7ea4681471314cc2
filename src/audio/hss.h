// Our small sound layer: one speaker (the output device with its effect and music channels),
// sounds (RIFF WAVE images) and music (tracker modules). Each load also takes the image's size,
// so a damaged image can never be read past its end.
#pragma once

#include <cstdint>

// The play flag that takes any free channel and starts at once.
constexpr unsigned kPlayOnFreeChannel = 0x10000000;

// Where the speaker's output goes. Capture keeps the mixer live without a device: the caller
// pulls the output with MixInto (used by tests).
enum class AudioOutput { Device, Capture, None };
void SetAudioOutput(AudioOutput output);
AudioOutput CurrentAudioOutput();

// A sound effect, decoded once at load into the open output's format.
class hssSound {
 public:
  hssSound() = default;
  ~hssSound();
  hssSound(const hssSound&) = delete;
  hssSound& operator=(const hssSound&) = delete;

  // Loads a RIFF WAVE image: PCM 8 or 16 bit or 4-bit Microsoft ADPCM, mono or stereo. The image
  // is decoded right away, so `copy` changes nothing. 0 on success, negative when the image
  // cannot be decoded or no output format is known yet (the sound then stays silent).
  int load(const void* data, uint32_t size, bool copy);
  void loop(bool on) { loops_ = on; }

  bool loops() const { return loops_; }
  // The decoded sound, interleaved at the output rate and channel count.
  const int16_t* samples() const { return samples_; }
  uint32_t frames() const { return frames_; }
  int rate() const { return rate_; }
  int channels() const { return channels_; }

 private:
  void release();

  int16_t* samples_ = nullptr;
  uint32_t frames_ = 0;
  int rate_ = 0;
  int channels_ = 0;
  bool loops_ = false;
};

// A tracker module, rendered by its own player at the output rate while it plays.
class hssMusic {
 public:
  hssMusic() = default;
  ~hssMusic();
  hssMusic(const hssMusic&) = delete;
  hssMusic& operator=(const hssMusic&) = delete;

  // Loads a module image (a four-channel MOD for the game). 0 on success, negative otherwise.
  int load(const void* data, uint32_t size, bool copy);
  void loop(bool on) { loops_ = on; }

  bool loops() const { return loops_; }
  bool loaded() const { return loaded_; }
  // Length of one pass through the module, in milliseconds (0 when nothing is loaded).
  int lengthMs() const { return lengthMs_; }
  int rate() const { return rate_; }
  int channels() const { return channels_; }
  void* player() const { return player_; }

 private:
  void release();

  void* player_ = nullptr;  // the module player's context
  bool loaded_ = false;
  int lengthMs_ = 0;
  int rate_ = 0;
  int channels_ = 0;
  bool loops_ = false;
};

// The output. Only one speaker is open at a time.
class hssSpeaker {
 public:
  hssSpeaker() = default;
  ~hssSpeaker();
  hssSpeaker(const hssSpeaker&) = delete;
  hssSpeaker& operator=(const hssSpeaker&) = delete;

  // Opens the output: rate in Hz, bits per sample (8 or 16 may be asked; the device is always
  // fed 16), stereo or mono, then the wanted numbers of music channels (at most 3 are kept) and
  // effect channels (8 to 64 are kept).
  // 0 on success; negative when there is no output, after which play calls do nothing.
  int open(unsigned rate, unsigned bits, bool stereo, unsigned musicChannels,
           unsigned soundChannels);
  void close();

  // The channel the sound or music starts on, or negative when none is free or nothing can play.
  int playSound(hssSound* sound, unsigned flags);
  int playMusic(hssMusic* music, unsigned flags);
  void stopSounds();
  void stopMusics();
  // Master volumes, 0 to 64, applied at once to what is playing.
  void volumeSounds(unsigned volume);
  void volumeMusics(unsigned volume);
  // Pause and restart the output; playing channels continue where they were.
  void suspend();
  void resume();
};
