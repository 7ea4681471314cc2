// The pack reader on packs written by WritePack (or damaged by hand) in a temp directory.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/pack.h"
#include "data/pack_test_files.h"
#include "data/pack_writer.h"
#include "data/scramble.h"

namespace {

// Entry k is (k mod 5) + 2 bytes long, starts with k as two bytes and continues with a pattern,
// so every entry tells which one it is; some entries are empty to test zero sizes too.
std::vector<uint8_t> TaggedEntry(int k) {
  if (k % 97 == 50) return {};
  std::vector<uint8_t> entry(size_t(k % 5 + 2));
  entry[0] = uint8_t(k);
  entry[1] = uint8_t(k >> 8);
  for (size_t i = 2; i < entry.size(); ++i) entry[i] = uint8_t(k * 31 + int(i));
  return entry;
}

std::vector<std::vector<uint8_t>> TaggedEntries(int count) {
  std::vector<std::vector<uint8_t>> entries;
  for (int k = 0; k < count; ++k) entries.push_back(TaggedEntry(k));
  return entries;
}

void PutLe32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = uint8_t(value >> (8 * i));
}

class PackReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedDir_ = ProgramDir();
    PackClose();
    SetProgramDir(dir_.path().c_str());
  }
  void TearDown() override {
    PackClose();
    SetProgramDir(savedDir_.c_str());
  }

  std::string PackPath() const { return dir_.path() + "PACK0.DAT"; }
  void WriteTagged(int count = kPackEntryCount) {
    ASSERT_TRUE(WritePack(PackPath().c_str(), TaggedEntries(count)));
  }
  // Reads entry `index` of `section` and checks that it is entry k of the pack.
  void ExpectEntryIs(const PackSection& section, int index, int k) {
    std::unique_ptr<uint8_t[]> data;
    uint32_t size = 0;
    ASSERT_TRUE(PackRead(section, index, data, size)) << "entry " << k << ": " << PackProblem();
    std::vector<uint8_t> expected = TaggedEntry(k);
    ASSERT_EQ(size, expected.size()) << "entry " << k;
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), data.get())) << "entry " << k;
  }

  TempDir dir_;
  std::string savedDir_;
};

// Any entry reads by its place, in any order; places outside the pack are refused.
TEST_F(PackReaderTest, ReadsEveryEntryByItsPlace) {
  const int count = kPackEntryCount + 3;  // entries past the level table are allowed
  WriteTagged(count);
  ASSERT_TRUE(PackOpen());
  EXPECT_EQ(PackEntryCount(), count);
  const PackSection whole{"entries", 0, count};
  for (int k = count - 1; k >= 0; --k) ExpectEntryIs(whole, k, k);
  std::unique_ptr<uint8_t[]> data;
  uint32_t size = 0;
  EXPECT_FALSE(PackReadEntry(count, data, size));
  EXPECT_FALSE(PackReadEntry(-1, data, size));
}

TEST_F(PackReaderTest, EntriesAreStoredScrambled) {
  std::vector<std::vector<uint8_t>> entries = TaggedEntries(kPackEntryCount);
  entries[0] = {'G', 'I', 'F', '8', '9', 'a'};
  ASSERT_TRUE(WritePack(PackPath().c_str(), entries));
  std::vector<uint8_t> file = ReadFileBytes(PackPath());
  const size_t entry0 = 4 + 4 * size_t(kPackEntryCount);
  ASSERT_GT(file.size(), entry0 + 6);
  EXPECT_EQ(file[0], uint8_t(kPackEntryCount));  // the count stays plain
  EXPECT_EQ(file[1], uint8_t(kPackEntryCount >> 8));
  EXPECT_EQ(file[4], uint8_t(6 ^ kScrambleKey));  // size of entry 0, scrambled
  EXPECT_EQ(file[5], kScrambleKey);
  EXPECT_EQ(file[entry0], uint8_t('G' ^ kScrambleKey));
  EXPECT_EQ(file[entry0 + 5], uint8_t('a' ^ kScrambleKey));
}

TEST(PackEntryOfImageTest, TwinImagesComeInPairsTheRestFollow) {
  struct Case {
    int image, orientation, entry;
  };
  const Case cases[] = {
      {0, 0, 0}, {0, 3, 1}, {3, 0, 6}, {3, 3, 7}, {9, 0, 18}, {9, 3, 19},
      {10, 0, 20}, {10, 3, 20}, {150, 3, 160}, {656, 0, 666}, {656, 3, 666},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PackEntryOfImage(c.image, c.orientation), c.entry)
        << "image " << c.image << " orientation " << c.orientation;
  }
}

// Each section lies at its fixed entries: images in both orientations, then 35 sounds, 2 tunes
// and the level table.
TEST_F(PackReaderTest, SectionsFindEachPartAtItsEntry) {
  WriteTagged();
  ASSERT_TRUE(PackOpen());
  for (int orientation : {0, 3}) {
    SCOPED_TRACE(orientation);
    for (int image = 0; image < kImageCount; ++image) {
      ExpectEntryIs(kPackPictures, PackEntryOfImage(image, orientation), PackEntryOfImage(image, orientation));
    }
  }
  for (int id = 0; id < 35; ++id) ExpectEntryIs(kPackSounds, id, 667 + id);
  ExpectEntryIs(kPackMusic, 0, 702);
  ExpectEntryIs(kPackMusic, 1, 703);
  ExpectEntryIs(kPackLevelTable, 0, 704);
}

// A section's reader asking past its own entries gets nothing, and the report names the section.
TEST_F(PackReaderTest, IndexOutsideTheSectionIsRefusedByName) {
  WriteTagged(kPackEntryCount + 3);
  ASSERT_TRUE(PackOpen());
  struct Case {
    const PackSection& section;
    int index;
    const char* named;
  };
  const Case cases[] = {{kPackPictures, kPackPictures.count, "pictures"}, {kPackSounds, 35, "sounds"},
                        {kPackMusic, -1, "music"}, {kPackLevelTable, 1, "level table"}};
  for (const Case& c : cases) {
    std::unique_ptr<uint8_t[]> data;
    uint32_t size = 0;
    EXPECT_FALSE(PackRead(c.section, c.index, data, size)) << c.named;
    EXPECT_NE(std::string(PackProblem()).find(std::string("in its ") + c.named), std::string::npos) << PackProblem();
  }
}

TEST_F(PackReaderTest, DescriptorTopByteIsIgnored) {
  // Built by hand: WritePack never sets the top byte.
  const size_t tableEnd = 4 + 4 * size_t(kPackEntryCount);
  std::vector<uint8_t> file(tableEnd + 16 + 3);
  PutLe32(file, 0, kPackEntryCount);
  PutLe32(file, 4, 0x05000010);  // entry 0: top byte 5, 16 bytes
  PutLe32(file, 8, 0xFF000003);  // entry 1: top byte FF, 3 bytes
  Unscramble(&file[4], 8);
  for (size_t i = 12; i < tableEnd; ++i) file[i] = kScrambleKey;  // the rest are empty
  for (size_t i = 0; i < 19; ++i) file[tableEnd + i] = uint8_t(i ^ kScrambleKey);
  WriteFileBytes(PackPath(), file);

  ASSERT_TRUE(PackOpen());
  std::unique_ptr<uint8_t[]> data;
  uint32_t size = 0;
  ASSERT_TRUE(PackReadEntry(0, data, size));
  ASSERT_EQ(size, 16u);
  for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(data[i], i);
  ASSERT_TRUE(PackReadEntry(1, data, size));
  ASSERT_EQ(size, 3u);
  EXPECT_EQ(data[0], 16);
  EXPECT_EQ(data[2], 18);
  ASSERT_TRUE(PackReadEntry(2, data, size));
  EXPECT_EQ(size, 0u);
}

TEST_F(PackReaderTest, OpeningAgainKeepsTheOpenPack) {
  WriteTagged();
  ASSERT_TRUE(PackOpen());
  ExpectEntryIs(kPackPictures, 0, 0);
  // The second open must not look at the file at all: replace it with something unreadable.
  std::filesystem::remove(PackPath());
  EXPECT_TRUE(PackOpen());
  ExpectEntryIs(kPackPictures, 1, 1);
}

TEST_F(PackReaderTest, ReadThatComesUpShortNamesItsSectionAndLosesNothing) {
  std::vector<std::vector<uint8_t>> entries = TaggedEntries(kPackEntryCount);
  entries[1].assign(50000, 0x3C);  // larger than any read-ahead buffer
  ASSERT_TRUE(WritePack(PackPath().c_str(), entries));
  std::vector<uint8_t> whole = ReadFileBytes(PackPath());
  ASSERT_TRUE(PackOpen());
  ExpectEntryIs(kPackPictures, 0, 0);
  EXPECT_STREQ(PackProblem(), "");

  // The file loses most of entry 1 after it was checked.
  ASSERT_EQ(truncate(PackPath().c_str(), 4 + 4 * kPackEntryCount + 1000), 0);
  std::unique_ptr<uint8_t[]> data;
  uint32_t size = 0;
  EXPECT_FALSE(PackRead(kPackPictures, 1, data, size));
  EXPECT_EQ(PackProblem(), PackPath() + " could not be read in its pictures (entry 2 of 667): it is damaged or not a data pack.");

  // Once the bytes are back, the same entry reads in full.
  WriteFileBytes(PackPath(), whole);
  ASSERT_TRUE(PackRead(kPackPictures, 1, data, size));
  ASSERT_EQ(size, 50000u);
  EXPECT_EQ(data[0], 0x3C);
  EXPECT_EQ(data[49999], 0x3C);
  ExpectEntryIs(kPackPictures, 2, 2);
}

struct DamageCase {
  const char* name;
  std::function<void(const std::string& path)> damage;  // turns a valid pack into a bad one
};

// Changes the pack file at `path` in place.
void EditFile(const std::string& path, const std::function<void(std::vector<uint8_t>&)>& edit) {
  std::vector<uint8_t> bytes = ReadFileBytes(path);
  edit(bytes);
  WriteFileBytes(path, bytes);
}

void SetCount(const std::string& path, uint32_t count) {
  EditFile(path, [count](std::vector<uint8_t>& bytes) { PutLe32(bytes, 0, count); });
}

void SetScrambledSize(const std::string& path, int entry, uint32_t descriptor) {
  EditFile(path, [=](std::vector<uint8_t>& bytes) {
    PutLe32(bytes, 4 + 4 * size_t(entry), descriptor);
    Unscramble(&bytes[4 + 4 * size_t(entry)], 4);
  });
}

void CutTo(const std::string& path, size_t length) {
  EditFile(path, [length](std::vector<uint8_t>& bytes) { bytes.resize(length); });
}

TEST_F(PackReaderTest, DamagedPacksAreRefused) {
  const size_t tableEnd = 4 + 4 * size_t(kPackEntryCount);
  const DamageCase cases[] = {
      {"missing file", [](const std::string& p) { std::filesystem::remove(p); }},
      {"empty file", [](const std::string& p) { CutTo(p, 0); }},
      {"count cut short", [](const std::string& p) { CutTo(p, 3); }},
      {"count zero", [](const std::string& p) { SetCount(p, 0); }},
      {"count one short", [](const std::string& p) { SetCount(p, kPackEntryCount - 1); }},
      {"count absurd", [](const std::string& p) { SetCount(p, 0xFFFFFFFF); }},
      {"count beyond the table", [](const std::string& p) { SetCount(p, 70000); }},
      {"more entries than any pack of ours",
       [](const std::string& p) {
         ASSERT_TRUE(WritePack(p.c_str(), std::vector<std::vector<uint8_t>>(65537)));
       }},
      {"count larger than the file", [](const std::string& p) { SetCount(p, 2000); }},
      {"table cut short", [=](const std::string& p) { CutTo(p, tableEnd - 2); }},
      {"table without entries", [=](const std::string& p) { CutTo(p, tableEnd); }},
      {"last entry one byte short",
       [](const std::string& p) { CutTo(p, std::filesystem::file_size(p) - 1); }},
      {"a size past the end", [](const std::string& p) { SetScrambledSize(p, 3, 0x00FFFFFF); }},
      {"sizes whose sum wraps to 32 bits",
       [](const std::string& p) {
         // 256 x 0xFFFFFF + 0x100 is exactly 2^32: a 32-bit total would look small again.
         for (int k = 0; k < 256; ++k) SetScrambledSize(p, k, 0x00FFFFFF);
         SetScrambledSize(p, 256, 0x100);
       }},
      {"a directory in its place",
       [](const std::string& p) {
         std::filesystem::remove(p);
         std::filesystem::create_directory(p);
       }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    PackClose();
    std::filesystem::remove_all(PackPath());
    WriteTagged();
    c.damage(PackPath());
    EXPECT_FALSE(PackOpen());
    std::unique_ptr<uint8_t[]> data;
    uint32_t size = 0;
    EXPECT_FALSE(PackReadEntry(0, data, size));
    EXPECT_FALSE(PackRead(kPackLevelTable, 0, data, size));
    EXPECT_EQ(PackEntryCount(), 0);
  }
  // The same directory with a good pack opens again after a refusal.
  PackClose();
  std::filesystem::remove_all(PackPath());
  WriteTagged();
  EXPECT_TRUE(PackOpen());
}

TEST_F(PackReaderTest, PackWithFewerThanAllEntriesIsRefused) {
  WriteTagged(kPackEntryCount - 1);
  EXPECT_FALSE(PackOpen());
}

TEST_F(PackReaderTest, WriterRefusesOversizedEntryAndLeavesNoFiles) {
  std::vector<std::vector<uint8_t>> entries = TaggedEntries(kPackEntryCount);
  entries[5].assign(size_t(kPackMaxEntrySize) + 1, 0);
  EXPECT_FALSE(WritePack(PackPath().c_str(), entries));
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));

  entries[5].assign(3, 0);
  std::string unwritable = dir_.path() + "no-such-dir/PACK0.DAT";
  EXPECT_FALSE(WritePack(unwritable.c_str(), entries));
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

TEST_F(PackReaderTest, WriterReplacesAnOldPackWhole) {
  WriteFileBytes(PackPath(), std::vector<uint8_t>(100000, 0x55));
  WriteTagged();
  int files = 0;
  for (const auto& item : std::filesystem::directory_iterator(dir_.path())) {
    EXPECT_EQ(item.path().filename(), "PACK0.DAT");
    ++files;
  }
  EXPECT_EQ(files, 1);
  ASSERT_TRUE(PackOpen());
  ExpectEntryIs(kPackPictures, 0, 0);
}

TEST(ProgramDirTest, AlwaysEndsWithASlash) {
  std::string saved = ProgramDir();
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(saved.back(), '/');
  SetProgramDir("/some/where");
  EXPECT_STREQ(ProgramDir(), "/some/where/");
  SetProgramDir("/some/where/");
  EXPECT_STREQ(ProgramDir(), "/some/where/");
  SetProgramDir("");
  EXPECT_STREQ(ProgramDir(), "./");
  SetProgramDir(saved.c_str());
  EXPECT_STREQ(ProgramDir(), saved.c_str());
}

}  // namespace
