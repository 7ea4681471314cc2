// Every screen's two branches, which ScreenStep runs: the drawing branch (first: the screen has
// just been entered, so its first-frame actions are due) and the touch branch at (x, y).
// Each screen family keeps its branches in a source of its own.
#pragma once

// Title, new game and closing.
void TitleMenuDraw(bool first);
void TitleMenuTouch(int x, int y);
void HeroSelectDraw(bool first);
void HeroSelectTouch(int x, int y);
void NameEntryDraw(bool first);
void NameEntryTouch(int x, int y);
void IntroPictureDraw(bool first);
void IntroPictureTouch(int x, int y);
void CloseProgramDraw(bool first);
void CloseProgramTouch(int x, int y);
void ClosingPicture1Draw(bool first);
void ClosingPictureTouch(int x, int y);
void ClosingPictureKey();
void ClosingPicture2Draw(bool first);

// World map.
void WorldMapDraw(bool first);
void WorldMapTouch(int x, int y);

// The cave: playing, hero lost, cave won, explore.
void CavePlayDraw(bool first);
void CavePlayTouch(int x, int y);
void HeroLostDraw(bool first);
void CaveWonDraw(bool first);
void ExploreDraw(bool first);
void ExploreTouch(int x, int y);

// The in-game menu and its three confirmations.
void GameMenuDraw(bool first);
void GameMenuTouch(int x, int y);
void AnotherWorldDraw(bool first);
void AnotherWorldTouch(int x, int y);
void ToMapDraw(bool first);
void ToMapTouch(int x, int y);
void ExitGameDraw(bool first);
void ExitGameTouch(int x, int y);
// Leaving with progress not saved; giving the hero up by the skull.
void LeaveGameDraw(bool first);
void LeaveGameTouch(int x, int y);
void GiveUpDraw(bool first);
void GiveUpTouch(int x, int y);

// Load and save.
void LoadGameDraw(bool first);
void LoadGameTouch(int x, int y);
void SaveGameDraw(bool first);
void SaveGameTouch(int x, int y);

// Settings and controls.
void SettingsDraw(bool first);
void SettingsTouch(int x, int y);
void DefineControlsDraw(bool first);
void DefineControlsTouch(int x, int y);
void ControlMethodDraw(bool first);
void ControlMethodTouch(int x, int y);

// High scores, game over, game completed.
void HighScoresDraw(bool first);
void HighScoresTouch(int x, int y);
void GameOverDraw(bool first);
void GameOverTouch(int x, int y);
void GameCompletedDraw(bool first);
void GameCompletedTouch(int x, int y);
void AllDiamondsDraw(bool first);
void AllDiamondsTouch(int x, int y);

// Hints and help.
void HintsDraw(bool first);
void HintsTouch(int x, int y);
void HelpDraw(bool first);
void HelpTouch(int x, int y);
