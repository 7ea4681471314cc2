// A save killed at any moment (kill -9: no handler runs, nothing is flushed) leaves the old file
// or the new one, whole. A child process saves two blocks in turn without pause; it is killed
// after a different delay each time, and the file must then load as one of the two.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "store/stored_block.h"
#include "store_fixture.h"

namespace {

constexpr StoredFile kTestFile = {"killed.pdb", "gzktest", "TEST", "GzKt"};
constexpr int kBlockSize = 1280;

using KillDuringSaveTest = StoreTest;

TEST_F(KillDuringSaveTest, TheFileIsAlwaysTheOldOrTheNewOne) {
  Bytes first(kBlockSize), second(kBlockSize);
  for (int i = 0; i < kBlockSize; ++i) {
    first[size_t(i)] = uint8_t(i * 7);
    second[size_t(i)] = uint8_t(255 - i * 3);
  }
  ASSERT_TRUE(SaveStoredBlock(kTestFile, first.data(), kBlockSize));
  for (int round = 0; round < 24; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int save = 0;; ++save) {
        const Bytes& block = save % 2 == 0 ? second : first;
        SaveStoredBlock(kTestFile, block.data(), kBlockSize);
      }
    }
    usleep(useconds_t(500 + round * 700));  // a different moment of a save each round
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    Bytes loaded(kBlockSize, 0);
    ASSERT_TRUE(LoadStoredBlock(kTestFile, loaded.data(), kBlockSize)) << "round " << round;
    EXPECT_TRUE(loaded == first || loaded == second) << "round " << round;
  }
}

}  // namespace
