// Replacing a file whole: a symbolic link (a save kept in a synced folder) stays a link and the
// file it points to gets the contents; a FIFO in the temporary file's place fails the write at
// once instead of waiting for a reader.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "store/file_replace.h"
#include "store_fixture.h"

namespace {

using FileReplaceTest = StoreTest;

TEST_F(FileReplaceTest, ALinkStaysALinkAndItsTargetGetsTheContents) {
  struct Case {
    const char* name;
    std::string target;  // what the link holds
    const char* written;  // the file that must hold the contents, in the folder
  };
  std::filesystem::create_directories(PathOf("synced"));
  const Case cases[] = {
      {"relative", "synced/a.pdb", "synced/a.pdb"},
      {"absolute", PathOf("synced/b.pdb"), "synced/b.pdb"},
      {"chain", "relative", "synced/a.pdb"},     // a link to the first link
      {"dangling", "synced/new.pdb", "synced/new.pdb"},  // the target is made
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) != "dangling" && std::string(c.name) != "chain") WriteBytes(c.written, Bytes(10, 7));
    std::filesystem::create_symlink(c.target, PathOf(c.name));
    const Bytes contents = {1, 2, 3, std::uint8_t(c.name[0])};
    ASSERT_TRUE(ReplaceFileContents(PathOf(c.name).c_str(), contents.data(), contents.size()));
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf(c.name)));
    EXPECT_EQ(std::filesystem::read_symlink(PathOf(c.name)), c.target);
    EXPECT_EQ(ReadBytes(c.written), contents);
  }
  EXPECT_FALSE(Exists("synced/a.pdb.tmp"));
}

TEST_F(FileReplaceTest, AFifoAtTheTemporaryPathFailsAtOnceAndIsLeftAlone) {
  WriteBytes("f.pdb", Bytes(4, 9));
  ASSERT_EQ(mkfifo(PathOf("f.pdb.tmp").c_str(), 0600), 0);
  const Bytes contents(8, 1);
  EXPECT_FALSE(ReplaceFileContents(PathOf("f.pdb").c_str(), contents.data(), contents.size()));
  EXPECT_EQ(ReadBytes("f.pdb"), Bytes(4, 9));
}

TEST_F(FileReplaceTest, AFailureTellsWhy) {
  WriteBytes("not-a-folder", Bytes(1, 0));
  const Bytes contents(8, 1);
  errno = 0;
  EXPECT_FALSE(ReplaceFileContents(PathOf("not-a-folder/x.pdb").c_str(), contents.data(), contents.size()));
  EXPECT_EQ(errno, ENOTDIR);
}

}  // namespace
