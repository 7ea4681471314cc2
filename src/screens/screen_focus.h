// Each screen's part of the keyboard navigation: the builders list the screen's areas from its
// own touch boxes; the key hooks take the keys a screen treats itself (true: the key was used).
#pragma once

#include "screens/focus.h"

// Title, new game and closing.
void TitleMenuFocus(FocusList& list);
void HeroSelectFocus(FocusList& list);
void HeroSelectFocusMoved(int area);
void NameEntryFocus(FocusList& list);
bool NameEntryKey(NavKey nav, int key);
void IntroPictureFocus(FocusList& list);
// The two-button dialogs: Ok (the default) and Cancel (Escape).
void OkCancelFocus(FocusList& list);

// World map: the arrows walk, Return enters, Escape opens the in-game menu.
bool WorldMapKey(NavKey nav, int key);

// The in-game menu, and the question before leaving with progress not saved.
void GameMenuFocus(FocusList& list);
void LeaveGameFocus(FocusList& list);

// Load and save.
void LoadGameFocus(FocusList& list);
void SaveGameFocus(FocusList& list);

// Settings and controls.
void SettingsFocus(FocusList& list);
bool SettingsKey(NavKey nav, int key);
void DefineControlsFocus(FocusList& list);
bool DefineControlsKey(NavKey nav, int key);
void ControlMethodFocus(FocusList& list);

// Hints and help.
void HintsFocus(FocusList& list);
void HelpFocus(FocusList& list);
bool HelpKey(NavKey nav, int key);
