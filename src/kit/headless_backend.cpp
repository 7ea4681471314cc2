// The headless back end: no window, no sound, a virtual clock. A script decides what happens
// between frames: how long each frame lasts, which input arrives, and which pictures and
// state dumps are written. Every automated test runs on it.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>

#include "kit/backend.h"
#include "kit/png_writer.h"
#include "kit/script.h"

namespace {

// The virtual clock's start when neither the script nor the options give one.
constexpr uint32_t kDefaultStartClock = 100000;
constexpr uint32_t kDefaultFrameMs = 16;
// Bytes offered to the application for one state dump.
constexpr int kDumpCapacity = 1 << 16;

class HeadlessBackend final : public KitBackend {
 public:
  HeadlessBackend(const KitOptions& options, KitApp& app, Script script)
      : app_(app), script_(std::move(script)) {
    // A clock line in the script wins over the command-line option, which wins over the default.
    startClock_ = script_.hasClock ? script_.startClock
                  : options.startClockGiven ? options.startClock
                                            : kDefaultStartClock;
  }

  bool Open(const char*, int, int, const KitOptions&) override { return true; }
  void Close() override {}

  // Queued script input comes first; once the script has run out and the queue is empty, one Quit
  // follows, then nothing.
  bool PollEvent(KitEvent& event) override {
    if (!events_.empty()) {
      event = events_.front();
      events_.pop_front();
      return true;
    }
    if (finished_ && !quitSent_) {
      quitSent_ = true;
      event = KitEvent{};
      event.kind = KitEvent::Quit;
      return true;
    }
    return false;
  }

  // While the game is in the background no frames run: frame commands just let time pass,
  // which the next resume carries to the clock.
  void WaitEvent() override {
    Start(nullptr);
    // Frames still owed turn into idle time, e.g. 5 frames at 16 ms add 80 ms, and the script
    // moves on at once.
    idleMs_ += framesLeft_ * frameMs_;
    framesLeft_ = 0;
    RunUntilFrame(nullptr);
  }

  uint32_t StartClock() override { return startClock_; }

  uint32_t Present(const Surface& backBuffer) override {
    Start(&backBuffer);
    // Read before the script runs on, so a frame-length command reached now applies only to later
    // frames.
    uint32_t length = frameMs_;
    if (framesLeft_ > 0) --framesLeft_;
    // When this frame's count runs out, the commands up to the next frame-taking one run now, so a
    // Shot sees the picture just shown.
    if (framesLeft_ == 0) RunUntilFrame(&backBuffer);
    return length;
  }

  void ShowFatal(const char*, const char*) override {}

 private:
  // The commands before the first frame run when the first frame is shown.
  void Start(const Surface* backBuffer) {
    if (started_) return;
    started_ = true;
    RunUntilFrame(backBuffer);
  }

  // Carries out commands up to the next one that takes frames.
  void RunUntilFrame(const Surface* backBuffer) {
    // Stops at the first command leaving a frame count above zero; a count of 0 does not stop it.
    while (framesLeft_ == 0 && next_ < script_.commands.size()) {
      const ScriptCommand& command = script_.commands[next_++];
      switch (command.kind) {
        case ScriptCommand::FrameLength: frameMs_ = command.number; break;
        case ScriptCommand::Frames: framesLeft_ = command.number; break;
        case ScriptCommand::Wait:
          // Wait rounds up to whole frames: 40 ms at 16 ms a frame gives (40 + 15) / 16 = 3. A
          // frame length of 0 gives one frame.
          framesLeft_ = frameMs_ == 0 ? 1 : (command.number + frameMs_ - 1) / frameMs_;
          break;
        case ScriptCommand::Input: Send(command); break;
        case ScriptCommand::Shot: Shot(command, backBuffer); break;
        case ScriptCommand::Dump: Dump(command); break;
        case ScriptCommand::Expect: Expect(command); break;
      }
    }
    // Set only when every command has run and no frames are owed; PollEvent then sends Quit.
    if (framesLeft_ == 0 && next_ >= script_.commands.size()) finished_ = true;
  }

  void Send(const ScriptCommand& command) {
    KitEvent event = command.event;
    // A key named by action goes through the application when the command is sent, so it follows
    // the binding at that moment; an unknown name gives -1.
    if (!command.keyName.empty()) event.a = app_.KeyForActionName(command.keyName.c_str());
    if (event.kind == KitEvent::Resume) {
      // Resume carries the time spent in the background in its a field, and the idle count starts
      // again at zero.
      event.a += static_cast<int>(idleMs_);
      idleMs_ = 0;
    }
    events_.push_back(event);
  }

  void Shot(const ScriptCommand& command, const Surface* backBuffer) {
    // A Shot with no frame shown yet has no picture and ends the run with code 1, as a failed
    // write does.
    if (!backBuffer || !WritePng(command.text.c_str(), *backBuffer)) {
      std::fprintf(stderr, "script line %d: cannot write %s\n", command.line, command.text.c_str());
      std::exit(1);
    }
  }

  std::string StateDump() const {
    std::string text(kDumpCapacity, '\0');
    app_.DumpState(text.data(), kDumpCapacity);
    // Trims to the text the application wrote, which ends at its first NUL.
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
  }

  void Dump(const ScriptCommand& command) {
    std::ofstream out(command.text, std::ios::binary);
    out << StateDump();
    // Checked after writing, so a file that cannot be opened and a failed write both end the run.
    if (!out) {
      std::fprintf(stderr, "script line %d: cannot write %s\n", command.line, command.text.c_str());
      std::exit(1);
    }
  }

  void Expect(const ScriptCommand& command) {
    std::string actual;
    // A missing field compares as the text "(no such field)"; any mismatch prints both values and
    // ends the run with code 1.
    if (!DumpFieldValue(StateDump(), command.text, actual)) actual = "(no such field)";
    if (actual == command.value) return;
    std::fprintf(stderr, "script line %d: expect %s %s\n  field %s: expected %s, actual %s\n",
                 command.line, command.text.c_str(), command.value.c_str(), command.text.c_str(),
                 command.value.c_str(), actual.c_str());
    std::exit(1);
  }

  KitApp& app_;
  Script script_;
  size_t next_ = 0;
  uint32_t startClock_ = kDefaultStartClock;
  uint32_t frameMs_ = kDefaultFrameMs;
  uint32_t framesLeft_ = 0;
  uint32_t idleMs_ = 0;
  bool started_ = false;
  bool finished_ = false;
  bool quitSent_ = false;
  std::deque<KitEvent> events_;
};

}  // namespace

// Without a script path the script is empty: the first frame finishes it and Quit follows. A
// script that cannot be read or parsed ends the process with code 2.
KitBackend* MakeHeadlessBackend(const KitOptions& options, KitApp& app) {
  Script script;
  if (options.scriptPath) {
    std::ifstream in(options.scriptPath, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "Cannot read the script %s\n", options.scriptPath);
      std::exit(2);
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!ParseScript(text.str(), script, error)) {
      std::fprintf(stderr, "%s: %s\n", options.scriptPath, error.c_str());
      std::exit(2);
    }
  }
  return new HeadlessBackend(options, app, std::move(script));
}
