// The kit's loop around a back end that shows a headless run (the browser page does so for a
// script): the headless back end keeps driving the run, the shown one sees every frame, owns the
// loop, and hears of every stored file replaced.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "kit/backend.h"
#include "kit/kit.h"

namespace {

struct ShowingBackend final : KitBackend {
  explicit ShowingBackend(KitBackend* inner) : inner(inner) {}
  ~ShowingBackend() override { delete inner; }
  bool Open(const char* title, int w, int h, const KitOptions& options) override { return inner->Open(title, w, h, options); }
  void Close() override { inner->Close(); }
  bool PollEvent(KitEvent& event) override { return inner->PollEvent(event); }
  void WaitEvent() override { inner->WaitEvent(); }
  uint32_t StartClock() override { return inner->StartClock(); }
  uint32_t Present(const Surface& backBuffer) override {
    ++presented;
    return inner->Present(backBuffer);
  }
  void ShowFatal(const char* caption, const char* text) override { inner->ShowFatal(caption, text); }
  void StoredFilesChanged() override { ++filesChanged; }
  void RunLoop(bool (*turn)(), int (*end)()) override {
    ++loops;
    KitBackend::RunLoop(turn, end);
  }

  KitBackend* inner;
  static inline int presented = 0;
  static inline int filesChanged = 0;
  static inline int loops = 0;
};

KitBackend* Show(KitBackend* headless) { return new ShowingBackend(headless); }

// Presents a frame each time and reports one stored file replaced on its third frame.
struct CountingApp final : KitApp {
  bool OnInit() override { return true; }
  void OnFrame() override {
    if (++frames == 3) StoredFilesChanged();
    PresentFrame();
  }
  int frames = 0;
};

TEST(RunLoop, AShownHeadlessRunPresentsEveryFrameThroughTheShowingBackEnd) {
  const std::string script = testing::TempDir() + "run_loop_script.txt";
  std::ofstream(script) << "frames 5\n";
  KitOptions options;
  options.headless = true;
  options.scriptPath = script.c_str();
  options.showHeadless = Show;
  CountingApp app;
  EXPECT_EQ(KitRun(app, options), 0);
  EXPECT_EQ(ShowingBackend::loops, 1) << "the shown back end runs the loop";
  EXPECT_EQ(ShowingBackend::presented, app.frames) << "every frame is shown";
  EXPECT_GE(app.frames, 5) << "the script, through the headless back end, sets the run's length";
  EXPECT_EQ(ShowingBackend::filesChanged, 1);
  StoredFilesChanged();  // outside a run there is no back end to tell
  EXPECT_EQ(ShowingBackend::filesChanged, 1);
  std::remove(script.c_str());
}

}  // namespace
