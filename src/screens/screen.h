// The screen state machine: every screen is a number; screens ask for another by
// GoToScreen, and the frame performs the switch at the end of the frame.
#pragma once

#include <cstdint>

enum ScreenId : int32_t {
  StartScreen = 0,
  TitleMenu = 1,
  NameEntry = 2,
  HeroSelect = 3,
  HighScoresScreen = 4,
  LoadGameScreen = 5,
  SettingsScreen = 6,
  DefineControls = 7,
  ControlMethodScreen = 8,
  CloseProgramScreen = 9,
  IntroPicture = 10,
  WorldMap = 11,
  HintsScreen = 12,
  CavePlay = 13,
  HeroLost = 14,
  CaveWon = 15,
  GameOverScreen = 16,
  ExploreScreen = 17,
  AnotherWorldScreen = 18,
  GameMenu = 19,
  ToMapScreen = 20,
  SaveGameScreen = 21,
  HelpScreen = 22,
  ExitGameScreen = 23,
  GameCompletedScreen = 27,
  AllDiamondsScreen = 28,
  ClosingPicture1 = 30,
  ClosingPicture2 = 31,
};

extern int32_t PreviousScreen;
extern int32_t ReturnScreen;
extern uint8_t CaveOver;

// Runs the current screen: a drawing step when touched is false, a touch step otherwise.
void ScreenStep(int x, int y, bool touched);
void GoToScreen(int32_t screen, bool remember);
void GoBack();
void PickNextHeader();
