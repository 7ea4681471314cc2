// The single-instance guard, in a private runtime directory so a running game does not matter.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "frame/kit/backend.h"

TEST(InstanceLockTest, SecondHolderIsRefusedAndTheFirstKeepsTheLock) {
  char dir[] = "/tmp/delvers-lock-test-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  ASSERT_EQ(setenv("XDG_RUNTIME_DIR", dir, 1), 0);
  const std::string path = std::string(dir) + "/delvers.lock";

  // Another copy of the game holds the lock.
  const int other = open(path.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(other, 0);
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_FALSE(AcquireInstanceLock());

  // It ends: now we get the lock, keep it, and refuse the next one.
  close(other);
  EXPECT_TRUE(AcquireInstanceLock());
  EXPECT_TRUE(AcquireInstanceLock());
  const int third = open(path.c_str(), O_RDWR);
  ASSERT_GE(third, 0);
  EXPECT_EQ(flock(third, LOCK_EX | LOCK_NB), -1);
  EXPECT_EQ(errno, EWOULDBLOCK);
  close(third);
  unlink(path.c_str());
  rmdir(dir);
}
