/*
 * Shared screen-state globals; the current screen starts at 0 and the requested one at 1.
 */
#include "screens/screen.h"

int32_t CurrentScreen = 0;
int32_t RequestedScreen = 1;
int32_t Fading;
int32_t WasFading;
int32_t FadeAlpha;
uint8_t QuitRequested;
uint8_t GraphicsLoaded;
int32_t ArrowPadOrigin[2];
int32_t HeaderVariant;
int32_t NextHeaderVariant;
