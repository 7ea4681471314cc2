// The single-instance guard: an exclusive advisory lock on a per-user file, held by an open
// descriptor for the whole run. The system drops it when the process ends, however it ends.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "frame/kit/backend.h"

namespace {
int lockFd = -1;
}  // namespace

bool AcquireInstanceLock() {
  if (lockFd >= 0) return true;
  char path[4096];
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  int length;
  if (runtimeDir && runtimeDir[0] == '/') {
    length = std::snprintf(path, sizeof path, "%s/delvers.lock", runtimeDir);
  } else {
    length = std::snprintf(path, sizeof path, "/tmp/delvers-%u.lock", static_cast<unsigned>(getuid()));
  }
  // A lock file that cannot be made (odd path, read-only place) must not keep the game from
  // starting: without it there is simply no guard.
  if (length <= 0 || length >= static_cast<int>(sizeof path)) return true;
  const int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;
  int result;
  do {
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    const bool heldByAnother = errno == EWOULDBLOCK;
    close(fd);
    return !heldByAnother;
  }
  lockFd = fd;
  return true;
}
