#include "store/file_replace.h"

#include <unistd.h>

#include <cstdio>

int ReplaceFaultStep = -1;

namespace {

bool StepFails(ReplaceStep step) { return ReplaceFaultStep == step; }

// Makes the rename itself durable; a failure here does not undo the replacement, so it is ignored.
void SyncDirectoryOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
  FILE* directory = std::fopen(dir.c_str(), "r");
  if (directory == nullptr) return;
  fsync(fileno(directory));
  std::fclose(directory);
}

}  // namespace

std::string TemporaryPathFor(const char* path) { return std::string(path) + ".tmp"; }

bool ReplaceFileContents(const char* path, const uint8_t* data, size_t size) {
  const std::string temporary = TemporaryPathFor(path);
  FILE* file = StepFails(ReplaceOpenTemp) ? nullptr : std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return false;

  bool written;
  if (StepFails(ReplaceWrite)) {
    std::fwrite(data, 1, size / 2, file);
    written = false;
  } else {
    written = std::fwrite(data, 1, size, file) == size;
  }
  written = written && !StepFails(ReplaceFlush) && std::fflush(file) == 0;
  written = written && !StepFails(ReplaceSync) && fsync(fileno(file)) == 0;
  const bool closed = std::fclose(file) == 0 && !StepFails(ReplaceCloseTemp);
  if (!written || !closed || StepFails(ReplaceRename) ||
      std::rename(temporary.c_str(), path) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  SyncDirectoryOf(path);
  return true;
}
