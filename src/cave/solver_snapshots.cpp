/*
 * Stores a snapshot as its difference from a fixed base of the same size, and rebuilds it again.
 * Both sides see the bytes as 8-byte words, the last one zero-padded. Encode writes pairs of
 * counts (words to skip, words changed), each followed by the changed words XORed with the base.
 * Decode XORs them back into a copy of the base. A state equal to the base encodes to nothing.
 */
#include "cave/solver_snapshots.h"

#include <cstring>

namespace {

// The word at `index`: the last word of a size that is no multiple of 8 is padded with zeros.
uint64_t WordAt(const uint8_t* bytes, size_t size, size_t index) {
  // For size 20 there are three words, and word 2 copies only the 4 bytes from offset 16.
  uint64_t word = 0;
  size_t at = index * 8;
  std::memcpy(&word, bytes + at, size - at < 8 ? size - at : 8);
  return word;
}

void PutWord(uint8_t* bytes, size_t size, size_t index, uint64_t word) {
  size_t at = index * 8;
  std::memcpy(bytes + at, &word, size - at < 8 ? size - at : 8);
}

// Seven bits a byte, low bits first, with the high bit set while more follow: 300 becomes 0xAC
// 0x02.
void AppendCount(std::vector<uint8_t>& out, size_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<uint8_t>(value));
}

size_t ReadCount(const uint8_t*& at, const uint8_t* end) {
  size_t value = 0;
  for (int shift = 0; at < end && shift < 64; shift += 7) {
    uint8_t b = *at++;
    value |= static_cast<size_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) break;
  }
  return value;
}

}  // namespace

// Runs of (words unchanged, words changed, the changed words XOR the base). Most of a snapshot
// is unchanged, so whole blocks are compared first.
void SnapshotCoder::Encode(const void* state, std::vector<uint8_t>& out) const {
  const uint8_t* bytes = static_cast<const uint8_t*>(state);
  const size_t words = (size_ + 7) / 8;
  constexpr size_t kLongWords = 64, kBlockWords = 8;
  auto same = [&](size_t k) {
    return k + 1 < words ? std::memcmp(bytes + k * 8, base_ + k * 8, 8) == 0
                         : WordAt(bytes, size_, k) == WordAt(base_, size_, k);
  };
  size_t i = 0;
  while (i < words) {
    size_t from = i;
    // The strict bound keeps the last, possibly partial word out of the block compares; same()
    // handles that word with padding.
    while (from + kLongWords < words && std::memcmp(bytes + from * 8, base_ + from * 8, kLongWords * 8) == 0) {
      from += kLongWords;
    }
    while (from + kBlockWords < words && std::memcmp(bytes + from * 8, base_ + from * 8, kBlockWords * 8) == 0) {
      from += kBlockWords;
    }
    while (from < words && same(from)) ++from;
    // An unchanged tail is not written, and Decode leaves the base there.
    if (from == words) break;
    size_t to = from + 1;
    while (to < words && !same(to)) ++to;
    AppendCount(out, from - i);
    AppendCount(out, to - from);
    for (size_t k = from; k < to; ++k) {
      const uint64_t x = WordAt(bytes, size_, k) ^ WordAt(base_, size_, k);
      uint8_t raw[8];
      std::memcpy(raw, &x, 8);
      out.insert(out.end(), raw, raw + 8);
    }
    i = to;
  }
}

void SnapshotCoder::Decode(const uint8_t* data, size_t size, void* state) const {
  uint8_t* bytes = static_cast<uint8_t*>(state);
  std::memcpy(bytes, base_, size_);
  size_t words = (size_ + 7) / 8;
  const uint8_t* at = data;
  const uint8_t* end = data + size;
  size_t i = 0;
  while (at < end) {
    i += ReadCount(at, end);
    size_t changed = ReadCount(at, end);
    for (size_t k = 0; k < changed && i < words && end - at >= 8; ++k, ++i, at += 8) {
      uint64_t x = 0;
      std::memcpy(&x, at, 8);
      PutWord(bytes, size_, i, WordAt(bytes, size_, i) ^ x);
    }
  }
}
