// The title menu, the new-game screens and the way out of the program. Plain for now: the
// pictures, the texts and the buttons that keep every road through the screens open.
#include <cstring>
#include <initializer_list>

#include "audio/sound.h"
#include "cave/cave.h"
#include "cave/game_state.h"
#include "data/level_table.h"
#include "frame/frame_state.h"
#include "frame/input.h"
#include "frame/ticks.h"
#include "screens/anchored_dialog.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "screens/world_map_hooks.h"
#include "store/high_scores.h"
#include "store/player_name.h"
#include "view/text.h"

namespace {

constexpr int kTitlePicture = 619;
constexpr int kIntroPicture = 616;
constexpr int kClosingPicture1 = 9;
constexpr int kClosingPicture2 = 8;

struct MenuArea {
  int x, y, width, height;
  int32_t screen;
};

constexpr MenuArea kTitleAreas[5] = {
    {75, 25, 90, 25, HeroSelect},         {62, 65, 116, 25, LoadGameScreen}, {72, 103, 97, 34, HighScoresScreen},
    {85, 145, 70, 32, SettingsScreen},    {62, 185, 117, 31, CloseProgramScreen},
};

const char* const kHeroNames[2] = {"TOBIN", "JUNIPER"};

int32_t ClosingSeconds;  // shared by both closing pictures, never reset

bool IsHeroName(const char* name) {
  return std::strcmp(name, kHeroNames[0]) == 0 || std::strcmp(name, kHeroNames[1]) == 0;
}

// A fresh game for the hero, standing on level 20 with the first world and the first level of
// every later world open.
void NewGame(int hero) {
  if (Game.playerName[0] == 0 || IsHeroName(Game.playerName)) {
    std::strncpy(Game.playerName, kHeroNames[hero], sizeof Game.playerName - 1);
    Game.playerName[sizeof Game.playerName - 1] = 0;
  }
  Game.hero = hero;
  BuildLevelOrder(hero);
  Game.levelToStart = 20;
  Game.lives = 5;
  Game.score = 0;
  Game.gameId = static_cast<int32_t>(MakeGameId());
  MapWalkTarget = 20;
  StartCave(true);
  std::memset(Game.unlocked, 0, sizeof Game.unlocked);
  std::memset(Game.allDiamonds, 0, sizeof Game.allDiamonds);
  std::memset(Game.completed, 0, sizeof Game.completed);
  std::memset(Game.hintShown, 0, sizeof Game.hintShown);
  for (int level = 0; level <= 20; ++level) SetMark(Game.unlocked, LevelOrder[level]);
  for (int cave : {20, 40, 60, 80, 100}) SetMark(Game.unlocked, cave);
}


// Both closing pictures count the same seconds; past the limit the program ends.
bool ClosingTimeUp(int32_t limit) {
  ClosingSeconds += TicksOf(1000);
  if (ClosingSeconds <= limit) return false;
  Shutdown();
  QuitRequested = 1;
  return true;
}

}  // namespace

void TitleMenuDraw(bool first) {
  if (first) {
    StopSounds();
    PlayMusic(0);
  }
  DrawSurface(0, 0, Images[kTitlePicture]);
  DrawSmallText("  Version 1.01", ScreenAnchor[79].x, ScreenAnchor[79].y);
}

void TitleMenuTouch(int px, int py) {
  for (const MenuArea& area : kTitleAreas) {
    if (!InRect(area.x, area.y, area.x + area.width, area.y + area.height, px, py, true)) continue;
    GoToScreen(area.screen, true);
    if (area.screen == HeroSelect) NewGame(0);
    PickNextHeader();
  }
}

void HeroSelectDraw(bool) {
  DrawHeader(kCurrentHeader);
  DrawText("Start New Game", ScreenAnchor[4].x, ScreenAnchor[4].y, 2);
  DrawText("Select your hero:", ScreenAnchor[5].x, ScreenAnchor[5].y, 0);
  DrawSurface(ScreenAnchor[7].x, ScreenAnchor[7].y, Images[240]);
  DrawText("or", ScreenAnchor[8].x, ScreenAnchor[8].y, 0);
  DrawSurface(ScreenAnchor[9].x, ScreenAnchor[9].y, Images[412]);
  DrawOkCancel();
}

void HeroSelectTouch(int px, int py) {
  for (int hero = 0; hero < 2; ++hero) {
    const AnchorPoint at = ScreenAnchor[hero];
    if (InRect(at.x, at.y, at.x + 24, at.y + 24, px, py, false)) NewGame(hero);
  }
  if (OkHit(px, py)) {
    GoToScreen(NameEntry, true);
    PickNextHeader();
  }
  if (CancelHit(px, py)) {
    GoToScreen(TitleMenu, true);
    PickNextHeader();
  }
}

void NameEntryDraw(bool first) {
  if (first) NameCursor = KeyboardCursor{};
  DrawHeader(kCurrentHeader);
  DrawText("Start New Game", ScreenAnchor[12].x, ScreenAnchor[12].y, 2);
  DrawText("Enter your name:", ScreenAnchor[13].x, ScreenAnchor[13].y, 0);
  FrameBox(Rect{ScreenAnchor[14].x, ScreenAnchor[14].y, ScreenAnchor[15].x, ScreenAnchor[15].y}, kOutlineColour);
  DrawText(Game.playerName, ScreenAnchor[16].x, ScreenAnchor[16].y, 0);
  DrawNameKeyboard();
  DrawOkCancel();
}

void NameEntryTouch(int px, int py) {
  if (OkHit(px, py)) {
    GoToScreen(IntroPicture, true);
    PickNextHeader();
    if (!IsHeroName(Game.playerName)) SavePlayerName();
  }
  if (CancelHit(px, py)) GoToScreen(TitleMenu, true);
  TouchNameKeyboard(px, py);
}

void IntroPictureDraw(bool) { DrawSurface(0, 0, Images[kIntroPicture]); }

void IntroPictureTouch(int px, int py) {
  const AnchorPoint from = ScreenAnchor[17], to = ScreenAnchor[18];
  if (InRect(from.x, from.y, to.x, to.y, px, py, false)) {
    GoToScreen(DefineControls, true);
  } else {
    GoToScreen(WorldMap, true);
    PickNextHeader();
  }
}

void CloseProgramDraw(bool) {
  DrawHeader(kCurrentHeader);
  DrawText("Close program", ScreenAnchor[28].x, ScreenAnchor[28].y, 2);
  DrawText("   Really close ", ScreenAnchor[29].x, ScreenAnchor[29].y, 0);
  DrawText("     program?", ScreenAnchor[29].x, ScreenAnchor[29].y + 12, 0);
  DrawOkCancel();
}

void CloseProgramTouch(int px, int py) {
  if (OkHit(px, py)) GoToScreen(ClosingPicture1, true);
  if (CancelHit(px, py)) GoToScreen(TitleMenu, true);
}

void ClosingPicture1Draw(bool) {
  if (ClosingTimeUp(4)) return;
  DrawSurface(0, 0, Images[kClosingPicture1]);
}

void ClosingPicture1Touch(int, int) { GoToScreen(ClosingPicture2, true); }

void ClosingPicture2Draw(bool) {
  if (ClosingTimeUp(3)) return;
  DrawSurface(0, 0, Images[kClosingPicture2]);
}
