// The in-game menu's three confirmations: another world and back to the map, which cost a life
// from a running cave, and leaving the game; and the skull's question before the hero is given up.
#include "screens/game_world.h"
#include "cave/level_rules.h"
#include "screens/anchored_dialog.h"
#include "screens/cave_buttons.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "screens/world_map_hooks.h"
#include "view/text.h"

namespace {

constexpr int kLineSpacing = 20;

void DrawLines(int anchor, const char* const* lines, int count) {
  const AnchorPoint at = ScreenAnchor[anchor];
  for (int i = 0; i < count; ++i) DrawText(lines[i], at.x, at.y + kLineSpacing * i, 0);
}


// Takes a life; true when one is still left afterwards.
bool ForfeitLife() {
  bool hadSpare = Game.lives >= 2;
  --Game.lives;
  return hadSpare;
}

}  // namespace

void AnotherWorldDraw(bool) {
  static const char* const kLines[] = {"  Are you sure?", " If you jump to", "another world now", "you will forfeit",
                                       "    a life."};
  DrawHeader(kCurrentHeader);
  DrawText("To Another World", ScreenAnchor[75].x, ScreenAnchor[75].y, 2);
  DrawLines(76, kLines, 5);
  DrawOkCancel();
}

void AnotherWorldTouch(int px, int py) {
  if (OkHit(px, py)) {
    if (ForfeitLife()) {
      Game.level = PendingWorldLevel;
      MapWalkTarget = PendingWorldLevel;
      ResetMapView();
      GoToScreen(WorldMap, true);
    } else {
      GoToScreen(GameOverScreen, true);
    }
  }
  if (CancelHit(px, py)) GoBack();
}

void ToMapDraw(bool) {
  static const char* const kLines[] = {"   Are you sure?", " If you return to", " map now you will", "  forfeit a life."};
  DrawHeader(kCurrentHeader);
  DrawText("To Map", ScreenAnchor[60].x, ScreenAnchor[60].y, 2);
  DrawLines(61, kLines, 4);
  DrawOkCancel();
}

void ToMapTouch(int px, int py) {
  // The hero stays on its level.
  if (OkHit(px, py)) GoToScreen(ForfeitLife() ? WorldMap : GameOverScreen, true);
  if (CancelHit(px, py)) GoBack();
}

void ExitGameDraw(bool) {
  DrawHeader(kCurrentHeader);
  DrawText("Exit Game", ScreenAnchor[65].x, ScreenAnchor[65].y, 2);
  DrawText("Really exit game?", ScreenAnchor[66].x, ScreenAnchor[66].y, 0);
  DrawOkCancel();
}

void ExitGameTouch(int px, int py) {
  if (OkHit(px, py)) GoToScreen(TitleMenu, true);  // left without saving
  if (CancelHit(px, py)) GoToScreen(GameMenu, true);
}

void GiveUpDraw(bool first) {
  static const char* const kLines[] = {"   Are you sure?", " If you give up now", "  you will forfeit",
                                       "      a life."};
  // The practice world keeps its own lives, which cost nothing.
  static const char* const kPracticeLines[] = {"   Are you sure?", " The cave starts", "  again. Practice",
                                               " costs no life."};
  if (first) ForgetGiveUp();
  DrawHeader(kCurrentHeader);
  DrawText("Give Up", ScreenAnchor[60].x, ScreenAnchor[60].y, 2);
  DrawLines(61, InFirstWorld(Game.levelToStart) ? kPracticeLines : kLines, 4);
  DrawOkCancel();
}

void GiveUpTouch(int px, int py) {
  if (OkHit(px, py)) GiveUpOnReturn();
  if (CancelHit(px, py)) GoBack();
}
