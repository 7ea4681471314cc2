// What input asks of the explore screen.
#pragma once

// Leaving explore mode: the playfield goes back to where it was when exploring began.
void RestoreExploreView();
