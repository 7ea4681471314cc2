// The store's notices ("Could not save: ...", a damaged file kept aside) drawn over any screen
// as a small framed box for a few seconds, so a failed save is never silent.
#pragma once

// Draws the pending notice, if any, over what the screen drew; takes it down once it has been
// shown for kStoreNoticeMs (and has the screen drawn whole again).
void DrawStoreNotice();

constexpr unsigned kStoreNoticeMs = 4000;
