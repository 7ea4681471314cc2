/*
 * Writes a run as a script the headless back end can replay: a clock line, then frame lengths,
 * frame counts and input events in the order they happened. Frames of one length in a row collapse
 * into one count, flushed before any event or length change so each event lands between the right
 * frames. Until Open succeeds every other call does nothing; Close writes the last count.
 */
#include "kit/recorder.h"

bool EventScriptLine(const KitEvent& event, char* out, int capacity) {
  switch (event.kind) {
    case KitEvent::KeyDown: std::snprintf(out, capacity, "key down %d", event.a); return true;
    case KitEvent::KeyUp: std::snprintf(out, capacity, "key up %d", event.a); return true;
    case KitEvent::StylusDown:
      std::snprintf(out, capacity, "stylus down %d %d", event.a, event.b);
      return true;
    case KitEvent::StylusMove:
      std::snprintf(out, capacity, "stylus move %d %d", event.a, event.b);
      return true;
    case KitEvent::StylusUp: std::snprintf(out, capacity, "stylus up %d %d", event.a, event.b); return true;
    case KitEvent::Suspend: std::snprintf(out, capacity, "suspend"); return true;
    case KitEvent::Resume: std::snprintf(out, capacity, "resume %d", event.a); return true;
    case KitEvent::RightDown: std::snprintf(out, capacity, "right down %d %d", event.a, event.b); return true;
    case KitEvent::RightMove: std::snprintf(out, capacity, "right move %d %d", event.a, event.b); return true;
    case KitEvent::RightUp: std::snprintf(out, capacity, "right up %d %d", event.a, event.b); return true;
    case KitEvent::Hover: std::snprintf(out, capacity, "hover %d %d", event.a, event.b); return true;
    case KitEvent::CloseAsked: std::snprintf(out, capacity, "close"); return true;
    // Quit gets no line; the headless back end sends its own once the script ends.
    case KitEvent::Quit: return false;
  }
  return false;
}

bool Recorder::Open(const char* path, uint32_t startClock) {
  file_ = std::fopen(path, "w");
  if (!file_) return false;
  std::fprintf(file_, "# Delvers recording: replay with delvers --headless --script FILE\n");
  std::fprintf(file_, "clock %u\n", startClock);
  return true;
}

void Recorder::FlushFrames() {
  if (!file_ || pendingFrames_ == 0) return;
  std::fprintf(file_, "frames %u\n", pendingFrames_);
  pendingFrames_ = 0;
}

void Recorder::Frame(uint32_t frameMs) {
  if (!file_) return;
  // Three 16 ms frames, a key, one 20 ms frame write "frame 16", "frames 3", "key down N", "frame
  // 20", and on Close "frames 1".
  if (!frameMsWritten_ || frameMs != frameMs_) {
    FlushFrames();
    std::fprintf(file_, "frame %u\n", frameMs);
    frameMs_ = frameMs;
    frameMsWritten_ = true;
  }
  ++pendingFrames_;
}

void Recorder::Event(const KitEvent& event) {
  char line[64];
  if (!file_ || !EventScriptLine(event, line, sizeof line)) return;
  FlushFrames();
  std::fprintf(file_, "%s\n", line);
}

void Recorder::Close() {
  if (!file_) return;
  FlushFrames();
  std::fclose(file_);
  file_ = nullptr;
}
