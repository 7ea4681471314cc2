// The store's notices ("Could not save: ...", a damaged file kept aside) drawn over any screen
// as a small framed box for a few seconds, so a failed save is never silent; and the word that a
// save went well, smaller, at the top.
#pragma once

// Draws the pending notice and confirmation, if any, over what the screen drew; takes each down
// once it has been shown long enough (and has the screen drawn whole again).
void DrawStoreNotice();
// A short confirmation ("Game saved") shown from the next screen drawn on, for kConfirmationMs.
void ShowConfirmation(const char* text);
// The confirmation being shown, "" when there is none.
const char* ShownConfirmation();

constexpr unsigned kStoreNoticeMs = 4000;
constexpr unsigned kConfirmationMs = 2500;
