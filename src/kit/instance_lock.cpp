// The single-instance guard: an exclusive advisory lock on a file in the data folder, held by an
// open descriptor for the whole run, so two data folders never block each other.
// The system drops it when the process ends, however it ends.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "kit/kit.h"

namespace {
int lockFd = -1;
}  // namespace

bool AcquireInstanceLock(const char* path) {
  if (lockFd >= 0) return true;
  // A lock file that cannot be made (read-only place) must not keep the game from starting:
  // without it there is simply no guard. A FIFO in its place is not waited on.
  const int fd = open(path, O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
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
