// The data pack PACK0.DAT: a plain entry count, a scrambled table of entry sizes, then the
// scrambled entries back to back. The game reads it once, front to back, while starting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "data/file_places.h"

// Where an entry lies in the pack; what it holds follows only from its position.
constexpr int kPackImageCount = 657;
constexpr int kPackTwinImages = 10;        // images 0 to 9 come twice: portrait, then landscape
constexpr int kPackFirstSoundEntry = 667;  // 35 RIFF WAVE effects
constexpr int kPackSoundCount = 35;
constexpr int kPackFirstMusicEntry = 702;  // 2 tracker modules
constexpr int kPackMusicCount = 2;
constexpr int kPackLevelTableEntry = 704;
constexpr int kPackEntryCount = 705;       // a pack with fewer entries is refused
constexpr uint32_t kPackMaxEntrySize = 0xFFFFFF;

// The pack entry that holds image `image` in the given orientation (0 portrait, 3 landscape).
int PackEntryOfImage(int image, int orientation);

constexpr const char* kPackFileName = "PACK0.DAT";

// True when the pack is (already) open. It is the first PACK0.DAT of the pack folders (see
// file_places.h); one that is not a regular file, is truncated, lists fewer than
// kPackEntryCount entries, or whose sizes point past the end of the file is refused.
bool PackOpen();
// Why the last PackOpen failed, naming the file or every folder searched; empty after success.
const char* PackProblem();
// The next entry, unscrambled, in a new buffer the caller owns; false at the end or on a short read.
bool PackReadNext(std::unique_ptr<uint8_t[]>& data, uint32_t& size);
// Passes over the next entry without keeping it.
bool PackSkipNext();
// Index of the next entry to read.
int PackCursor();
// Closes the pack and forgets its state, so tests can open another.
void PackClose();
