// Inside the kit: the two back ends (an SDL window, and headless) behind one interface.
// The loop in run.cpp owns the clock, the event dispatch and the recording; a back end only
// shows frames, delivers events and measures time.
#pragma once

#include <cstdint>

#include "kit/kit.h"

struct KitEvent {
  enum Kind : uint8_t {
    KeyDown, KeyUp, StylusDown, StylusMove, StylusUp, Suspend, Resume, Quit,
    RightDown, RightMove, RightUp,  // the second mouse button (move: while it is held)
    Hover,                          // the mouse moved with no button held
    CloseAsked                      // the player closes the window: the application may refuse
  };
  Kind kind = Quit;
  int a = 0;  // key code, stylus x, or for Resume the milliseconds spent in the background
  int b = 0;  // stylus y
};

struct KitBackend {
  virtual ~KitBackend() = default;
  // Creates the window (if any) for a logical screen of width x height. False: no window.
  virtual bool Open(const char* title, int width, int height, const KitOptions& options) = 0;
  virtual void Close() = 0;
  // Takes the next pending event without waiting.
  virtual bool PollEvent(KitEvent& event) = 0;
  // Sleeps until an event is pending (used while suspended).
  virtual void WaitEvent() = 0;
  // The clock's value before the first frame.
  virtual uint32_t StartClock() = 0;
  // Shows the back buffer, then returns the milliseconds the frame just ended took.
  virtual uint32_t Present(const Surface& backBuffer) = 0;
  // A message box, where the back end has a display.
  virtual void ShowFatal(const char* caption, const char* text) = 0;
  // The window's place now; false when there is no window.
  virtual bool WindowPlace(KitWindowPlace& /*place*/) const { return false; }
  // The logical screen took a new shape (the orientation turned).
  virtual void Resize(int /*width*/, int /*height*/) {}
  // A stored file was replaced; a platform that keeps files only when told (a browser's
  // storage) writes them out.
  virtual void StoredFilesChanged() {}
  // Runs the loop: `turn` until it returns false, then returns. Where the platform owns the
  // loop (a browser calls the page once per animation frame) this never returns: the back end
  // ends the run itself with `end`, which closes everything and gives the exit code.
  virtual void RunLoop(bool (*turn)(), int (*end)()) {
    (void)end;
    while (turn()) {}
  }
};

// Each returns nullptr if the back end cannot be made.
KitBackend* MakeSdlBackend();
// The browser page: a canvas, the page's keyboard and mouse, the browser's animation frames.
KitBackend* MakeWebBackend();
// The page showing a headless run (a script) while the headless back end drives it.
KitBackend* ShowHeadlessInPage(KitBackend* headless);
KitBackend* MakeHeadlessBackend(const KitOptions& options, KitApp& app);

// The application the kit runs (or ran last; nullptr before any), for a back end that reports
// on it.
KitApp* KitRunningApp();

// Moves the kit's clock on; the loop does it at every presented frame (tests use it directly).
void KitAdvanceClock(uint32_t ms);
