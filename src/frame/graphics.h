// The pictures of the game and the two fade surfaces, all made once at start-up.
#pragma once

#include "kit/kit.h"

extern Surface* OldScreen;
extern Surface* NewScreen;

// Loads all 657 pictures from the open data pack, with the two loading fades. A picture that
// cannot be read or decoded becomes a small placeholder, so no slot is ever empty.
void LoadGraphics();
void ReleaseGraphics();
// After the orientation turned: images 0 to 9 in the version for it, and the fade surfaces in
// the display's new shape.
void ShowTwinImages();
void FitFadeSurfaces();
// One frame of the screen-switch fade, at the weight FadeAlpha.
void DrawFadeFrame();
// Number of pictures that LoadGraphics had to replace with placeholders.
int MissingPictureCount();
