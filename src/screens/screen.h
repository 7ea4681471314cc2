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
  LeaveGameScreen = 24,  // "Save before you go?" when the game is left with progress not saved
  GiveUpScreen = 25,     // the skull's question before the hero is given up
  GameCompletedScreen = 27,
  AllDiamondsScreen = 28,
  ClosingPicture1 = 30,
  ClosingPicture2 = 31,
};

constexpr int kScreenIdLimit = 32;  // screen numbers lie below this

// Which screen runs, which is wanted next, and the fade between them.
extern int32_t CurrentScreen;      // initial 0
extern int32_t RequestedScreen;    // initial 1
extern int32_t Fading;
extern int32_t WasFading;
extern int32_t FadeAlpha;
extern uint8_t QuitRequested;
extern uint8_t GraphicsLoaded;
extern int32_t ArrowPadOrigin[2];  // the explore screen's arrow pad
extern int32_t HeaderVariant;      // the backdrop the current screen shows
extern int32_t NextHeaderVariant;

extern int32_t PreviousScreen;     // CurrentScreen at the end of the last drawing step
extern int32_t ReturnScreen;       // the one-deep return register of every Cancel
extern uint8_t CaveOver;           // no cave is running (the in-game menu reads it)
extern int32_t PendingWorldLevel;  // where the another-world confirmation moves to

// Runs the current screen: a drawing step when touched is false, a touch step otherwise.
void ScreenStep(int x, int y, bool touched);
void GoToScreen(int32_t screen, bool remember);
// Sets the screen the frame switches to at its end, the return register untouched.
void AskForScreen(int32_t screen);
// Back to the return screen, which becomes the current one: two screens that send each other
// back alternate.
void GoBack();
// Picks the backdrop variant (0 to 4) the next screen shows.
void PickNextHeader();
// The in-game menu's world arrows: from the map or the first world the map moves to the level at
// once; from a running cave the another-world confirmation asks first.
void JumpToWorld(int32_t level);
// Ends the program at once: the kit shuts down and nothing more is drawn.
void EndProgram();
