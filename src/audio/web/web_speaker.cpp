// The speaker in a browser: the page's Web Audio output pulls the mixer's frames (web/shell.html).
// Browsers start sound only after the player's first key or click, so the page makes its audio
// context then; until that the game runs silent, as without a device. Everything here runs on
// the page's one thread, so the channel table needs no lock.
#include <emscripten.h>

#include <algorithm>

#include "audio/hss.h"
#include "audio/mixer.h"

namespace {

AudioOutput chosenOutput = AudioOutput::Device;
constexpr int kMaxPullFrames = 8192;
int16_t pulled[kMaxPullFrames * 2];

// The output: a script processor node whose every block is pulled from the mixer, in an audio
// context at the mixer's own rate (the browser converts to the device's). About 45 ms a block.
EM_JS(void, PageOpenAudio, (int rate, int channels), {
  const output = { context: null, paused: false, pulledFrames: 0 };
  Module.page.audio = output;
  Module.page.whenSoundAllowed(() => {
    if (Module.page.audio !== output) return;  // closed before the player's first key
    const context = new (window.AudioContext || window.webkitAudioContext)({ sampleRate: rate });
    const node = context.createScriptProcessor(rate > 22050 ? 2048 : 1024, 0, channels);
    node.onaudioprocess = event => {
      const out = event.outputBuffer;
      const frames = out.length;
      const at = _delvers_pull_audio(frames) >> 1;
      output.pulledFrames += frames;
      for (let c = 0; c < channels; c++) {
        const data = out.getChannelData(c);
        for (let i = 0; i < frames; i++) data[i] = HEAP16[at + i * channels + c] / 32768;
      }
    };
    node.connect(context.destination);
    output.context = context;
    if (output.paused) context.suspend();
  });
});
EM_JS(void, PagePauseAudio, (int paused), {
  const output = Module.page.audio;
  if (!output) return;
  output.paused = paused !== 0;
  if (output.context) output.paused ? output.context.suspend() : output.context.resume();
});
EM_JS(void, PageCloseAudio, (), {
  const output = Module.page.audio;
  Module.page.audio = null;
  if (output && output.context) output.context.close();
});

}  // namespace

// The page's audio output asks for `frames` frames; the answer holds frames x channels samples.
extern "C" EMSCRIPTEN_KEEPALIVE const int16_t* delvers_pull_audio(int frames) {
  MixInto(pulled, std::clamp(frames, 0, kMaxPullFrames));
  return pulled;
}

void SetAudioOutput(AudioOutput output) { chosenOutput = output; }

AudioOutput CurrentAudioOutput() { return chosenOutput; }

hssSpeaker::~hssSpeaker() { close(); }

int hssSpeaker::open(unsigned rate, unsigned /*bits*/, bool stereo, unsigned musicChannels,
                     unsigned soundChannels) {
  close();
  if (rate < 4000 || rate > 48000) return -1;
  MixerSetFormat(int(rate), stereo, musicChannels, soundChannels);
  if (chosenOutput == AudioOutput::None) return -1;
  Mixer.live = true;
  if (chosenOutput == AudioOutput::Device) PageOpenAudio(Mixer.rate, Mixer.channels);
  return 0;
}

void hssSpeaker::close() {
  if (Mixer.live && chosenOutput == AudioOutput::Device) PageCloseAudio();
  MixerClearFormat();
}

int hssSpeaker::playSound(hssSound* sound, unsigned /*flags*/) {
  if (sound == nullptr || sound->rate() != Mixer.rate || sound->channels() != Mixer.channels) {
    return -1;
  }
  return MixerStartEffect(sound, sound->samples(), sound->frames(), sound->loops());
}

int hssSpeaker::playMusic(hssMusic* music, unsigned /*flags*/) {
  if (music == nullptr || !music->loaded() || music->rate() != Mixer.rate ||
      music->channels() != Mixer.channels) {
    return -1;
  }
  return MixerStartMusic(music, static_cast<xmp_context>(music->player()), music->loops());
}

void hssSpeaker::stopSounds() { MixerStopEffects(); }

void hssSpeaker::stopMusics() { MixerStopMusic(); }

void hssSpeaker::volumeSounds(unsigned volume) {
  Mixer.soundVolume = int(std::min<unsigned>(volume, kFullVolume));
}

void hssSpeaker::volumeMusics(unsigned volume) {
  Mixer.musicVolume = int(std::min<unsigned>(volume, kFullVolume));
}

void hssSpeaker::suspend() {
  if (!Mixer.live || Mixer.paused) return;
  Mixer.paused = true;
  if (chosenOutput == AudioOutput::Device) PagePauseAudio(1);
}

void hssSpeaker::resume() {
  if (!Mixer.live || !Mixer.paused) return;
  Mixer.paused = false;
  if (chosenOutput == AudioOutput::Device) PagePauseAudio(0);
}

void ForgetInMixer(const void* owner) { MixerForget(owner); }
