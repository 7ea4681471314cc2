// The platform layer: everything the game needs of a window, a display, 16-bit drawing,
// input and the clock. Game code includes this header and never SDL.
#pragma once

#include <cstdint>

#include "kit/key_codes.h"

// ---------------------------------------------------------------------------------------------
// Pictures

using Pixel = uint16_t;  // RGB 565

constexpr Pixel RGB565(int r, int g, int b) {
  return static_cast<Pixel>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
constexpr Pixel kMagentaKey = 0xF81F;  // pure magenta: the colour key of every keyed picture

// A 16-bit picture. Rows are `pitch` bytes apart; pixels outside width x height do not exist.
struct Surface {
  int width = 0;
  int height = 0;
  int pitch = 0;  // bytes per row
  Pixel* pixels = nullptr;
  bool hasColorKey = false;
  Pixel colorKey = 0;
};

// Right and bottom are exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Contents undefined; no colour key. Returns nullptr when memory runs out or a side is not positive.
Surface* NewSurface(int width, int height);
void FreeSurface(Surface* surface);
void SetColorKey(Surface* surface, Pixel key);
inline Pixel* SurfaceRow(const Surface* surface, int y) {
  return reinterpret_cast<Pixel*>(reinterpret_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
}

// ---------------------------------------------------------------------------------------------
// Drawing: every operation draws into the current target, clipped to the target's clip rectangle.

void SelectTarget(Surface* target);  // nullptr means the back buffer; resets the clip to the target
Surface* CurrentTarget();
void SetClip(const Rect& clip);      // narrows drawing to clip within the target
Surface* ScreenSurface();            // the back buffer, also made the target
void PresentFrame();                 // shows the back buffer

void FillSurface(Pixel colour);
void FillBox(const Rect& box, Pixel colour);
// The right line lies on column `right`, the bottom line on row `bottom`; the corner between
// them stays undrawn.
void FrameBox(const Rect& box, Pixel colour);
void HLine(int x, int y, int length, Pixel colour);
void VLine(int x, int y, int length, Pixel colour);
void PutPixel(int x, int y, Pixel colour);

// 252 or more draws opaque; below, red and blue blend with weight alpha/8 of 32 and green with
// alpha/4 of 64. Applies to the surface-drawing operations.
void SetAlpha(int alpha);
Pixel BlendPixel(Pixel source, Pixel dest, int alpha);

void DrawSurface(int x, int y, const Surface* surface, const Rect* source = nullptr);
void DrawSurfaceScaled(const Rect& dest, const Surface* surface, const Rect* source = nullptr);
// Positive angles (radians) turn the picture counter-clockwise on screen about (cx, cy).
void DrawSurfaceRotated(int cx, int cy, float angle, const Surface* surface);

// One triangle of a 24 x 24 tile, base on `side` and apex at the centre, clipped to the
// 240 x 240 playfield square at the target's origin.
enum TileSide { TileLeft = 0, TileRight = 1, TileTop = 2, TileBottom = 3 };
void DrawTileEdge(int x, int y, const Surface* surface, int side, const Rect& source);

// ---------------------------------------------------------------------------------------------
// The application

constexpr int kKeyListSize = 16;

// The game derives its application object from this; the kit calls these on its one thread.
struct KitApp {
  virtual ~KitApp() = default;
  virtual void OnSuspend() {}
  virtual void OnResume() {}
  virtual bool OnInit() = 0;
  virtual void OnExit() {}
  virtual void OnFrame() = 0;
  virtual void OnKeyDown(int /*key*/) {}
  virtual void OnKeyUp(int /*key*/) {}
  virtual void OnStylusDown(int /*x*/, int /*y*/) {}
  virtual void OnStylusMove(int /*x*/, int /*y*/) {}
  virtual void OnStylusUp(int /*x*/, int /*y*/) {}
  // The second mouse button, where there is a mouse (the editor drags the view with it).
  virtual void OnRightDown(int /*x*/, int /*y*/) {}
  virtual void OnRightMove(int /*x*/, int /*y*/) {}
  virtual void OnRightUp(int /*x*/, int /*y*/) {}
  // The mouse moved over the window with no button held.
  virtual void OnHover(int /*x*/, int /*y*/) {}
  // The player closes the window: true ends the run, false keeps it (the application then asks).
  virtual bool OnCloseAsked() { return true; }

  // Support for the scripted driver: the game's state as "name: value" lines, and the key
  // currently bound to a named action ("left", "right", "up", "down", "action", "select"),
  // or -1 for an unknown name.
  virtual void DumpState(char* out, int capacity) const { if (capacity > 0) out[0] = 0; }
  virtual int KeyForActionName(const char* /*name*/) const { return -1; }

  // Set by the application before the kit runs.
  const char* title = "";
  int orientation = 0;  // 0 portrait, 3 landscape
  int width = 240;
  int height = 320;
};

// Where and how the window was shown, kept by the game from one run to the next.
struct KitWindowPlace {
  int scale = 0;            // the windowed size's whole factor; 0 unknown
  bool fullscreen = false;
  bool placed = false;      // x and y hold the window's position on the desktop
  int x = 0;
  int y = 0;
};

// Command-line choices that reach the kit.
struct KitBackend;

struct KitOptions {
  bool headless = false;
  KitBackend* (*makeWindowBackend)() = nullptr;  // the back end of a run with a window
  int scale = 0;                      // 0: the stored place's, else the largest that fits the desktop
  bool fullscreen = false;
  KitWindowPlace window;              // the place of the last run; --scale or --fullscreen win
  const char* scriptPath = nullptr;   // headless script
  const char* recordPath = nullptr;   // write a replayable script of this run
  uint32_t startClock = 100000;       // headless virtual clock at start
  bool startClockGiven = false;
};

// Runs the application to its end and returns the process exit code.
int KitRun(KitApp& app, const KitOptions& options);
// After KitRun: the place the window had when it closed. False when there was no window.
bool KitLastWindowPlace(KitWindowPlace& place);

// Logical display size (240 x 320 portrait, 320 x 240 landscape).
int DisplayWidth();
int DisplayHeight();
// Turns the logical screen while the program runs (0 portrait, 3 landscape): the back buffer is
// made anew in the new shape, black, and the window takes that shape. False, with nothing
// changed, when memory runs out.
bool SetOrientation(int orientation);

// Milliseconds, 32-bit and wrapping. Constant within a frame: it moves when a frame is
// presented, so a recorded run replays exactly.
uint32_t NowMs();

// 16 key codes: up, down, left, right, buttons A, B, C, Start, then further buttons (0 if none).
// The same in both orientations: a desktop keyboard does not turn with the screen.
const int16_t* KeyList();

// The desktop's name of a key code ("Left", "Space", "A", "F1", "Shift" for either Shift key),
// or "" for a code no key gives. Works with either back end.
const char* KeyName(int code);

// Ends the run: calls OnExit, closes the display; the loop stops after the current frame.
void Shutdown();
// Before the run: shows the text in a message box where a display exists (stderr is the
// caller's part).
void ShowStartupMessage(const char* caption, const char* text);
// The single-instance guard: an exclusive lock on the file at `path`, held until the process
// ends. False only when another process holds it; a file that cannot be made means no guard.
bool AcquireInstanceLock(const char* path);

// Shows the text in a box captioned "Fatal Error" (when there is a display), prints it to
// stderr and ends the process with exit code 255.
[[noreturn]] void FatalError(const char* text);
