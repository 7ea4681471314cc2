// One fuzz input against everything that reads stored files (see store_fuzz_target.cpp), in the
// program directory. False when a store loaded a value the game cannot use.
#pragma once

#include <cstddef>
#include <cstdint>

bool FuzzStoredFiles(const uint8_t* data, size_t size);
