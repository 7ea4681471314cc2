// Writes a run as a headless script: the starting clock, each frame's length and every input
// event at its frame. Played back headless from the same files, it gives the same run.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kit/backend.h"

class Recorder {
 public:
  bool Open(const char* path, uint32_t startClock);
  void Frame(uint32_t frameMs);
  void Event(const KitEvent& event);
  void Close();

 private:
  void FlushFrames();

  FILE* file_ = nullptr;
  uint32_t frameMs_ = 0;
  bool frameMsWritten_ = false;
  uint32_t pendingFrames_ = 0;
};

// The script line of an input event, without newline ("key down 39", "stylus up 10 20", ...).
// Returns false for events that have no script form.
bool EventScriptLine(const KitEvent& event, char* out, int capacity);
