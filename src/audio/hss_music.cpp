// Music: tracker modules loaded into a libxmp player, which is started once at load at the
// output's rate, so playing later only rewinds it.
#include <xmp.h>

#include "audio/hss.h"
#include "audio/mixer.h"

// Calls release first, so the mixer drops this music and the module is ended and released before
// the libxmp context itself is freed.
hssMusic::~hssMusic() {
  release();
  if (player_ != nullptr) xmp_free_context(static_cast<xmp_context>(player_));
  player_ = nullptr;
}

void hssMusic::release() {
  // The mixer forgets this music before its player is ended, so the mixing thread never renders
  // from a player that is being torn down.
  ForgetInMixer(this);
  auto player = static_cast<xmp_context>(player_);
  if (player != nullptr && loaded_) {
    xmp_end_player(player);
    xmp_release_module(player);
  }
  loaded_ = false;
  lengthMs_ = 0;
  rate_ = 0;
  channels_ = 0;
}

int hssMusic::load(const void* data, uint32_t size, bool /*copy*/) {
  release();
  if (data == nullptr || size == 0 || Mixer.rate <= 0 || Mixer.channels <= 0) return -1;
  // The context is created once and reused by every later load; only the destructor frees it.
  if (player_ == nullptr) player_ = xmp_create_context();
  auto player = static_cast<xmp_context>(player_);
  if (player == nullptr) return -1;
  if (xmp_load_module_from_memory(player, data, long(size)) != 0) return -1;
  // In libxmp a format of 0 means signed 16-bit stereo, which matches the mixer's output.
  int format = Mixer.channels == 1 ? XMP_FORMAT_MONO : 0;
  if (xmp_start_player(player, Mixer.rate, format) != 0) {
    // The module loaded but the player did not start, so it is released here and loaded_ stays
    // false.
    xmp_release_module(player);
    return -1;
  }
  xmp_set_player(player, XMP_PLAYER_INTERP, XMP_INTERP_SPLINE);
  xmp_frame_info info{};
  xmp_get_frame_info(player, &info);
  lengthMs_ = info.total_time;
  loaded_ = true;
  // The speaker's playMusic refuses music unless its recorded rate and channel count match the
  // current output.
  rate_ = Mixer.rate;
  channels_ = Mixer.channels;
  return 0;
}
