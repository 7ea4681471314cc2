// The search keeps thousands of cave snapshots: each is stored as its difference from the cave's
// first snapshot, as runs of changed 8-byte words, so a snapshot costs what changed, not the
// whole layers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class SnapshotCoder {
 public:
  // `base` (size bytes) must outlive the coder.
  SnapshotCoder(const void* base, size_t size) : base_(static_cast<const uint8_t*>(base)), size_(size) {}

  // Appends the encoding of `state` (size bytes) to `out`.
  void Encode(const void* state, std::vector<uint8_t>& out) const;
  // Writes the state that `data` (an encoding made by Encode, size bytes long) holds.
  void Decode(const uint8_t* data, size_t size, void* state) const;

 private:
  const uint8_t* base_;
  size_t size_;
};
