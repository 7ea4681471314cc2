#include "store/file_replace.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

int ReplaceFaultStep = -1;

namespace {

// Links chained deeper than this are refused, as the system itself would.
constexpr int kMaxLinkDepth = 40;

bool StepFails(ReplaceStep step) {
  if (ReplaceFaultStep != step) return false;
  errno = EIO;
  return true;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// Makes the rename itself durable; a failure here does not undo the replacement, so it is ignored.
void SyncDirectoryOf(const std::string& path) {
  const int directory = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return;
  fsync(directory);
  close(directory);
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= size_t(written);
  }
  return true;
}

// The temporary file used for `path`: the same name with ".tmp" added.
std::string TemporaryPathFor(const char* path) { return std::string(path) + ".tmp"; }

}  // namespace

std::string ReplacedFilePath(const char* path) {
  std::string target = path;
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    char link[PATH_MAX];
    const ssize_t length = readlink(target.c_str(), link, sizeof(link) - 1);
    if (length <= 0) return target;  // not a link (or nothing there): the path itself
    const std::string next(link, size_t(length));
    target = next[0] == '/' ? next : FolderOf(target) + next;
  }
  return target;
}

bool ReplaceFileContents(const char* path, const uint8_t* data, size_t size) {
  // A link (say into a synced folder) stays a link: its target gets the new contents.
  const std::string target = ReplacedFilePath(path);
  const std::string temporary = TemporaryPathFor(target.c_str());
  // A leftover temporary file is overwritten; whatever else sits in its place (a link, a FIFO)
  // makes the open fail at once instead of being followed or waited on.
  const int file = StepFails(ReplaceOpenTemp)
                       ? -1
                       : open(temporary.c_str(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                              0666);
  if (file < 0) return false;

  bool written;
  if (StepFails(ReplaceWrite)) {
    const int failure = errno;
    WriteAll(file, data, size / 2);
    errno = failure;
    written = false;
  } else {
    written = WriteAll(file, data, size);
  }
  written = written && !StepFails(ReplaceFlush);
  written = written && !StepFails(ReplaceSync) && fsync(file) == 0;
  int failure = errno;
  const bool closed = close(file) == 0 && !StepFails(ReplaceCloseTemp);
  if (written && !closed) failure = errno;
  if (written && closed) {
    if (!StepFails(ReplaceRename) && rename(temporary.c_str(), target.c_str()) == 0) {
      SyncDirectoryOf(target);
      return true;
    }
    failure = errno;
  }
  unlink(temporary.c_str());
  errno = failure;
  return false;
}
