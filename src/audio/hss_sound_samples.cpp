// What a sound does with its decoded samples whichever way they were decoded (SDL's loader on
// the desktop, our own reader in the web build): the mixer forgets them before they go.
#include "audio/hss.h"
#include "audio/mixer.h"

hssSound::~hssSound() { release(); }

void hssSound::release() {
  ForgetInMixer(this);
  delete[] samples_;
  samples_ = nullptr;
  frames_ = 0;
  rate_ = 0;
  channels_ = 0;
}
