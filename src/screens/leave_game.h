// Leaving a game that holds progress no save slot has: "Save before you go?" with Save, Don't save
// and Cancel. Save writes to the slot last used, or opens the save screen when there is none.
#pragma once

enum class LeaveIntent { ToTitle, CloseProgram };

// Asks before leaving when the game has progress not saved, and answers true: the question (or
// the save screen it opened) is shown, and the leaving happens once it is answered. False when
// nothing is unsaved: the caller leaves as it would. A close asked while the question is open
// makes the leaving a close.
bool AskToSaveBeforeLeaving(LeaveIntent intent);
// After a save on the save screen: true when the player was leaving, which now goes on.
bool GoOnLeavingAfterSave();
