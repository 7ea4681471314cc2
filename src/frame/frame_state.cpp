#include "frame/frame_state.h"

Surface* Images[kImageCount];
Surface* EffectSurface;
int32_t CurrentScreen = 0;
int32_t RequestedScreen = 1;
int32_t Fading;
int32_t WasFading;
int32_t FadeAlpha;
int32_t FullRedraw;
uint8_t QuitRequested;
uint8_t GraphicsLoaded;
int32_t Landscape;
int32_t ArrowPadOrigin[2];
int32_t HeaderVariant;
int32_t NextHeaderVariant;
int16_t KeyListCopy[kKeyListSize];
