// The one pack reader: opens PACK0.DAT once, checks that its table fits the file, then hands
// out entries by their place.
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
  std::unique_ptr<uint32_t[]> sizes;    // entry sizes, the descriptors' low 24 bits
  std::unique_ptr<uint64_t[]> offsets;  // where each entry starts in the file
  uint32_t count = 0;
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

// Entry `entry` into a new buffer, unscrambled.
bool ReadWholeEntry(uint32_t entry, std::unique_ptr<uint8_t[]>& data, uint32_t& size) {
  if (!reader.opened || entry >= reader.count) return false;
  const uint32_t entrySize = reader.sizes[entry];
  std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[entrySize > 0 ? entrySize : 1]);
  if (!buffer) return false;
  if (fseeko(reader.file, off_t(reader.offsets[entry]), SEEK_SET) != 0 ||
      std::fread(buffer.get(), 1, entrySize, reader.file) != entrySize) {
    std::clearerr(reader.file);  // the file may have shrunk since it was checked
    return false;
  }
  Unscramble(buffer.get(), entrySize);
  data = std::move(buffer);
  size = entrySize;
  return true;
}

bool RefuseRead(const char* section, int index, int count) {
  packProblem = (reader.opened ? reader.path : std::string("The data pack")) + " could not be read in its " +
                section + " (entry " + std::to_string(index + 1) + " of " + std::to_string(count) +
                "): it is damaged or not a data pack.";
  return false;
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
  reader.offsets.reset(new (std::nothrow) uint64_t[count]);
  if (!reader.sizes || !reader.offsets) return RefuseOpen();
  uint64_t end = 4 + 4 * uint64_t(count);
  for (uint32_t k = 0; k < count; ++k) {
    reader.sizes[k] = ReadLe32(&table[4 * size_t(k)]) & kPackMaxEntrySize;
    reader.offsets[k] = end;
    end += reader.sizes[k];
  }
  // Every entry must lie inside the file, so no read can come up short later.
  if (end > fileSize) return RefuseOpen();

  reader.count = count;
  reader.opened = true;
  return true;
}

bool PackRead(const PackSection& section, int index, std::unique_ptr<uint8_t[]>& data, uint32_t& size) {
  if (index < 0 || index >= section.count ||
      !ReadWholeEntry(uint32_t(section.first + index), data, size)) {
    return RefuseRead(section.name, index, section.count);
  }
  return true;
}

bool PackReadEntry(int entry, std::unique_ptr<uint8_t[]>& data, uint32_t& size) {
  if (entry < 0 || !ReadWholeEntry(uint32_t(entry), data, size)) {
    return RefuseRead("entries", entry, PackEntryCount());
  }
  return true;
}

int PackEntryCount() { return int(reader.count); }

const char* PackProblem() { return packProblem.c_str(); }

void PackClose() {
  if (reader.file != nullptr) std::fclose(reader.file);
  reader = PackReader{};
}
