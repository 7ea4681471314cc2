// The speaker: SDL's audio device with our mixer as its callback. Every change to the channel
// table happens under the device lock, so the callback never sees half an update.
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>

#include "audio/hss.h"
#include "audio/mixer.h"

namespace {

AudioOutput chosenOutput = AudioOutput::Device;
SDL_AudioDeviceID device = 0;
bool audioSubsystemStarted = false;

// Holds the device lock for one change to the channel table; without a device there is no
// other thread, so nothing to lock.
class ChannelLock {
 public:
  ChannelLock() : locked_(device) {
    if (locked_ != 0) SDL_LockAudioDevice(locked_);
  }
  ~ChannelLock() {
    if (locked_ != 0) SDL_UnlockAudioDevice(locked_);
  }
  ChannelLock(const ChannelLock&) = delete;
  ChannelLock& operator=(const ChannelLock&) = delete;

 private:
  SDL_AudioDeviceID locked_;
};

void SDLCALL FillOutput(void* /*userdata*/, Uint8* stream, int length) { MixToDevice(stream, length); }

// About 20 ms of output per callback, as a power of two.
Uint16 CallbackFrames(int rate) {
  if (rate >= 44100) return 1024;
  if (rate >= 22050) return 512;
  return 256;
}

// ALSA reports every device it fails to find on stderr by itself (eight lines on a machine
// without a sound card). Its error handler is replaced with a silent one before SDL loads it; the
// library is found at run time, as SDL finds it, so the build needs nothing more.
void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
  static bool done = false;
  if (done) return;
  done = true;
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (alsa == nullptr) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set != nullptr) set(SilentAlsaError);
  // The library stays loaded, so SDL opens this same copy with the handler in place.
}

bool OpenDevice() {
  SilenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  audioSubsystemStarted = true;
  // SDL's dummy driver only pretends to play: treat it as no device.
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver == nullptr || std::strcmp(driver, "dummy") == 0) return false;

  SDL_AudioSpec wanted{};
  wanted.freq = Mixer.rate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = Uint8(Mixer.channels);
  wanted.samples = CallbackFrames(Mixer.rate);
  wanted.callback = FillOutput;
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts from exactly this format to whatever the hardware wants.
  device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device == 0) return false;
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void CloseDevice() {
  if (device != 0) SDL_CloseAudioDevice(device);
  device = 0;
  if (audioSubsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioSubsystemStarted = false;
}

}  // namespace

void SetAudioOutput(AudioOutput output) { chosenOutput = output; }

AudioOutput CurrentAudioOutput() { return chosenOutput; }

hssSpeaker::~hssSpeaker() { close(); }

int hssSpeaker::open(unsigned rate, unsigned /*bits*/, bool stereo, unsigned musicChannels,
                     unsigned soundChannels) {
  close();
  if (rate < 4000 || rate > 48000) return -1;
  // The format is known even without a device, so sounds still load and decode the same way.
  MixerSetFormat(int(rate), stereo, musicChannels, soundChannels);

  switch (chosenOutput) {
    case AudioOutput::Capture:
      Mixer.live = true;
      return 0;
    case AudioOutput::None:
      return -1;
    case AudioOutput::Device:
      Mixer.live = true;  // set before the callback can first run
      if (OpenDevice()) return 0;
      Mixer.live = false;
      CloseDevice();
      return -1;
  }
  return -1;
}

void hssSpeaker::close() {
  CloseDevice();
  MixerClearFormat();
}

int hssSpeaker::playSound(hssSound* sound, unsigned /*flags*/) {
  // Every play takes any free channel at once, which is all the game asks for.
  if (sound == nullptr || sound->rate() != Mixer.rate || sound->channels() != Mixer.channels) {
    return -1;
  }
  ChannelLock lock;
  return MixerStartEffect(sound, sound->samples(), sound->frames(), sound->loops());
}

int hssSpeaker::playMusic(hssMusic* music, unsigned /*flags*/) {
  if (music == nullptr || !music->loaded() || music->rate() != Mixer.rate ||
      music->channels() != Mixer.channels) {
    return -1;
  }
  ChannelLock lock;
  return MixerStartMusic(music, static_cast<xmp_context>(music->player()), music->loops());
}

void hssSpeaker::stopSounds() {
  ChannelLock lock;
  MixerStopEffects();
}

void hssSpeaker::stopMusics() {
  ChannelLock lock;
  MixerStopMusic();
}

void hssSpeaker::volumeSounds(unsigned volume) {
  ChannelLock lock;
  Mixer.soundVolume = int(std::min<unsigned>(volume, kFullVolume));
}

void hssSpeaker::volumeMusics(unsigned volume) {
  ChannelLock lock;
  Mixer.musicVolume = int(std::min<unsigned>(volume, kFullVolume));
}

void hssSpeaker::suspend() {
  if (!Mixer.live || Mixer.paused) return;
  if (device != 0) SDL_PauseAudioDevice(device, 1);
  ChannelLock lock;
  Mixer.paused = true;
}

void hssSpeaker::resume() {
  if (!Mixer.live || !Mixer.paused) return;
  {
    ChannelLock lock;
    Mixer.paused = false;
  }
  if (device != 0) SDL_PauseAudioDevice(device, 0);
}

// Used by sounds and music before their data changes or goes away.
void ForgetInMixer(const void* owner) {
  ChannelLock lock;
  MixerForget(owner);
}
