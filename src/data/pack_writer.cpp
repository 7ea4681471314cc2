/*
 * Writes a pack as a plain 4-byte little-endian entry count, then each entry's size as a scrambled
 * little-endian word, then every entry's bytes scrambled, in the same order. WritePack checks the
 * limits, WriteAll lays out the bytes, and WriteScrambled applies the XOR through a stack buffer.
 * The file is written under a temporary name and renamed over `path` only after every write and
 * the close have succeeded.
 */
#include "data/pack_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/pack.h"
#include "data/scramble.h"

namespace {

void PutLe32(uint8_t* bytes, uint32_t value) {
  bytes[0] = uint8_t(value);
  bytes[1] = uint8_t(value >> 8);
  bytes[2] = uint8_t(value >> 16);
  bytes[3] = uint8_t(value >> 24);
}

// Writes `length` bytes scrambled, through a small buffer so the caller's data stays untouched.
bool WriteScrambled(FILE* file, const uint8_t* data, size_t length) {
  // Each pass copies and scrambles at most this many bytes, so entries of any size need no heap
  // copy.
  uint8_t chunk[65536];
  while (length > 0) {
    size_t n = length < sizeof(chunk) ? length : sizeof(chunk);
    for (size_t i = 0; i < n; ++i) chunk[i] = data[i];
    Unscramble(chunk, n);
    if (std::fwrite(chunk, 1, n, file) != n) return false;
    data += n;
    length -= n;
  }
  return true;
}

bool WriteAll(FILE* file, const std::vector<std::vector<uint8_t>>& entries) {
  uint8_t word[4];
  PutLe32(word, uint32_t(entries.size()));
  if (std::fwrite(word, 1, 4, file) != 4) return false;
  for (const std::vector<uint8_t>& entry : entries) {
    PutLe32(word, uint32_t(entry.size()));
    if (!WriteScrambled(file, word, 4)) return false;
  }
  for (const std::vector<uint8_t>& entry : entries) {
    if (!WriteScrambled(file, entry.data(), entry.size())) return false;
  }
  return true;
}

}  // namespace

bool WritePack(const char* path, const std::vector<std::vector<uint8_t>>& entries) {
  if (entries.size() > 0xFFFFFFFFu) return false;
  for (const std::vector<uint8_t>& entry : entries) {
    // The reader keeps only the low 24 bits of each size, so a larger entry would come back with
    // the wrong length and shift every entry after it.
    if (entry.size() > kPackMaxEntrySize) return false;
  }

  std::string temp = std::string(path) + ".XXXXXX";
  int descriptor = mkstemp(temp.data());
  if (descriptor < 0) return false;
  // mkstemp creates the file readable by its owner only; this widens it to an ordinary file's mode
  // before it takes the pack's name.
  fchmod(descriptor, 0644);
  FILE* file = fdopen(descriptor, "wb");
  if (file == nullptr) {
    close(descriptor);
    unlink(temp.c_str());
    return false;
  }
  bool written = WriteAll(file, entries);
  // fclose flushes what is still buffered, so a failure there counts as a failed write as well.
  written = std::fclose(file) == 0 && written;
  if (!written || std::rename(temp.c_str(), path) != 0) {
    unlink(temp.c_str());
    return false;
  }
  return true;
}
