// Opening a file the game reads (the pack, the stored files) only when it is a regular file.
// The open itself must not wait: a FIFO or a device in the file's place would otherwise block
// the game before its window opens, so the file is opened non-blocking and checked first.
#pragma once

#include <cstdio>

// The file for reading, or nullptr (errno set; EINVAL for anything but a regular file).
FILE* OpenRegularFile(const char* path);
// Whether something (a file, a link's target, a FIFO...) exists at `path`.
bool PathExists(const char* path);
