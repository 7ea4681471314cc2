// The data pack PACK0.DAT: a plain entry count, a scrambled table of entry sizes, then the
// scrambled entries back to back. What an entry holds follows from its position: the pack is cut
// into sections at fixed places, and each part of the game reads its own section by index, so a
// damaged pack is reported in the words of the section it failed in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "data/file_places.h"
#include "data/pictures.h"

constexpr int kPackTwinImages = 10;  // images 0 to 9 come twice: portrait, then landscape

// A run of entries read for one purpose; `name` is what a report of a failed read calls it.
struct PackSection {
  const char* name;
  int first;
  int count;
};

constexpr PackSection kPackPictures{"pictures", 0, kImageCount + kPackTwinImages};
constexpr PackSection kPackSounds{"sounds", 667, 35};  // RIFF WAVE effects
constexpr PackSection kPackMusic{"music", 702, 2};     // tracker modules
constexpr PackSection kPackLevelTable{"level table", 704, 1};
constexpr int kPackEntryCount = kPackLevelTable.first + kPackLevelTable.count;  // fewer is refused
constexpr uint32_t kPackMaxEntrySize = 0xFFFFFF;

static_assert(kPackSounds.first == kPackPictures.first + kPackPictures.count);
static_assert(kPackMusic.first == kPackSounds.first + kPackSounds.count);
static_assert(kPackLevelTable.first == kPackMusic.first + kPackMusic.count);

// The index in kPackPictures of image `image` in the given orientation (0 portrait, 3 landscape).
int PackEntryOfImage(int image, int orientation);

constexpr const char* kPackFileName = "PACK0.DAT";

// True when the pack is (already) open. It is the first PACK0.DAT of the pack folders (see
// file_places.h); one that is not a regular file, is truncated, lists fewer than
// kPackEntryCount entries, or whose sizes point past the end of the file is refused.
bool PackOpen();
// Why the last PackOpen or PackRead failed, naming the file (and the section, or every folder
// searched); empty while nothing failed.
const char* PackProblem();
// Entry `index` of `section`, unscrambled, in a new buffer the caller owns. False when the pack
// is not open, the index lies outside the section or the entry cannot be read in full.
bool PackRead(const PackSection& section, int index, std::unique_ptr<uint8_t[]>& data, uint32_t& size);
// Any entry by its place in the whole pack, for the tools that look at all of them.
bool PackReadEntry(int entry, std::unique_ptr<uint8_t[]>& data, uint32_t& size);
// Number of entries of the open pack; 0 while it is closed.
int PackEntryCount();
// Closes the pack and forgets its state, so tests can open another.
void PackClose();
