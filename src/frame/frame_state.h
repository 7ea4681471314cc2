// The frame's global state, read by every subsystem: which screen runs, which is wanted next,
// the fade flags and the orientation fixed at start-up.
#pragma once

#include <cstdint>

#include "frame/kit/kit.h"

constexpr int kImageCount = 657;

extern Surface* Images[kImageCount];  // every picture of the game, loaded at start-up
extern Surface* EffectSurface;        // 240 x 240 snapshot of the turning cave
extern int32_t CurrentScreen;         // initial 0
extern int32_t RequestedScreen;       // initial 1
extern int32_t Fading;
extern int32_t WasFading;
extern int32_t FadeAlpha;
extern int32_t FullRedraw;
extern uint8_t QuitRequested;
extern uint8_t GraphicsLoaded;
extern int32_t Landscape;             // 0 portrait, 3 landscape; fixed at start
extern int32_t ArrowPadOrigin[2];
extern int32_t HeaderVariant;
extern int32_t NextHeaderVariant;
extern int16_t KeyListCopy[kKeyListSize];
