// The kit's input callbacks. Touches reach the current screen; keys are read by the screens
// that use them.
#include "frame/frame_state.h"
#include "frame/game_app.h"
#include "screens/screen.h"

void GameApp::OnKeyDown(int) {}
void GameApp::OnKeyUp(int) {}

void GameApp::OnStylusDown(int x, int y) {
  if (Fading) return;
  ScreenStep(x, y, true);
}

void GameApp::OnStylusMove(int, int) {}
void GameApp::OnStylusUp(int, int) {}
