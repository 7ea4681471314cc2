// The single-instance guard on a lock file in a private folder, so a running game does not matter.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "kit/kit.h"

TEST(InstanceLockTest, SecondHolderIsRefusedAndTheFirstKeepsTheLock) {
  char dir[] = "/tmp/delvers-lock-test-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/delvers.lock";

  // Another copy of the game holds the lock.
  const int other = open(path.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(other, 0);
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_FALSE(AcquireInstanceLock(path.c_str()));

  // It ends: now we get the lock, keep it, and refuse the next one.
  close(other);
  EXPECT_TRUE(AcquireInstanceLock(path.c_str()));
  EXPECT_TRUE(AcquireInstanceLock(path.c_str()));
  const int third = open(path.c_str(), O_RDWR);
  ASSERT_GE(third, 0);
  EXPECT_EQ(flock(third, LOCK_EX | LOCK_NB), -1);
  EXPECT_EQ(errno, EWOULDBLOCK);
  close(third);
  unlink(path.c_str());
  rmdir(dir);
}
