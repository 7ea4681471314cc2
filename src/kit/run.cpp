// The kit's loop: one pass dispatches one pending event, or runs a frame when none is waiting.
// The clock lives here and moves only when a frame is presented (or when the game comes back
// from the background), so a recording of the frame lengths and events replays exactly.
#include <cstdio>
#include <cstdlib>

#include "kit/backend.h"
#include "kit/kit.h"
#include "kit/recorder.h"
#include "kit/target.h"

namespace {

// All of the loop's state, in one object for this file: quit ends the loop after the current pass,
// shutDown keeps OnExit to one call, and suspended makes the loop wait for events instead of
// running frames.
struct KitState {
  KitApp* app = nullptr;
  KitBackend* backend = nullptr;
  Surface* backBuffer = nullptr;
  uint32_t clock = 0;
  int width = 240;
  int height = 320;
  bool quit = false;
  bool shutDown = false;
  bool suspended = false;
  int16_t keyList[kKeyListSize] = {};
  Recorder recorder;
  // hasWindowPlace says whether windowPlace was filled; CloseBackend sets both from the backend
  // just before closing it.
  bool hasWindowPlace = false;
  KitWindowPlace windowPlace;  // as the window closed
};

KitState kit;

// The keyboard does not turn with the screen, so both orientations get the same list.
void BuildKeyList() {
  const int16_t keys[8] = {kKeyUp, kKeyDown, kKeyLeft, kKeyRight, kKeyReturn, kKeySpace, kKeyCtrl, kKeyShift};
  for (int i = 0; i < kKeyListSize; ++i) kit.keyList[i] = i < 8 ? keys[i] : 0;
}

void Dispatch(const KitEvent& event) {
  // The recorder sees each event before the app does, so even the CloseAsked or Quit that ends the
  // run is written, in order with the frames around it.
  kit.recorder.Event(event);
  KitApp& app = *kit.app;
  switch (event.kind) {
    case KitEvent::KeyDown: app.OnKeyDown(event.a); break;
    case KitEvent::KeyUp: app.OnKeyUp(event.a); break;
    case KitEvent::StylusDown: app.OnStylusDown(event.a, event.b); break;
    case KitEvent::StylusMove: app.OnStylusMove(event.a, event.b); break;
    case KitEvent::StylusUp: app.OnStylusUp(event.a, event.b); break;
    case KitEvent::RightDown: app.OnRightDown(event.a, event.b); break;
    case KitEvent::RightMove: app.OnRightMove(event.a, event.b); break;
    case KitEvent::RightUp: app.OnRightUp(event.a, event.b); break;
    case KitEvent::Hover: app.OnHover(event.a, event.b); break;
    case KitEvent::CloseAsked:
      if (app.OnCloseAsked()) Shutdown();
      break;
    case KitEvent::Suspend:
      if (!kit.suspended) {
        kit.suspended = true;
        app.OnSuspend();
      }
      break;
    // The clock moves even for a Resume that follows no Suspend, and before OnResume, so the app
    // reads a clock that includes the time away.
    case KitEvent::Resume:
      KitAdvanceClock(static_cast<uint32_t>(event.a));  // time away still passes on the clock
      if (kit.suspended) {
        kit.suspended = false;
        app.OnResume();
      }
      break;
    case KitEvent::Quit: Shutdown(); break;
  }
}

void CloseBackend() {
  if (kit.backend) {
    // The place is read before Close, while the backend still has its window; nulling the pointer
    // lets both KitRun and FatalError call this.
    kit.hasWindowPlace = kit.backend->WindowPlace(kit.windowPlace);
    kit.backend->Close();
    delete kit.backend;
    kit.backend = nullptr;
  }
}

}  // namespace

int KitRun(KitApp& app, const KitOptions& options) {
  kit.app = &app;
  // Orientation 3 is landscape and swaps the app's sizes: an app of 240 by 320 gets a 320 by 240
  // screen.
  bool landscape = app.orientation == 3;
  kit.width = landscape ? app.height : app.width;
  kit.height = landscape ? app.width : app.height;
  BuildKeyList();

  if (options.headless) {
    kit.backend = MakeHeadlessBackend(options, app);
  } else if (options.makeWindowBackend) {
    kit.backend = options.makeWindowBackend();
  }
  if (!kit.backend || !kit.backend->Open(app.title, kit.width, kit.height, options)) {
    FatalError("Window creation failed");
  }
  kit.backBuffer = NewSurface(kit.width, kit.height);
  if (!kit.backBuffer) FatalError("Window creation failed");
  KitSetBackBuffer(kit.backBuffer);
  SelectTarget(nullptr);
  FillSurface(0);
  // The recording starts from the same clock, so a replay begins where this run began; a recording
  // that cannot be opened only gives a warning.
  kit.clock = kit.backend->StartClock();
  if (options.recordPath && !kit.recorder.Open(options.recordPath, kit.clock)) {
    std::fprintf(stderr, "Cannot write the recording %s\n", options.recordPath);
  }

  // A start-up that failed (it said why on stderr) ends the program with a failure status.
  const bool started = app.OnInit();
  if (started) {
    // A pending event always goes before a frame, so queued input is dispatched first; while
    // suspended the loop blocks in WaitEvent and runs no frames, so only a Resume moves the clock.
    while (!kit.quit) {
      KitEvent event;
      if (kit.backend->PollEvent(event)) {
        Dispatch(event);
      } else if (kit.suspended) {
        kit.backend->WaitEvent();
      } else {
        app.OnFrame();
      }
    }
  }
  kit.recorder.Close();
  CloseBackend();
  KitSetBackBuffer(nullptr);
  FreeSurface(kit.backBuffer);
  kit.backBuffer = nullptr;
  return started ? 0 : 1;
}

void PresentFrame() {
  // Nothing happens before KitRun has opened the backend and back buffer. The presented length
  // both moves the clock and is written, so replaying the same lengths rebuilds the same clock.
  if (!kit.backend || !kit.backBuffer) return;
  uint32_t frameMs = kit.backend->Present(*kit.backBuffer);
  KitAdvanceClock(frameMs);
  kit.recorder.Frame(frameMs);
}

bool KitLastWindowPlace(KitWindowPlace& place) {
  if (!kit.hasWindowPlace) return false;
  place = kit.windowPlace;
  return true;
}

uint32_t NowMs() { return kit.clock; }

void KitAdvanceClock(uint32_t ms) { kit.clock += ms; }

int DisplayWidth() { return kit.width; }
int DisplayHeight() { return kit.height; }

// Any orientation but 3 becomes portrait, stored as 0. The new buffer is made before the old is
// freed, so a failed allocation changes nothing; the picture is cleared, not carried over.
bool SetOrientation(int orientation) {
  if (!kit.app) return false;
  const bool landscape = orientation == 3;
  const int width = landscape ? kit.app->height : kit.app->width;
  const int height = landscape ? kit.app->width : kit.app->height;
  if (width == kit.width && height == kit.height) return true;
  Surface* buffer = NewSurface(width, height);
  if (!buffer) return false;
  Surface* old = kit.backBuffer;
  kit.backBuffer = buffer;
  KitSetBackBuffer(buffer);
  FreeSurface(old);
  kit.width = width;
  kit.height = height;
  kit.app->orientation = landscape ? 3 : 0;
  SelectTarget(nullptr);
  FillSurface(0);
  if (kit.backend) kit.backend->Resize(width, height);
  return true;
}

const int16_t* KeyList() { return kit.keyList; }

void Shutdown() {
  // Only the first call reaches OnExit; the loop stops after the pass that called this.
  if (kit.shutDown) return;
  kit.shutDown = true;
  if (kit.app) kit.app->OnExit();
  kit.quit = true;
}

void FatalError(const char* text) {
  std::fprintf(stderr, "Fatal Error: %s\n", text);
  std::fflush(stderr);
  // The recording is closed first so it keeps everything up to the error, and the box is shown
  // before CloseBackend so it can use the window.
  kit.recorder.Close();
  if (kit.backend) kit.backend->ShowFatal("Fatal Error", text);
  CloseBackend();
  std::exit(255);
}
