// The high score list, the game-over screen with its verdict, and the two game-completed
// screens.
#include <cstdio>
#include <cstring>

#include "screens/game_world.h"
#include "data/level_table.h"
#include "screens/anchored_dialog.h"
#include "screens/end_of_game.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "store/high_scores.h"
#include "view/text.h"

const char* const kGameCompletedText =
    "Congratulations! You have made it to the end and cleared all levels. But, you have not yet "
    "collected all of the diamonds. Play again and see if you can produce and collect them all. ";
const char* const kAllDiamondsText =
    "Congratulations! You are one of the very few to successfully collect all of the diamonds. "
    "Look for the sequel coming soon on our website. ";

namespace {

constexpr int kHighScoresHeader = 5;
constexpr int kFirstCountedLevel = 20;  // the practice world does not count
constexpr int kRowPitch = 16;

// Whether the game-over screen's offer changed the high score table.
bool EnteredHighScores = false;

void DrawHighScoreRow(int row) {
  const HighScoreEntry& entry = HighScores.entries[row];
  const int top = 50 + kRowPitch * row;
  FrameBox(Rect{50, top, 190, top + kRowPitch}, kOutlineColour);
  char name[kHighScoreNameSize + 1] = {};
  std::memcpy(name, entry.name, kHighScoreNameSize);  // stays terminated whatever was stored
  DrawText(name, 52, top + 2, 0);
  char score[16];
  std::snprintf(score, sizeof score, "%i", static_cast<int>(entry.score));
  DrawText(score, 145, top + 2, 0);
}

// The completed screens show their words on one page with an Ok button.
void DrawCompleted(bool first, const char* text, int titleAnchor) {
  if (first) {
    TextPager.currentPage = 0;
    LayoutText(text, LongTextLayout);
  }
  DrawHeader(kCurrentHeader);
  DrawTitleAt("Game Completed", titleAnchor);
  DrawTextPage(ScreenAnchor[68].x, ScreenAnchor[68].y, text);
  DrawButtonAt(kOkLabel, 19);
}

}  // namespace

int CountCompletedLevels() {
  int count = 0;
  for (int level = kFirstCountedLevel; level < kLevelsPerGame; ++level) {
    if (TestMark(Game.completed, LevelOrder[level])) ++count;
  }
  return count;
}

void HighScoresDraw(bool) {
  DrawHeader(kHighScoresHeader);
  DrawTitleAt("High Scores", 25);
  DrawText("Player", ScreenAnchor[26].x, ScreenAnchor[26].y, 0);
  DrawText("Score", ScreenAnchor[27].x, ScreenAnchor[27].y, 0);
  for (int row = 0; row < kHighScoreCount; ++row) DrawHighScoreRow(row);
  DrawButtonAt(kOkLabel, 19);
}

void HighScoresTouch(int px, int py) {
  if (ButtonAtHit(kOkLabel, 19, px, py)) GoToScreen(TitleMenu, true);
}

void GameOverDraw(bool first) {
  if (first) EnteredHighScores = SubmitScore(Game);
  DrawHeader(kCurrentHeader);
  DrawTitleAt("Game over", 71);
  char line[40];
  std::snprintf(line, sizeof line, "Score:%i", static_cast<int>(Game.score));
  DrawText(line, ScreenAnchor[72].x, ScreenAnchor[72].y, 0);
  std::snprintf(line, sizeof line, "Levels completed:%i", CountCompletedLevels());
  DrawText(line, ScreenAnchor[73].x, ScreenAnchor[73].y, 0);

  static const char* const kEntered[3] = {"Congratulations.", " You achieved a", "  high score!"};
  static const char* const kMissed[3] = {"This time you did", " not make it into", "   the top 10."};
  const char* const* verdict = EnteredHighScores ? kEntered : kMissed;
  const AnchorPoint at = ScreenAnchor[74];
  for (int i = 0; i < 3; ++i) DrawText(verdict[i], at.x, at.y + 20 * i, 0);
  DrawButtonAt(kOkLabel, 19);
}

void GameOverTouch(int px, int py) {
  if (!ButtonAtHit(kOkLabel, 19, px, py)) return;
  if (EnteredHighScores) {
    GoToScreen(HighScoresScreen, true);
    ReturnScreen = TitleMenu;
  } else {
    GoToScreen(TitleMenu, true);
  }
}

void GameCompletedDraw(bool first) { DrawCompleted(first, kGameCompletedText, 80); }

// Any touch, on the button or not, goes back to the map: the game goes on.
void GameCompletedTouch(int px, int py) {
  ButtonAtHit(kOkLabel, 19, px, py);  // the button clicks when it is the one touched
  GoToScreen(WorldMap, true);
}

void AllDiamondsDraw(bool first) { DrawCompleted(first, kAllDiamondsText, 81); }

// Any touch ends the game: its score is offered to the table, which is shown when it entered.
void AllDiamondsTouch(int px, int py) {
  ButtonAtHit(kOkLabel, 19, px, py);
  GoToScreen(TitleMenu, true);
  if (SubmitScore(Game)) {
    GoToScreen(HighScoresScreen, true);
    ReturnScreen = TitleMenu;
  }
}
