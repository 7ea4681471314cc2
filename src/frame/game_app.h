// The one application object: start-up, the frame, suspend and resume, shut-down.
#pragma once

#include "kit/kit.h"

// Kit hooks; OnInit returns false when the pack's level table cannot be read or is refused.
struct GameApp final : KitApp {
  GameApp();
  bool OnInit() override;
  void OnFrame() override;
  void OnExit() override;
  void OnSuspend() override;
  void OnResume() override;
  bool OnCloseAsked() override;
  void OnKeyDown(int key) override;
  void OnKeyUp(int key) override;
  void OnStylusDown(int x, int y) override;
  void OnStylusMove(int x, int y) override;
  void OnStylusUp(int x, int y) override;
  // DumpState writes the state_dump.cpp lines; unknown action names give -1.
  void DumpState(char* out, int capacity) const override;
  int KeyForActionName(const char* name) const override;
};
