// The one pack reader: opens PACK0.DAT once, checks that its table fits the file, then hands
// out the entries one after another.
#include "data/pack.h"

#include <sys/stat.h>

#include <cstdio>
#include <new>
#include <string>

#include "data/file_places.h"
#include "data/regular_file.h"
#include "data/scramble.h"

namespace {

// More entries than this is not a pack of ours; the cap keeps the table small and 4 * N exact.
constexpr uint32_t kPackMaxEntryCount = 65536;

struct PackReader {
  FILE* file = nullptr;
  std::unique_ptr<uint32_t[]> sizes;  // entry sizes, the descriptors' low 24 bits
  uint32_t count = 0;
  uint32_t cursor = 0;
  long entryOffset = 0;  // file position of the entry at the cursor
  bool opened = false;
  std::string path;  // where it was found
};

PackReader reader;
std::string packProblem;

uint32_t ReadLe32(const uint8_t* bytes) {
  return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
         uint32_t(bytes[3]) << 24;
}

bool RefuseOpen() {
  const std::string path = reader.path;
  PackClose();
  packProblem = path + " could not be read: it is damaged or not a data pack.";
  return false;
}

// The first folder that holds something named PACK0.DAT; what it holds is checked on opening.
bool FindPack(std::string& path) {
  std::string searched;
  for (const std::string& folder : PackFolders()) {
    path = folder + kPackFileName;
    if (PathExists(path.c_str())) return true;
    searched += "\n  " + folder;
  }
  packProblem = std::string("The data pack ") + kPackFileName + " was not found. Looked in:" + searched;
  return false;
}

// Reads the entry at the cursor into `buffer` (when given) or through a scratch buffer; on any
// failure the file goes back to the entry's start so the cursor still tells the truth.
bool ReadEntryAtCursor(uint8_t* buffer, uint32_t size) {
  if (buffer != nullptr) {
    if (std::fread(buffer, 1, size, reader.file) == size) return true;
  } else {
    static uint8_t scratch[65536];
    uint32_t left = size;
    while (left > 0) {
      size_t chunk = left < sizeof(scratch) ? left : sizeof(scratch);
      if (std::fread(scratch, 1, chunk, reader.file) != chunk) break;
      left -= uint32_t(chunk);
    }
    if (left == 0) return true;
  }
  std::clearerr(reader.file);
  std::fseek(reader.file, reader.entryOffset, SEEK_SET);
  return false;
}

bool TakeNext(std::unique_ptr<uint8_t[]>* data, uint32_t* size) {
  if (!reader.opened || reader.cursor >= reader.count) return false;
  uint32_t entrySize = reader.sizes[reader.cursor];
  std::unique_ptr<uint8_t[]> buffer;
  if (data != nullptr) {
    buffer.reset(new (std::nothrow) uint8_t[entrySize > 0 ? entrySize : 1]);
    if (!buffer) return false;
  }
  if (!ReadEntryAtCursor(buffer.get(), entrySize)) return false;
  if (data != nullptr) {
    Unscramble(buffer.get(), entrySize);
    *data = std::move(buffer);
    *size = entrySize;
  }
  reader.entryOffset += long(entrySize);
  ++reader.cursor;
  return true;
}

}  // namespace

int PackEntryOfImage(int image, int orientation) {
  if (image < kPackTwinImages) return 2 * image + (orientation == 0 ? 0 : 1);
  return image + kPackTwinImages;
}

bool PackOpen() {
  if (reader.opened) return true;
  packProblem.clear();
  if (!FindPack(reader.path)) return false;
  reader.file = OpenRegularFile(reader.path.c_str());
  if (reader.file == nullptr) return RefuseOpen();

  struct stat info;
  if (fstat(fileno(reader.file), &info) != 0) return RefuseOpen();
  uint64_t fileSize = uint64_t(info.st_size);

  uint8_t countBytes[4];
  if (std::fread(countBytes, 1, 4, reader.file) != 4) return RefuseOpen();
  uint32_t count = ReadLe32(countBytes);
  if (count < uint32_t(kPackEntryCount) || count > kPackMaxEntryCount) return RefuseOpen();
  if (4 + 4 * uint64_t(count) > fileSize) return RefuseOpen();

  std::unique_ptr<uint8_t[]> table(new (std::nothrow) uint8_t[4 * size_t(count)]);
  if (!table) return RefuseOpen();
  if (std::fread(table.get(), 1, 4 * size_t(count), reader.file) != 4 * size_t(count)) {
    return RefuseOpen();
  }
  Unscramble(table.get(), 4 * size_t(count));

  reader.sizes.reset(new (std::nothrow) uint32_t[count]);
  if (!reader.sizes) return RefuseOpen();
  uint64_t end = 4 + 4 * uint64_t(count);
  for (uint32_t k = 0; k < count; ++k) {
    reader.sizes[k] = ReadLe32(&table[4 * size_t(k)]) & kPackMaxEntrySize;
    end += reader.sizes[k];
  }
  // Every entry must lie inside the file, so no read can come up short later.
  if (end > fileSize) return RefuseOpen();

  reader.count = count;
  reader.cursor = 0;
  reader.entryOffset = long(4 + 4 * uint64_t(count));
  reader.opened = true;
  return true;
}

bool PackReadNext(std::unique_ptr<uint8_t[]>& data, uint32_t& size) {
  return TakeNext(&data, &size);
}

bool PackSkipNext() { return TakeNext(nullptr, nullptr); }

int PackCursor() { return int(reader.cursor); }

const char* PackProblem() { return packProblem.c_str(); }

void PackClose() {
  if (reader.file != nullptr) std::fclose(reader.file);
  reader = PackReader{};
}
