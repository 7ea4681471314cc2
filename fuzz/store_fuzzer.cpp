// libFuzzer target: damaged databases, arbitrary stored values and registry files, through the
// entry point test_store also runs (tests/store/store_fuzz_target.cpp). The stored files live
// in a program directory of its own, in memory where the system offers it (every input writes
// and syncs files), removed when the run ends.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "data/pack.h"
#include "store_fuzz_target.h"

namespace {

std::string FuzzDir;

void RemoveFuzzDir() {
  std::error_code ignored;
  std::filesystem::remove_all(FuzzDir, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  std::string pattern = base + "/delvers-store-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) abort();
  FuzzDir = pattern;
  atexit(RemoveFuzzDir);
  SetProgramDir(FuzzDir.c_str());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!FuzzStoredFiles(data, size)) abort();
  return 0;
}
