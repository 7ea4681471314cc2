// The browser page: the logical screen drawn into the page's canvas (web/shell.html scales it by
// a whole factor), the page's keyboard, mouse and game controllers as input, and the kit's loop
// run once per animation frame of the browser. A script given to the page runs through the
// headless back end inside this one: the script decides time and input, the page shows it.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <climits>
#include <cmath>
#include <cstdlib>

#include "kit/backend.h"
#include "kit/web/web_keys.h"

namespace {

constexpr int kQueueSize = 64;
constexpr int kMaxPixels = 320 * 240;
constexpr int kMaxPads = 4;

// The page's side, in web/shell.html.
EM_JS(void, PageOpen, (int width, int height), { Module.page.open(width, height); });
EM_JS(void, PageShow, (const uint8_t* rgba, int width, int height),
      { Module.page.show(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height); });
EM_JS(void, PageMessage, (const char* caption, const char* text),
      { Module.page.message(UTF8ToString(caption), UTF8ToString(text)); });
EM_JS(int, PageHolds, (), { return Module.page.holding ? 1 : 0; });
EM_JS(int, PageFramesPerAnimationFrame, (), { return Module.page.framesPerAnimationFrame; });
EM_JS(void, PagePersist, (), { Module.page.persist(); });
EM_JS(void, PageEnded, (int code), { Module.page.ended(code); });

class WebBackend;
WebBackend* running = nullptr;  // the browser calls plain functions back
bool (*loopTurn)() = nullptr;
int (*loopEnd)() = nullptr;

class WebBackend final : public KitBackend {
 public:
  explicit WebBackend(KitBackend* script) : script_(script) {}
  ~WebBackend() override { delete script_; }

  bool Open(const char* title, int width, int height, const KitOptions& options) override {
    if (script_ && !script_->Open(title, width, height, options)) return false;
    emscripten_set_window_title(title);
    Resize(width, height);
    if (!script_) ListenToPage();
    return true;
  }

  void Close() override {
    if (script_) {
      script_->Close();
    } else {
      emscripten_html5_remove_all_event_listeners();  // they would call a back end that is gone
    }
  }

  bool PollEvent(KitEvent& event) override {
    if (script_) return script_->PollEvent(event);
    if (queued_ == 0) PollPads();
    if (queued_ == 0) return false;
    event = queue_[head_];
    head_ = (head_ + 1) % kQueueSize;
    --queued_;
    return true;
  }

  // Nothing to wait for inside an animation frame: the frame ends, and the next one looks again.
  void WaitEvent() override {
    if (script_) {
      script_->WaitEvent();
    } else {
      idle_ = true;
    }
  }

  uint32_t StartClock() override {
    lastPresent_ = emscripten_get_now();
    if (script_) return script_->StartClock();
    return static_cast<uint32_t>(std::fmod(emscripten_date_now(), 4294967296.0));
  }

  uint32_t Present(const Surface& backBuffer) override {
    Show(backBuffer);
    presented_ = true;
    if (script_) return script_->Present(backBuffer);
    // Whole milliseconds; the remainder is carried into the next frame.
    const double now = emscripten_get_now();
    const double millis = std::floor(now - lastPresent_);
    lastPresent_ += millis;
    return millis > 0 ? static_cast<uint32_t>(millis) : 0;
  }

  void ShowFatal(const char* caption, const char* text) override { PageMessage(caption, text); }

  void StoredFilesChanged() override { PagePersist(); }

  void Resize(int width, int height) override {
    width_ = width;
    height_ = height;
    PageOpen(width, height);
  }

  void RunLoop(bool (*turn)(), int (*end)()) override {
    running = this;
    loopTurn = turn;
    loopEnd = end;
    emscripten_set_main_loop(AnimationFrame, 0, 1);  // never returns
  }

 private:
  // One animation frame: events until one game frame is shown (or nothing is left to do), unless
  // the page holds the game still (a test takes a screenshot).
  static void AnimationFrame() {
    WebBackend& self = *running;
    const int frames = self.script_ ? PageFramesPerAnimationFrame() : 1;
    for (int frame = 0; frame < frames; ++frame) {
      self.presented_ = self.idle_ = false;
      while (!self.presented_ && !self.idle_) {
        if (PageHolds()) return;
        if (!loopTurn()) {
          emscripten_cancel_main_loop();
          running = nullptr;
          const int code = loopEnd();
          PageEnded(code);
          std::exit(code);
        }
      }
    }
  }

  // RGB 565 to the canvas's RGBA, widened as the PNG shots are, so both show the same pixels.
  void Show(const Surface& backBuffer) {
    const int width = backBuffer.width < width_ ? backBuffer.width : width_;
    const int height = backBuffer.height < height_ ? backBuffer.height : height_;
    if (!backBuffer.pixels || width * height > kMaxPixels) return;
    uint8_t* out = rgba_;
    for (int y = 0; y < height; ++y) {
      const Pixel* row = SurfaceRow(&backBuffer, y);
      for (int x = 0; x < width; ++x) {
        const Rgb888 c = WidenPixel(row[x]);
        *out++ = c.r;
        *out++ = c.g;
        *out++ = c.b;
        *out++ = 255;
      }
    }
    PageShow(rgba_, width, height);
  }

  void ListenToPage() {
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(window, this, true, OnKey);
    emscripten_set_keyup_callback(window, this, true, OnKey);
    emscripten_set_mousedown_callback("#canvas", this, true, OnMouse);
    emscripten_set_mousemove_callback(window, this, true, OnMouse);
    emscripten_set_mouseup_callback(window, this, true, OnMouse);
    emscripten_set_blur_callback(window, this, true, OnFocus);
    emscripten_set_focus_callback(window, this, true, OnFocus);
  }

  void Push(KitEvent::Kind kind, int a = 0, int b = 0) {
    if (queued_ == kQueueSize) return;  // a frame reads them all long before
    queue_[(head_ + queued_) % kQueueSize] = KitEvent{kind, a, b};
    ++queued_;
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
    for (uint32_t& held : padButtons_) held = 0;
    if (stylusHeld_) Push(KitEvent::StylusUp, stylusX_, stylusY_);
    if (rightHeld_) Push(KitEvent::RightUp, stylusX_, stylusY_);
    stylusHeld_ = rightHeld_ = false;
  }

  // Keys the game knows are the game's; the browser keeps the rest (F11, its own shortcuts).
  static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
    auto& self = *static_cast<WebBackend*>(data);
    const int code = KitKeyOfBrowserKey(e->keyCode);
    if (code == 0) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
      if (!e->repeat) self.Press(code);
    } else {
      self.Release(code);
    }
    return (e->ctrlKey || e->metaKey) && code != 17 ? EM_FALSE : EM_TRUE;
  }

  // The canvas is drawn at a whole scale of the logical screen: its size on the page says which.
  void ToLogical(const EmscriptenMouseEvent& e, int& x, int& y) const {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const double sx = cssWidth > 0 ? width_ / cssWidth : 1, sy = cssHeight > 0 ? height_ / cssHeight : 1;
    x = static_cast<int>(std::floor(e.targetX * sx));
    y = static_cast<int>(std::floor(e.targetY * sy));
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    if (x >= width_) x = width_ - 1;
    if (y >= height_) y = height_ - 1;
  }

  bool OverCanvas(const EmscriptenMouseEvent& e) const {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    return e.targetX >= 0 && e.targetY >= 0 && e.targetX < cssWidth && e.targetY < cssHeight;
  }

  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    auto& self = *static_cast<WebBackend*>(data);
    // Window-wide events come with window coordinates: measure from the canvas instead.
    EmscriptenMouseEvent e = *event;
    e.targetX = static_cast<long>(e.canvasX);
    e.targetY = static_cast<long>(e.canvasY);
    int x = 0, y = 0;
    self.ToLogical(e, x, y);
    switch (type) {
      case EMSCRIPTEN_EVENT_MOUSEDOWN:
        if (e.button == 2 && !self.rightHeld_) {
          self.rightHeld_ = true;
          self.Push(KitEvent::RightDown, x, y);
        } else if (e.button == 0 && !self.stylusHeld_) {
          self.stylusHeld_ = true;
          self.stylusX_ = x, self.stylusY_ = y;
          self.Push(KitEvent::StylusDown, x, y);
        }
        return EM_TRUE;
      case EMSCRIPTEN_EVENT_MOUSEMOVE:
        if (self.rightHeld_) {
          self.Push(KitEvent::RightMove, x, y);
        } else if (!self.stylusHeld_ && self.OverCanvas(e)) {
          self.Push(KitEvent::Hover, x, y);
        }
        if (self.stylusHeld_) {
          self.stylusX_ = x, self.stylusY_ = y;
          self.Push(KitEvent::StylusMove, x, y);
        }
        return EM_FALSE;
      case EMSCRIPTEN_EVENT_MOUSEUP:
        if (e.button == 2 && self.rightHeld_) {
          self.rightHeld_ = false;
          self.Push(KitEvent::RightUp, x, y);
        } else if (e.button == 0 && self.stylusHeld_) {
          self.stylusHeld_ = false;
          self.stylusX_ = x, self.stylusY_ = y;
          self.Push(KitEvent::StylusUp, x, y);
        }
        return EM_FALSE;
      default:
        return EM_FALSE;
    }
  }

  static EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* data) {
    auto& self = *static_cast<WebBackend*>(data);
    if (type == EMSCRIPTEN_EVENT_BLUR && !self.suspended_) {
      self.ReleaseEverything();
      self.suspended_ = true;
      self.suspendedAt_ = emscripten_get_now();
      self.Push(KitEvent::Suspend);
    } else if (type == EMSCRIPTEN_EVENT_FOCUS && self.suspended_) {
      self.suspended_ = false;
      const double away = emscripten_get_now() - self.suspendedAt_;
      self.Push(KitEvent::Resume, away > INT_MAX ? INT_MAX : static_cast<int>(away));
    }
    return EM_FALSE;
  }

  // Game controllers of the browser's standard layout, read once per animation frame.
  void PollPads() {
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
    const int count = emscripten_get_num_gamepads();
    for (int index = 0; index < kMaxPads; ++index) {
      EmscriptenGamepadEvent pad{};
      const bool present = index < count &&
                           emscripten_get_gamepad_status(index, &pad) == EMSCRIPTEN_RESULT_SUCCESS &&
                           pad.connected;
      constexpr int kMostButtons = sizeof pad.digitalButton / sizeof pad.digitalButton[0];
      const int buttons = pad.numButtons < kMostButtons ? pad.numButtons : kMostButtons;
      bool pressed[kMostButtons] = {};
      for (int button = 0; button < buttons; ++button) pressed[button] = pad.digitalButton[button] != 0;
      const uint32_t held = present ? HeldPadButtons(pressed, buttons, pad.axis, pad.numAxes, padButtons_[index]) : 0;
      for (int button = 0; button < kPadButtonCount; ++button) {
        const uint32_t bit = 1u << button;
        if ((held & bit) && !(padButtons_[index] & bit)) Press(KitKeyOfPadButton(button));
        if (!(held & bit) && (padButtons_[index] & bit)) Release(KitKeyOfPadButton(button));
      }
      padButtons_[index] = held;
    }
  }

  KitBackend* script_ = nullptr;  // the headless back end of a scripted run
  int width_ = 240;
  int height_ = 320;
  double lastPresent_ = 0;
  bool presented_ = false;
  bool idle_ = false;
  uint8_t rgba_[kMaxPixels * 4] = {};

  bool suspended_ = false;
  double suspendedAt_ = 0;
  bool stylusHeld_ = false;
  bool rightHeld_ = false;
  int stylusX_ = 0, stylusY_ = 0;
  uint8_t holds_[256] = {};
  uint32_t padButtons_[kMaxPads] = {};

  KitEvent queue_[kQueueSize];
  int head_ = 0;
  int queued_ = 0;
};

}  // namespace

// The game's state as the scripts' `dump` writes it, for a test that plays the page with its
// own keys. The text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* delvers_dump_state() {
  static char text[1 << 16];
  text[0] = '\0';
  if (KitApp* app = KitRunningApp()) app->DumpState(text, sizeof text);
  return text;
}

KitBackend* MakeWebBackend() { return new WebBackend(nullptr); }

KitBackend* ShowHeadlessInPage(KitBackend* headless) { return new WebBackend(headless); }

void ShowStartupMessage(const char* caption, const char* text) { PageMessage(caption, text); }
