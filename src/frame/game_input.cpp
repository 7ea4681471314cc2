// The kit's input callbacks go straight to the input handling, which knows the screens.
#include "frame/game_app.h"
#include "screens/input.h"

void GameApp::OnKeyDown(int key) { InputKeyDown(key); }
void GameApp::OnKeyUp(int key) { InputKeyUp(key); }
void GameApp::OnStylusDown(int x, int y) { InputStylusDown(x, y); }
void GameApp::OnStylusMove(int x, int y) { InputStylusMove(x, y); }
void GameApp::OnStylusUp(int x, int y) { InputStylusUp(x, y); }
