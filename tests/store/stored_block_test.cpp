/*
 * Checks the on-disk form of stored blocks and how they are saved and loaded. Each block is
 * written as a database file with a name, type and creator. One record holds the block XORed with
 * kScrambleKey, and another holds the little-endian CRC32 of the unscrambled bytes. The tests
 * compare whole files against expected::StoredBlockFile. A load must refuse any damage,
 * truncation, foreign type or creator, or missing record, and a refused load must leave its
 * destination untouched. A save goes through a temporary file, so a save stopped at any point
 * keeps the old file.
 */
#include "store/stored_block.h"

#include <sys/stat.h>
#include <unistd.h>

#include "expected_pdb.h"
#include "store/record_db.h"
#include "store_fixture.h"

namespace {

// The last three fields match the name, type and creator that expected::StoredBlockFile takes, so
// the two can be compared directly.
constexpr StoredFile kTestFile = {"test.pdb", "gzktest", "TEST", "GzKt"};

// Least significant byte first: 0x1234 becomes 34 12 00 00.
void PutLittle(Bytes& out, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) out[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Each byte is i*37+11 mod 256 (11, 48, 85, ...), so a shifted, dropped or repeated byte changes
// the content.
Bytes Pattern(size_t size) {
  Bytes bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
  return bytes;
}

class StoredBlockTest : public StoreTest {
 protected:
  // The stored file of `block`, as it should be: saved, then read back as raw bytes.
  Bytes SaveAndRead(const StoredFile& file, const Bytes& block) {
    EXPECT_TRUE(SaveStoredBlock(file, block.data(), static_cast<uint32_t>(block.size())));
    return ReadBytes(file.fileName);
  }

  // Loads into a block of 0x5A bytes and tells whether it loaded; a failed load must leave it.
  bool LoadsAs(const Bytes& file, size_t size, Bytes* loaded = nullptr) {
    WriteBytes(kTestFile.fileName, file);
    Bytes block(size, 0x5A);
    const bool ok = LoadStoredBlock(kTestFile, block.data(), static_cast<uint32_t>(size));
    if (!ok) {
      EXPECT_EQ(block, Bytes(size, 0x5A)) << "a failed load changed the block";
    }
    if (loaded != nullptr) *loaded = block;
    return ok;
  }
};

TEST_F(StoredBlockTest, HighScoresFileHoldsTheTableScrambledWithItsChecksum) {
  // Eight entries of 20 bytes, each with its name at the start and its score at +12. The scores
  // run 110-10k for k = 1..8, which gives 100 down to 30, matching ResetHighScores.
  Bytes block(160, 0);
  for (int k = 1; k <= 8; ++k) {
    const size_t entry = 20 * (k - 1);
    const std::string name = "Player" + std::to_string(k);
    std::copy(name.begin(), name.end(), block.begin() + static_cast<long>(entry));
    PutLittle(block, entry + 12, static_cast<uint32_t>(110 - 10 * k));
  }
  ResetHighScores();
  EXPECT_EQ(BytesOf(HighScores), block);
  ASSERT_TRUE(SaveHighScores());
  EXPECT_EQ(ReadBytes("highscores.pdb"),
            expected::StoredBlockFile("gzkhighs", "HIGH", "GzKh", block, Crc32(block.data(), 160)));
}

TEST_F(StoredBlockTest, SettingsFileHoldsSixteenLittleEndianNumbers) {
  ResetSettings();
  GameSettings.showHints = 1;
  GameSettings.actionKeys[6] = 0x1234;
  GameSettings.reserved[1] = -2;
  // Sixteen 32-bit words: the three defaults 2, 5 and 5 at offsets 0 to 8, showHints at 12, and
  // reserved[1] at 28, where -2 shows as 0xFFFFFFFE. The words from 16 to 24 stay zero, and the
  // action keys start at 32, so key 6 sits at 56.
  Bytes block(64, 0);
  PutLittle(block, 0, 2);
  PutLittle(block, 4, 5);
  PutLittle(block, 8, 5);
  PutLittle(block, 12, 1);
  PutLittle(block, 28, 0xFFFFFFFEu);
  PutLittle(block, 32 + 4 * 6, 0x1234);
  EXPECT_EQ(BytesOf(GameSettings), block);
  ASSERT_TRUE(SaveSettings());
  EXPECT_EQ(ReadBytes("settings.pdb"),
            expected::StoredBlockFile("gzksets", "SETS", "GzKd", block, Crc32(block.data(), 64)));
}

TEST_F(StoredBlockTest, SaveSlotsFileHoldsEightSlotsOf160Bytes) {
  game_.gameId = 0x0A0B0C0D;
  game_.hero = 1;
  game_.level = 42;
  std::strcpy(game_.playerName, "ROSA");
  game_.score = 1250;
  game_.lives = 3;
  World.selectedItem = 2;
  World.exitOpenedAt = 77;  // after the block: not stored
  SetMark(game_.unlocked, 0);
  SetMark(game_.allDiamonds, 9);
  SetMark(game_.completed, 127);
  SetMark(game_.hintShown, 64);
  ASSERT_TRUE(StoreGame(5));

  // There are 8 slots of 160 bytes, so slot 5 starts at 800. Its game block begins at +4 and ends
  // with selectedItem at +92. Four 16-byte mark arrays follow at +96, +112, +128 and +144. Mark n
  // is bit n%8 of byte n/8: cave 9 gives byte 1 bit 1 (0x02), cave 127 gives byte 15 bit 7 (0x80),
  // and cave 64 gives byte 8 bit 0.
  Bytes block(1280, 0);
  const size_t slot = 160 * 5;
  block[slot] = 1;
  PutLittle(block, slot + 4, 0x0A0B0C0D);
  PutLittle(block, slot + 8, 1);
  PutLittle(block, slot + 12, 42);
  std::memcpy(&block[slot + 16], "ROSA", 4);
  PutLittle(block, slot + 32, 1250);
  PutLittle(block, slot + 36, 3);
  PutLittle(block, slot + 4 + 88, 2);  // selectedItem, the block's last word
  block[slot + 96] = 0x01;             // cave 0
  block[slot + 112 + 1] = 0x02;        // cave 9
  block[slot + 128 + 15] = 0x80;       // cave 127
  block[slot + 144 + 8] = 0x01;        // cave 64
  EXPECT_EQ(BytesOf(SaveSlots), block);
  EXPECT_EQ(ReadBytes("saveslots.pdb"),
            expected::StoredBlockFile("gzksaves", "SAVE", "GzKs", block, Crc32(block.data(), 1280)));
}

TEST_F(StoredBlockTest, ABlockComesBackByteForByte) {
  // Size zero is included: an empty block must still save and load.
  for (size_t size : {size_t{0}, size_t{1}, size_t{64}, size_t{160}, size_t{1280}}) {
    const Bytes block = Pattern(size);
    Bytes loaded;
    EXPECT_TRUE(LoadsAs(SaveAndRead(kTestFile, block), size, &loaded)) << size;
    EXPECT_EQ(loaded, block) << size;
  }
}

TEST_F(StoredBlockTest, SavingLeavesTheLiveBlockAsItWas) {
  Bytes block = Pattern(160);
  const Bytes before = block;
  ASSERT_TRUE(SaveStoredBlock(kTestFile, block.data(), 160));
  EXPECT_EQ(block, before);
}

TEST_F(StoredBlockTest, AnyFlippedBitOfTheBlockOrChecksumIsRefused) {
  const Bytes file = SaveAndRead(kTestFile, Pattern(64));
  // For a 64-byte block, the block starts at byte 112 and the checksum at 180, and two filler
  // bytes end the file at 186.
  const size_t blockStart = 112, checksumStart = 180;
  ASSERT_EQ(file.size(), checksumStart + 6);
  std::vector<size_t> offsets;
  for (size_t i = 0; i < 64; ++i) offsets.push_back(blockStart + i);
  for (size_t i = 0; i < 4; ++i) offsets.push_back(checksumStart + i);
  for (size_t offset : offsets) {
    for (int bit = 0; bit < 8; ++bit) {
      Bytes damaged = file;
      damaged[offset] ^= static_cast<uint8_t>(1 << bit);
      EXPECT_FALSE(LoadsAs(damaged, 64)) << "byte " << offset << " bit " << bit;
    }
  }
}

TEST_F(StoredBlockTest, ATruncatedFileIsRefusedAtEveryLength) {
  const Bytes file = SaveAndRead(kTestFile, Pattern(160));
  // Only the last two lengths load, that is, with only filler bytes cut off.
  for (size_t size = 0; size < file.size(); ++size) {
    // Only the filler after the checksum may go; the checksum itself must be whole.
    const bool whole = size >= file.size() - 2;
    EXPECT_EQ(LoadsAs(Bytes(file.begin(), file.begin() + static_cast<long>(size)), 160), whole)
        << size;
  }
}

TEST_F(StoredBlockTest, AnotherDatabaseTypeOrCreatorIsRefused) {
  const Bytes block = Pattern(64);
  const uint32_t crc = Crc32(block.data(), 64);
  EXPECT_TRUE(LoadsAs(expected::StoredBlockFile("gzktest", "TEST", "GzKt", block, crc), 64));
  EXPECT_FALSE(LoadsAs(expected::StoredBlockFile("gzktest", "SETS", "GzKt", block, crc), 64));
  EXPECT_FALSE(LoadsAs(expected::StoredBlockFile("gzktest", "TEST", "GzKd", block, crc), 64));
}

TEST_F(StoredBlockTest, MissingOrShortRecordsAreRefused) {
  const Bytes block = Pattern(64);
  Bytes scrambled = block;
  for (uint8_t& byte : scrambled) byte ^= kScrambleKey;
  const uint32_t crc = Crc32(block.data(), 64);
  const Bytes checksum = {static_cast<uint8_t>(crc), static_cast<uint8_t>(crc >> 8),
                          static_cast<uint8_t>(crc >> 16), static_cast<uint8_t>(crc >> 24)};
  const Bytes shortBlock(scrambled.begin(), scrambled.end() - 3);  // 61 bytes and 2 filler
  const Bytes shortChecksum = {checksum[0]};                      // 1 byte and 2 filler
  auto file = [](std::vector<expected::Record> records) {
    return expected::Database("gzktest", "TEST", "GzKt", records);
  };
  // Record 1 is the stamp, 2 the scrambled block and 3 the checksum; dropping record 2 or 3 must
  // fail the load.
  EXPECT_TRUE(LoadsAs(file({{2, scrambled}, {3, checksum}}), 64));  // the stamp is never checked
  EXPECT_FALSE(LoadsAs(file({{1, {2, 1, 1, 0}}, {3, checksum}}), 64));
  EXPECT_FALSE(LoadsAs(file({{1, {2, 1, 1, 0}}, {2, scrambled}}), 64));
  EXPECT_FALSE(LoadsAs(file({{2, shortBlock}, {3, checksum}}), 64));
  EXPECT_FALSE(LoadsAs(file({{2, scrambled}, {3, shortChecksum}}), 64));
  EXPECT_FALSE(LoadsAs(file({}), 64));
  EXPECT_FALSE(LoadsAs({}, 64));
}

// A write stopped at any step leaves the old file whole and no temporary file behind.
TEST_F(StoredBlockTest, AnInterruptedWriteLeavesTheOldFile) {
  const Bytes oldFile = SaveAndRead(kTestFile, Pattern(160));
  Bytes newBlock = Pattern(160);
  newBlock[0] ^= 0xFF;
  // Each step in turn is made to fail. The save must report the failure, keep the old file byte
  // for byte, and remove its temporary file. With the fault cleared, the same save then succeeds.
  for (int step = 0; step < ReplaceStepCount; ++step) {
    ReplaceFaultStep = step;
    EXPECT_FALSE(SaveStoredBlock(kTestFile, newBlock.data(), 160)) << "step " << step;
    ReplaceFaultStep = -1;
    EXPECT_EQ(ReadBytes(kTestFile.fileName), oldFile) << "step " << step;
    EXPECT_FALSE(Exists(std::string(kTestFile.fileName) + ".tmp")) << "step " << step;
  }
  ASSERT_TRUE(SaveStoredBlock(kTestFile, newBlock.data(), 160));
  Bytes loaded;
  EXPECT_TRUE(LoadsAs(ReadBytes(kTestFile.fileName), 160, &loaded));
  EXPECT_EQ(loaded, newBlock);
}

TEST_F(StoredBlockTest, ABlockedTemporaryPathLeavesTheOldFile) {
  const Bytes oldFile = SaveAndRead(kTestFile, Pattern(64));
  // A directory at the temporary path stops the temporary file from being written.
  std::filesystem::create_directory(PathOf("test.pdb.tmp"));
  const Bytes other(64, 1);
  EXPECT_FALSE(SaveStoredBlock(kTestFile, other.data(), 64));
  EXPECT_EQ(ReadBytes("test.pdb"), oldFile);
}

TEST_F(StoredBlockTest, AStaleTemporaryFileFromACrashIsReplaced) {
  // The stale file is larger than the new one, so a save that appended to it instead of replacing
  // it would not load.
  WriteBytes("test.pdb.tmp", Bytes(5000, 0xEE));
  const Bytes block = Pattern(64);
  Bytes loaded;
  EXPECT_TRUE(LoadsAs(SaveAndRead(kTestFile, block), 64, &loaded));
  EXPECT_EQ(loaded, block);
  EXPECT_FALSE(Exists("test.pdb.tmp"));
}

TEST_F(StoredBlockTest, AReadOnlyDirectoryLeavesTheOldFile) {
  // Root is not bound by the 0500 mode, so the save would succeed and the test would mean nothing.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  const Bytes oldFile = SaveAndRead(kTestFile, Pattern(64));
  ASSERT_EQ(chmod(dir_.c_str(), 0500), 0);
  const Bytes other(64, 1);
  EXPECT_FALSE(SaveStoredBlock(kTestFile, other.data(), 64));
  // Write access is restored before reading, and TearDown restores it too if an assertion stops
  // the test earlier.
  chmod(dir_.c_str(), 0700);
  EXPECT_EQ(ReadBytes("test.pdb"), oldFile);
}

TEST_F(StoredBlockTest, SaveAllStoresWritesTheThreeFiles) {
  SaveAllStores();
  EXPECT_TRUE(Exists("saveslots.pdb"));
  EXPECT_TRUE(Exists("highscores.pdb"));
  EXPECT_TRUE(Exists("settings.pdb"));
}

}  // namespace
