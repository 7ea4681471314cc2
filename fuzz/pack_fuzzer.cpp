// libFuzzer target: any bytes as PACK0.DAT. A pack the reader accepts must hand out every entry
// of every section, all of them inside the file; a refused pack hands out nothing.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "data/file_places.h"
#include "data/pack.h"

namespace {

// One folder for the whole run, made once; each input replaces the pack inside it.
const std::string& PackDir() {
  static const std::string dir = [] {
    char pattern[] = "/tmp/delvers_pack_fuzz_XXXXXX";
    if (mkdtemp(pattern) == nullptr) abort();
    return std::string(pattern) + "/";
  }();
  return dir;
}

bool WriteInput(const std::string& path, const uint8_t* data, size_t size) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& dir = PackDir();
  if (!WriteInput(dir + kPackFileName, data, size)) abort();
  SetProgramDir(dir.c_str());
  PackClose();
  std::unique_ptr<uint8_t[]> entry;
  uint32_t entrySize = 0;
  if (!PackOpen()) {
    if (PackEntryCount() != 0 || PackReadEntry(0, entry, entrySize)) abort();
    return 0;
  }
  uint64_t total = 0;
  for (const PackSection& section : {kPackPictures, kPackSounds, kPackMusic, kPackLevelTable}) {
    for (int index = 0; index < section.count; ++index) {
      if (!PackRead(section, index, entry, entrySize)) abort();
      total += entrySize;
    }
  }
  for (int extra = kPackEntryCount; extra < PackEntryCount(); ++extra) {
    if (!PackReadEntry(extra, entry, entrySize)) abort();
    total += entrySize;
  }
  if (total + 4 + 4 * uint64_t(PackEntryCount()) > size) abort();
  if (PackReadEntry(PackEntryCount(), entry, entrySize)) abort();
  PackClose();
  return 0;
}
