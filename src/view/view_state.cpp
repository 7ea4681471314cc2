/*
 * Storage for the drawing state shared by every view and drawing.
 */
#include "view/view_state.h"

Surface* Images[kImageCount];
Surface* EffectSurface;
int32_t Landscape;
int32_t FullRedraw;
