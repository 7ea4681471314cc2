// The frame's own state: the kit's key list as the program started.
#pragma once

#include <cstdint>

#include "kit/kit.h"

extern int16_t KeyListCopy[kKeyListSize];
