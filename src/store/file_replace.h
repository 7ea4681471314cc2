// Replacing a stored file whole without ever leaving it half written: the new contents go to a
// temporary file beside it, are flushed to the disk, and only then renamed over the old file.
// A crash or a full disk at any point leaves either the old file or the new one, complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The steps of a replacement, in order; ReplaceFaultStep names one of them to fail (tests).
enum ReplaceStep {
  ReplaceOpenTemp = 0,
  ReplaceWrite = 1,  // when made to fail, half of the contents reach the temporary file first
  ReplaceFlush = 2,
  ReplaceSync = 3,
  ReplaceCloseTemp = 4,
  ReplaceRename = 5,
  ReplaceStepCount = 6,
};

// -1 (the default) fails nothing. Tests set a step to simulate an interrupted write.
extern int ReplaceFaultStep;

// The file a replacement of `path` writes: `path` itself, or where the symbolic link(s) at
// `path` finally point (the target need not exist yet).
std::string ReplacedFilePath(const char* path);

// Writes `size` bytes as the new contents of `path` (of its link target, when it is a link).
// False, with errno telling why, the old file untouched and no temporary file left behind, when
// any step fails.
bool ReplaceFileContents(const char* path, const uint8_t* data, size_t size);
