// The desktop window: the logical screen in an SDL window, scaled by a whole factor and
// letterboxed, with keyboard, mouse (the stylus) and game controllers as input.
#include <SDL.h>
#include <time.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <cstdlib>

#include "kit/backend.h"
#include "kit/letterbox.h"
#include "kit/sdl/sdl_keys.h"

namespace {

uint64_t MonotonicMicros() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000000u + static_cast<uint64_t>(now.tv_nsec) / 1000u;
}

// Without vsync (a software renderer, or a driver that claims vsync and does not wait) frames
// are paced to about 60 per second instead, so an idle game does not keep a core busy.
constexpr uint64_t kPacedFrameMicros = 16667;
// No display refreshes this fast: that many frames in a row this short mean vsync is not
// waiting.
constexpr uint64_t kUnsyncedFrameMicros = 3000;
constexpr int kUnsyncedFramesToPace = 10;
constexpr int kMaxPads = 4;
constexpr int kStickPress = 16000;    // stick travel that presses a direction
constexpr int kStickRelease = 12000;  // and that releases it again
constexpr int kQueueSize = 64;

// Tests of the windowed start close the window after this many frames, as the player would, in
// place of waiting a fixed time and sending a signal: DELVERS_CLOSE_AFTER_FRAMES=N. 0: never.
int FramesBeforeClosing() {
  const char* text = std::getenv("DELVERS_CLOSE_AFTER_FRAMES");
  if (!text) return 0;
  char* end = nullptr;
  const long frames = std::strtol(text, &end, 10);
  return *text && !*end && frames > 0 && frames <= INT_MAX ? static_cast<int>(frames) : 0;
}

// Stick direction bits and their keys.
constexpr int kStickLeft = 1, kStickUp = 2, kStickRight = 4, kStickDown = 8;
constexpr int kStickKeys[4] = {kKeyLeft, kKeyUp, kKeyRight, kKeyDown};

struct Pad {
  SDL_GameController* handle = nullptr;
  SDL_JoystickID id = -1;
  uint32_t heldButtons = 0;  // bit per SDL controller button that is down and mapped
  int stick = 0;             // stick direction bits that are pressed
};

class SdlBackend final : public KitBackend {
 public:
  ~SdlBackend() override { Close(); }

  bool Open(const char* title, int width, int height, const KitOptions& options) override {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    videoStarted_ = true;
    if (!OnRealDisplay()) return Fail();
    controllersStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    logicalWidth_ = width;
    logicalHeight_ = height;

    // The command line wins; else the last run's place, no larger than the desktop takes now.
    SDL_Rect usable{};
    const int fits = SDL_GetDisplayUsableBounds(0, &usable) == 0
                         ? DefaultWindowScale(usable.w, usable.h, width, height)
                         : 0;
    const int scale = NewWindowScale(options.scale, options.window.scale, fits);
    if (options.scale > scale) {
      std::fprintf(stderr, "delvers: a window at scale %d (%d x %d) does not fit the screen's %d x %d; scale %d is used\n",
                   options.scale, width * options.scale, height * options.scale, usable.w, usable.h, scale);
    }
    const bool fullscreen = options.fullscreen || (options.scale <= 0 && options.window.fullscreen);
    const bool restored = options.window.placed && OnSomeDisplay(options.window.x, options.window.y);
    const int x = restored ? options.window.x : SDL_WINDOWPOS_CENTERED;
    const int y = restored ? options.window.y : SDL_WINDOWPOS_CENTERED;
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title, x, y, width * scale, height * scale, flags);
    if (!window_) return Fail();
    SDL_SetWindowMinimumSize(window_, width, height);
    windowedScale_ = scale;
    if (!fullscreen) {
      SDL_GetWindowPosition(window_, &windowX_, &windowY_);
      placed_ = true;
    } else if (restored) {  // kept for the next windowed start
      windowX_ = x;
      windowY_ = y;
      placed_ = true;
    }

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return Fail();
    SDL_RendererInfo info{};
    paced_ = SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_PRESENTVSYNC);

    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture_) return Fail();
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);

    SDL_StopTextInput();  // key codes only; no input method windows
    lastPresent_ = MonotonicMicros();
    framesBeforeClosing_ = FramesBeforeClosing();
    return true;
  }

  void Close() override {
    for (Pad& pad : pads_) {
      if (pad.handle) SDL_GameControllerClose(pad.handle);
      pad = Pad{};
    }
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    // Only our own subsystems: the sound layer keeps SDL's audio for itself.
    if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if ((controllersStarted_ || videoStarted_) && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    controllersStarted_ = videoStarted_ = false;
  }

  bool PollEvent(KitEvent& event) override {
    SDL_Event sdlEvent;
    while (queued_ == 0 && SDL_PollEvent(&sdlEvent)) Translate(sdlEvent);
    return Pop(event);
  }

  void WaitEvent() override {
    if (queued_ > 0) return;
    SDL_Event sdlEvent;
    if (SDL_WaitEventTimeout(&sdlEvent, 500)) Translate(sdlEvent);
  }

  uint32_t StartClock() override {
    lastPresent_ = MonotonicMicros();
    return static_cast<uint32_t>(lastPresent_ / 1000u);
  }

  uint32_t Present(const Surface& backBuffer) override {
    if (texture_ && backBuffer.pixels) {
      const SDL_Rect area{0, 0, SDL_min(backBuffer.width, logicalWidth_), SDL_min(backBuffer.height, logicalHeight_)};
      SDL_UpdateTexture(texture_, &area, backBuffer.pixels, backBuffer.pitch);
    }
    Show();
    if (framesBeforeClosing_ > 0 && --framesBeforeClosing_ == 0) Push(KitEvent::CloseAsked);
    uint64_t now = MonotonicMicros();
    if (!paced_) {
      shortFrames_ = now - lastPresent_ < kUnsyncedFrameMicros ? shortFrames_ + 1 : 0;
      paced_ = shortFrames_ >= kUnsyncedFramesToPace;
    }
    if (paced_ && now - lastPresent_ < kPacedFrameMicros) {
      SDL_Delay(static_cast<Uint32>((kPacedFrameMicros - (now - lastPresent_)) / 1000u));
      now = MonotonicMicros();
    }
    // Whole milliseconds; the remainder is carried into the next frame.
    const uint64_t millis = (now - lastPresent_) / 1000u;
    lastPresent_ += millis * 1000u;
    return static_cast<uint32_t>(millis);
  }

  bool WindowPlace(KitWindowPlace& place) const override {
    if (!window_) return false;
    place.scale = windowedScale_;
    place.fullscreen = Fullscreen();
    place.placed = placed_;
    place.x = placed_ ? windowX_ : 0;
    place.y = placed_ ? windowY_ : 0;
    return true;
  }

  // A new texture of the new shape, and a window of that shape at the same whole scale where it
  // fits the desktop (a smaller one where it does not), kept on the desktop. Fullscreen stays
  // fullscreen: the letterbox takes the new shape.
  void Resize(int width, int height) override {
    if (!renderer_ || !window_) return;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture) return;  // the old one shows what part of the picture it can
    SDL_DestroyTexture(texture_);
    texture_ = texture;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    logicalWidth_ = width;
    logicalHeight_ = height;
    SDL_SetWindowMinimumSize(window_, width, height);
    if (Fullscreen()) return;
    SDL_Rect usable{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
    int scale = windowedScale_;
    if (usable.w > 0 && usable.h > 0) scale = SDL_min(scale, DefaultWindowScale(usable.w, usable.h, width, height));
    SDL_SetWindowSize(window_, width * scale, height * scale);
    if (usable.w > 0 && usable.h > 0) {
      int x = 0, y = 0;
      SDL_GetWindowPosition(window_, &x, &y);
      x = SDL_max(usable.x, SDL_min(x, usable.x + usable.w - width * scale));
      y = SDL_max(usable.y, SDL_min(y, usable.y + usable.h - height * scale));
      SDL_SetWindowPosition(window_, x, y);
    }
    NoteWindowedPlace();
  }

  void ShowFatal(const char* caption, const char* text) override {
    // Without a window and without any display to open one on, there is nobody to show it to.
    if (!window_ && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    // SDL turns these signals into quit events, which nobody reads any more while the box
    // waits for its button: let them end the process as usual.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, window_);
  }

 private:
  // With no display at all SDL falls back to drivers that show nothing; a game nobody can see
  // or close would run forever. Those drivers count only when asked for by name.
  static bool OnRealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    if (std::getenv("SDL_VIDEODRIVER")) return true;
    return SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
  }

  bool Fail() {
    Close();
    return false;
  }

  static bool OnSomeDisplay(int x, int y) {
    const SDL_Point point{x, y};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
      SDL_Rect bounds{};
      if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_PointInRect(&point, &bounds)) return true;
    }
    return false;
  }

  bool Fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  }

  // The windowed size and position, remembered apart from fullscreen, which leaves both as
  // they were.
  void NoteWindowedPlace() {
    if (!window_ || Fullscreen()) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    windowedScale_ = SDL_max(1, SDL_min(w / logicalWidth_, h / logicalHeight_));
    SDL_GetWindowPosition(window_, &windowX_, &windowY_);
    placed_ = true;
  }

  // Draws the last uploaded frame into the letterbox and shows it.
  void Show() {
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const Rect box = PictureBox();
    const SDL_Rect dest{box.left, box.top, box.right - box.left, box.bottom - box.top};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
    SDL_RenderPresent(renderer_);
  }

  Rect PictureBox() const {
    int outWidth = 0, outHeight = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outWidth, &outHeight) != 0) return Rect{};
    return FitLetterbox(outWidth, outHeight, logicalWidth_, logicalHeight_);
  }

  // Mouse positions come in window units, which high-density displays make smaller than pixels.
  void ToLogical(int x, int y, int& logicalX, int& logicalY) const {
    int windowWidth = 1, windowHeight = 1, outWidth = 1, outHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_, &outWidth, &outHeight);
    if (windowWidth > 0 && windowHeight > 0) {
      x = static_cast<int>(int64_t{x} * outWidth / windowWidth);
      y = static_cast<int>(int64_t{y} * outHeight / windowHeight);
    }
    OutputToLogical(PictureBox(), logicalWidth_, logicalHeight_, x, y, logicalX, logicalY);
  }

  void Push(KitEvent::Kind kind, int a = 0, int b = 0) {
    if (queued_ == kQueueSize) return;  // cannot fill up: at most a few events per SDL event
    queue_[(head_ + queued_) % kQueueSize] = KitEvent{kind, a, b};
    ++queued_;
  }

  bool Pop(KitEvent& event) {
    if (queued_ == 0) return false;
    event = queue_[head_];
    head_ = (head_ + 1) % kQueueSize;
    --queued_;
    return true;
  }

  // Several sources can hold one key code (both Shift keys, a pad's A and its shoulder): the
  // game sees it go down with the first and up with the last.
  void Press(int code) {
    if (code <= 0 || code > 255) return;
    if (holds_[code]++ == 0) Push(KitEvent::KeyDown, code);
  }
  void Release(int code) {
    if (code <= 0 || code > 255 || holds_[code] == 0) return;
    if (--holds_[code] == 0) Push(KitEvent::KeyUp, code);
  }

  void ReleaseEverything() {
    for (int code = 0; code < 256; ++code) {
      if (holds_[code] > 0) Push(KitEvent::KeyUp, code);
      holds_[code] = 0;
    }
    for (Pad& pad : pads_) {
      pad.heldButtons = 0;
      pad.stick = 0;
    }
    if (stylusHeld_) Push(KitEvent::StylusUp, stylusX_, stylusY_);
    stylusHeld_ = false;
    if (rightHeld_) Push(KitEvent::RightUp, stylusX_, stylusY_);
    rightHeld_ = false;
  }

  void Translate(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        Push(KitEvent::CloseAsked);
        break;
      case SDL_WINDOWEVENT:
        OnWindowEvent(e.window);
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_F11) {
          ToggleFullscreen();
          break;
        }
        Press(KitKeyOf(e.key.keysym.sym));
        break;
      case SDL_KEYUP:
        Release(KitKeyOf(e.key.keysym.sym));
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_RIGHT && !rightHeld_) {
          rightHeld_ = true;
          int x = 0, y = 0;
          ToLogical(e.button.x, e.button.y, x, y);
          Push(KitEvent::RightDown, x, y);
        }
        if (e.button.button != SDL_BUTTON_LEFT || stylusHeld_) break;
        stylusHeld_ = true;
        ToLogical(e.button.x, e.button.y, stylusX_, stylusY_);
        Push(KitEvent::StylusDown, stylusX_, stylusY_);
        break;
      case SDL_MOUSEMOTION:
        if (rightHeld_ || !stylusHeld_) {
          int x = 0, y = 0;
          ToLogical(e.motion.x, e.motion.y, x, y);
          Push(rightHeld_ ? KitEvent::RightMove : KitEvent::Hover, x, y);
        }
        if (!stylusHeld_) break;
        ToLogical(e.motion.x, e.motion.y, stylusX_, stylusY_);
        Push(KitEvent::StylusMove, stylusX_, stylusY_);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_RIGHT && rightHeld_) {
          rightHeld_ = false;
          int x = 0, y = 0;
          ToLogical(e.button.x, e.button.y, x, y);
          Push(KitEvent::RightUp, x, y);
        }
        if (e.button.button != SDL_BUTTON_LEFT || !stylusHeld_) break;
        stylusHeld_ = false;
        ToLogical(e.button.x, e.button.y, stylusX_, stylusY_);
        Push(KitEvent::StylusUp, stylusX_, stylusY_);
        break;
      case SDL_CONTROLLERDEVICEADDED:
        AttachPad(e.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        DetachPad(e.cdevice.which);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        OnPadButton(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      case SDL_CONTROLLERAXISMOTION:
        OnPadAxis(e.caxis.which, e.caxis.axis, e.caxis.value);
        break;
      default:
        break;
    }
  }

  void OnWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
        if (suspended_) break;
        ReleaseEverything();
        suspended_ = true;
        suspendedAt_ = MonotonicMicros();
        Push(KitEvent::Suspend);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: {
        if (!suspended_) break;
        suspended_ = false;
        const uint64_t away = (MonotonicMicros() - suspendedAt_) / 1000u;
        Push(KitEvent::Resume, away > INT_MAX ? INT_MAX : static_cast<int>(away));
        break;
      }
      case SDL_WINDOWEVENT_MOVED:
        NoteWindowedPlace();
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED) NoteWindowedPlace();
        // While suspended no frames come; keep the last one visible.
        if (suspended_) Show();
        break;
      default:
        break;
    }
  }

  void ToggleFullscreen() {
    if (!window_) return;
    SDL_SetWindowFullscreen(window_, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  Pad* FindPad(SDL_JoystickID id) {
    for (Pad& pad : pads_) {
      if (pad.handle && pad.id == id) return &pad;
    }
    return nullptr;
  }

  void AttachPad(int deviceIndex) {
    // Controllers present at start are announced as well; do not open one twice.
    if (FindPad(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
    for (Pad& pad : pads_) {
      if (pad.handle) continue;
      pad.handle = SDL_GameControllerOpen(deviceIndex);
      if (!pad.handle) return;
      pad.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.handle));
      return;
    }
  }

  void DetachPad(SDL_JoystickID id) {
    Pad* pad = FindPad(id);
    if (!pad) return;
    for (int button = 0; button < 32; ++button) {
      if (pad->heldButtons & (1u << button)) Release(KitKeyOfButton(button));
    }
    SetStick(*pad, 0);
    SDL_GameControllerClose(pad->handle);
    *pad = Pad{};
  }

  void OnPadButton(SDL_JoystickID id, int button, bool down) {
    Pad* pad = FindPad(id);
    const int code = KitKeyOfButton(button);
    if (!pad || code == 0 || button < 0 || button >= 32) return;
    const uint32_t bit = 1u << button;
    if (down && !(pad->heldButtons & bit)) {
      pad->heldButtons |= bit;
      Press(code);
    } else if (!down && (pad->heldButtons & bit)) {
      pad->heldButtons &= ~bit;
      Release(code);
    }
  }

  // The left stick steers like the d-pad, with a gap between press and release so a stick
  // resting near the threshold does not chatter.
  void OnPadAxis(SDL_JoystickID id, int axis, int value) {
    Pad* pad = FindPad(id);
    if (!pad) return;
    int negative, positive;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
      negative = kStickLeft, positive = kStickRight;
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
      negative = kStickUp, positive = kStickDown;
    } else {
      return;
    }
    const int pressed = pad->stick;
    auto beyond = [pressed](int bit, int travel) {
      return travel >= ((pressed & bit) ? kStickRelease : kStickPress);
    };
    int stick = pressed & ~(negative | positive);
    if (beyond(negative, -value)) stick |= negative;
    if (beyond(positive, value)) stick |= positive;
    SetStick(*pad, stick);
  }

  void SetStick(Pad& pad, int stick) {
    for (int i = 0; i < 4; ++i) {
      const int bit = 1 << i;
      if ((pad.stick & bit) && !(stick & bit)) Release(kStickKeys[i]);
      if (!(pad.stick & bit) && (stick & bit)) Press(kStickKeys[i]);
    }
    pad.stick = stick;
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool videoStarted_ = false;
  bool controllersStarted_ = false;
  bool paced_ = false;
  int shortFrames_ = 0;
  int logicalWidth_ = 240;
  int logicalHeight_ = 320;
  int windowedScale_ = 1;
  bool placed_ = false;
  int windowX_ = 0, windowY_ = 0;
  uint64_t lastPresent_ = 0;
  int framesBeforeClosing_ = 0;

  bool suspended_ = false;
  uint64_t suspendedAt_ = 0;
  bool stylusHeld_ = false;
  bool rightHeld_ = false;
  int stylusX_ = 0, stylusY_ = 0;
  uint8_t holds_[256] = {};
  Pad pads_[kMaxPads];

  KitEvent queue_[kQueueSize];
  int head_ = 0;
  int queued_ = 0;
};

}  // namespace

KitBackend* MakeSdlBackend() { return new SdlBackend; }
