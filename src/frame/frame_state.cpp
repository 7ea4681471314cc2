/*
 * Storage for the kit's key list, copied by OnInit before loading stores.
 */
#include "frame/frame_state.h"

int16_t KeyListCopy[kKeyListSize];
