// The question asked when the player leaves the game (the in-game menu's Exit Game, or the window
// closed) with progress that no save slot holds.
#include "screens/anchored_dialog.h"
#include "screens/game_progress.h"
#include "screens/leave_game.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "screens/screen_focus.h"
#include "view/note_panel.h"

namespace {

constexpr int kDialogWidth = 240;  // the dialogs' layout, the same in both orientations
// Three buttons of one width, one above the other between the backdrop's pillars; Cancel sits
// where the two-button dialogs have theirs.
constexpr const char* kSaveLabel = "   Save   ";
constexpr const char* kDontSaveLabel = "Don't save";
constexpr const char* kStayLabel = "  Cancel  ";
constexpr int kButtonPitch = 28;
constexpr int kCancelTop = 186;
constexpr int kQuestionTop = 50;
constexpr int kNoteTop = 76;
constexpr int kNoteSpacing = 14;
constexpr int kExitTitleAnchor = 65;
constexpr int kCloseTitleAnchor = 28;

struct PendingLeave {
  LeaveIntent intent;
  int32_t resumeScreen;  // where Cancel goes back to, with the return register it had
  int32_t resumeReturn;
};

PendingLeave Leave{};

// The question is shown or asked for, or the save screen it opened (whose Cancel leads back to
// it): the player is on the way out.
bool Asking() {
  const bool question = CurrentScreen == LeaveGameScreen || RequestedScreen == LeaveGameScreen;
  const bool itsSaveScreen =
      (CurrentScreen == SaveGameScreen || RequestedScreen == SaveGameScreen) && ReturnScreen == LeaveGameScreen;
  return question || itsSaveScreen;
}

struct LeaveButton {
  const char* label;
  int top;
};
constexpr LeaveButton kSave{kSaveLabel, kCancelTop - 2 * kButtonPitch};
constexpr LeaveButton kDontSave{kDontSaveLabel, kCancelTop - kButtonPitch};
constexpr LeaveButton kStay{kStayLabel, kCancelTop};

int ButtonLeft(const LeaveButton& button) { return (kDialogWidth - ButtonBox(0, 0, button.label).right) / 2; }
void DrawLeaveButton(const LeaveButton& button) {
  DrawButton(ButtonLeft(button), button.top, button.label, false);
}
bool LeaveButtonHit(const LeaveButton& button, int px, int py) {
  return ButtonHit(ButtonLeft(button), button.top, button.label, px, py);
}
int AddLeaveButton(FocusList& list, const LeaveButton& button) {
  return AddFocusButton(list, ButtonLeft(button), button.top, button.label);
}

void DrawCentred(const char* text, int y) { DrawCentredLabel(text, kDialogWidth, y); }

void FinishLeaving() {
  if (Leave.intent == LeaveIntent::CloseProgram) {
    EndProgram();
  } else {
    GoToScreen(TitleMenu, true);  // the game is left for the title menu
  }
}

void SaveAndLeave() {
  if (LastUsedSlot < 0) {
    GoToScreen(SaveGameScreen, true);  // its Cancel comes back to the question
    return;
  }
  // A save that failed keeps the player here, with the store's notice saying why.
  if (SaveGameInto(LastUsedSlot)) FinishLeaving();
}

void StayInGame() {
  AskForScreen(Leave.resumeScreen);
  ReturnScreen = Leave.resumeReturn;
}

}  // namespace

bool AskToSaveBeforeLeaving(LeaveIntent intent) {
  if (Asking()) {
    if (intent == LeaveIntent::CloseProgram) Leave.intent = intent;
    return true;
  }
  if (!GameHasUnkeptProgress()) return false;
  // A screen asked for but not yet shown is where the player was going: Cancel leads there.
  Leave = PendingLeave{intent, RequestedScreen, ReturnScreen};
  GoToScreen(LeaveGameScreen, false);
  return true;
}

bool GoOnLeavingAfterSave() {
  if (!Asking()) return false;
  FinishLeaving();
  return true;
}

void LeaveGameDraw(bool) {
  DrawHeader(kCurrentHeader);
  if (Leave.intent == LeaveIntent::CloseProgram) {
    DrawTitleAt("Close program", kCloseTitleAnchor);
  } else {
    DrawTitleAt("Exit Game", kExitTitleAnchor);
  }
  DrawCentred("Save before you go?", kQuestionTop);
  DrawCentred("What you did since the", kNoteTop);
  DrawCentred("last save is lost if", kNoteTop + kNoteSpacing);
  DrawCentred("you do not save.", kNoteTop + 2 * kNoteSpacing);
  DrawLeaveButton(kSave);
  DrawLeaveButton(kDontSave);
  DrawLeaveButton(kStay);
}

void LeaveGameTouch(int px, int py) {
  if (LeaveButtonHit(kSave, px, py)) SaveAndLeave();
  if (LeaveButtonHit(kDontSave, px, py)) FinishLeaving();
  if (LeaveButtonHit(kStay, px, py)) StayInGame();
}

// Save (the default), Don't save, and Cancel, which Escape presses.
void LeaveGameFocus(FocusList& list) {
  list.defaultArea = AddLeaveButton(list, kSave);
  AddLeaveButton(list, kDontSave);
  list.backArea = AddLeaveButton(list, kStay);
}
