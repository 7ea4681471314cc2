// High scores, game over and the two game-completed screens, plain for now: titles and the
// roads out.
#include "screens/anchored_dialog.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"

namespace {

constexpr int kHighScoresHeader = 5;

}  // namespace

void HighScoresDraw(bool) {
  DrawHeader(kHighScoresHeader);
  DrawTitleAt("High Scores", 25);
  DrawButtonAt(kOkLabel, 19);
}

void HighScoresTouch(int px, int py) {
  if (ButtonAtHit(kOkLabel, 19, px, py)) GoToScreen(TitleMenu, true);
}

void GameOverDraw(bool) {
  DrawHeader(kCurrentHeader);
  DrawTitleAt("Game over", 71);
  DrawButtonAt(kOkLabel, 19);
}

void GameOverTouch(int px, int py) {
  if (ButtonAtHit(kOkLabel, 19, px, py)) GoToScreen(TitleMenu, true);
}

void GameCompletedDraw(bool) {
  DrawHeader(kCurrentHeader);
  DrawTitleAt("Game Completed", 80);
}

void GameCompletedTouch(int, int) { GoToScreen(WorldMap, true); }

void AllDiamondsDraw(bool) {
  DrawHeader(kCurrentHeader);
  DrawTitleAt("Game Completed", 81);
}

void AllDiamondsTouch(int, int) { GoToScreen(TitleMenu, true); }
