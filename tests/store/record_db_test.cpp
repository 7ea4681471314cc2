/*
 * Tests the record database writer and reader. BeginDatabase, AddRecord and WriteDatabase must
 * produce files byte-equal to expected::Database. OpenDatabase indexes the entries, and ReadRecord
 * returns a record running from its offset to the next record's offset, or to the end of the file,
 * so trailing filler is included. CloseDatabase ends a read. Files that are truncated, hold
 * impossible counts or offsets, are directories or exceed kPdbMaxFileSize are refused, or yield
 * only records inside the file.
 */
#include "store/record_db.h"

#include "expected_pdb.h"
#include "store_fixture.h"

namespace {

// Bytes first, first + 1 and so on, wrapping modulo 256.
Bytes Filled(size_t size, uint8_t first) {
  Bytes bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(first + i);
  return bytes;
}

// Reads a big-endian 32-bit value, as the header and the entry offsets are stored.
uint32_t Big32At(const Bytes& bytes, size_t offset) {
  return (uint32_t{bytes[offset]} << 24) | (uint32_t{bytes[offset + 1]} << 16) |
         (uint32_t{bytes[offset + 2]} << 8) | bytes[offset + 3];
}

class RecordDbTest : public StoreTest {
 protected:
  // Writes the records as database "test" of type "TEST", creator "Tstr", in file `name`.
  bool Write(const std::string& name, const std::vector<expected::Record>& records) {
    // BeginDatabase resets the reused writer_; the loop stops at the first record AddRecord
    // refuses.
    BeginDatabase(writer_, "test", "TEST", "Tstr");
    for (const expected::Record& record : records) {
      if (!AddRecord(writer_, record.id, record.data.data(), static_cast<uint32_t>(record.data.size()))) {
        return false;
      }
    }
    return WriteDatabase(writer_, PathOf(name).c_str());
  }

  // length starts at 99 so that a failed read can be checked to reset it to 0 and leave data null;
  // any failure returns an empty vector.
  Bytes Read(uint16_t id) {
    std::unique_ptr<uint8_t[]> data;
    uint32_t length = 99;
    if (!ReadRecord(reader_, id, data, length)) {
      EXPECT_EQ(data, nullptr);
      EXPECT_EQ(length, 0u);
      return {};
    }
    return Bytes(data.get(), data.get() + length);
  }

  RecordDbWriter writer_;
  RecordDbReader reader_;
};

TEST_F(RecordDbTest, ThreeRecordsLieOnMultiplesOfFourWithTwoFillerBytes) {
  const Bytes stamp = {2, 1, 1, 0}, block = Filled(160, 7), crc = {0xAA, 0xBB, 0xCC, 0xDD};
  ASSERT_TRUE(Write("three.pdb", {{1, stamp}, {2, block}, {3, crc}}));
  const Bytes file = ReadBytes("three.pdb");

  // The entries end at 78 + 3 × 8 = 102, so the stamp starts at 104. 104 + 4 + 2 = 110 rounds up
  // to 112 for the block. 112 + 160 + 2 = 274 rounds up to 276 for the checksum, and 276 + 4 + 2 =
  // 282 is the file size.
  ASSERT_EQ(file.size(), 282u);
  EXPECT_EQ(Big32At(file, 78), 104u);
  EXPECT_EQ(Big32At(file, 86), 112u);
  EXPECT_EQ(Big32At(file, 94), 276u);
  EXPECT_EQ(file[76], 0);  // record count, big-endian
  EXPECT_EQ(file[77], 3);
  // Bytes 32 to 43: attributes 8, version 1, then the two time words.
  const Bytes header34 = {0, 8, 0, 1, 0x7C, 0x25, 0xB0, 0x80, 0x7C, 0x25, 0xB0, 0x80};
  EXPECT_EQ(Bytes(file.begin() + 32, file.begin() + 44), header34);
  EXPECT_EQ(std::string(file.begin() + 60, file.begin() + 68), "TESTTstr");
  EXPECT_EQ(Bytes(file.begin() + 102, file.begin() + 104), Bytes(2, 0));  // alignment filler
  EXPECT_EQ(Bytes(file.begin() + 104, file.begin() + 108), stamp);
  EXPECT_EQ(Bytes(file.begin() + 112, file.begin() + 272), block);
  EXPECT_EQ(file, expected::Database("test", "TEST", "Tstr", {{1, stamp}, {2, block}, {3, crc}}));

  // Read back, each length runs to the next record and so includes the filler.
  ASSERT_TRUE(OpenDatabase(reader_, PathOf("three.pdb").c_str()));
  // The lengths are 112 − 104 = 8, 276 − 112 = 164 and 282 − 276 = 6.
  const Bytes first = Read(1), second = Read(2), third = Read(3);
  CloseDatabase(reader_);
  EXPECT_EQ(first.size(), 8u);
  EXPECT_EQ(second.size(), 164u);
  EXPECT_EQ(third.size(), 6u);
  EXPECT_EQ(Bytes(first.begin(), first.begin() + 4), stamp);
  EXPECT_EQ(Bytes(second.begin(), second.begin() + 160), block);
  EXPECT_EQ(Bytes(third.begin(), third.begin() + 4), crc);
  EXPECT_EQ(std::string(reader_.header.name), "test");
  EXPECT_EQ(reader_.header.recordCount, 3);
}

TEST_F(RecordDbTest, EveryRecordSizeGivesTheLayoutOfTheFormat) {
  // The sets include an empty database, a zero-length record, odd sizes that need alignment, and a
  // 1280-byte record.
  const std::vector<std::vector<size_t>> sizeSets = {
      {}, {0}, {1}, {1, 2, 3, 5}, {6, 0, 7, 4, 1280}, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}};
  for (const std::vector<size_t>& sizes : sizeSets) {
    std::vector<expected::Record> records;
    for (size_t i = 0; i < sizes.size(); ++i) {
      records.push_back({static_cast<uint16_t>(i + 1), Filled(sizes[i], static_cast<uint8_t>(i * 40 + 1))});
    }
    ASSERT_TRUE(Write("sizes.pdb", records));
    EXPECT_EQ(ReadBytes("sizes.pdb"), expected::Database("test", "TEST", "Tstr", records))
        << sizes.size() << " records";
  }
}

// Each entry is a 4-byte offset, an attribute byte of 0 and a 3-byte identifier, so 258 (0x102)
// appears as 0, 0, 1, 2.
TEST_F(RecordDbTest, UniqueIdentifierIsThreeBytesBigEndian) {
  ASSERT_TRUE(Write("ids.pdb", {{2, {9}}, {258, {9}}}));
  const Bytes file = ReadBytes("ids.pdb");
  EXPECT_EQ(Bytes(file.begin() + 82, file.begin() + 86), Bytes({0, 0, 0, 2}));
  EXPECT_EQ(Bytes(file.begin() + 90, file.begin() + 94), Bytes({0, 0, 1, 2}));

  ASSERT_TRUE(OpenDatabase(reader_, PathOf("ids.pdb").c_str()));
  // The record ends at the file's end: 1 data byte and 2 filler bytes. Identifier 3 is not in the
  // file, so the read fails.
  EXPECT_EQ(Read(258).size(), 3u);  // 1 byte and 2 filler, up to the end
  EXPECT_TRUE(Read(3).empty());
  CloseDatabase(reader_);
}

// With duplicate identifiers the reader returns the first matching entry's record.
TEST_F(RecordDbTest, TheFirstOfTwoEqualIdentifiersIsRead) {
  ASSERT_TRUE(Write("twice.pdb", {{5, {1, 1, 1, 1}}, {5, {2, 2, 2, 2}}}));
  ASSERT_TRUE(OpenDatabase(reader_, PathOf("twice.pdb").c_str()));
  const Bytes record = Read(5);
  CloseDatabase(reader_);
  ASSERT_GE(record.size(), 4u);
  EXPECT_EQ(Bytes(record.begin(), record.begin() + 4), Bytes({1, 1, 1, 1}));
}

// The name is cut to 31 characters with a terminator at byte 31. Short type and creator codes are
// padded with spaces to 4, so the empty creator becomes 4 spaces. With no records the file is the
// 78-byte header alone.
TEST_F(RecordDbTest, NameIsCutTo31CharactersAndShortCodesKeepBlanks) {
  BeginDatabase(writer_, "a-very-long-database-name-of-40-letters!", "AB", "");
  ASSERT_TRUE(WriteDatabase(writer_, PathOf("names.pdb").c_str()));
  const Bytes file = ReadBytes("names.pdb");
  ASSERT_EQ(file.size(), 78u);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 31), "a-very-long-database-name-of-40");
  EXPECT_EQ(file[31], 0);
  EXPECT_EQ(std::string(file.begin() + 60, file.begin() + 68), "AB      ");
}

// The second write reuses writer_; only record 7 may appear in the file.
TEST_F(RecordDbTest, BeginDatabaseDropsTheEarlierRecords) {
  ASSERT_TRUE(Write("first.pdb", {{1, {1, 2, 3}}, {2, {4}}}));
  ASSERT_TRUE(Write("second.pdb", {{7, {5}}}));
  EXPECT_EQ(ReadBytes("second.pdb"), expected::Database("test", "TEST", "Tstr", {{7, {5}}}));
}

// The header words are fixed, so equal records give equal files.
TEST_F(RecordDbTest, TwoWritesGiveIdenticalFiles) {
  const std::vector<expected::Record> records = {{1, {2, 1, 1, 0}}, {2, Filled(64, 3)}};
  ASSERT_TRUE(Write("a.pdb", records));
  const Bytes once = ReadBytes("a.pdb");
  ASSERT_TRUE(Write("a.pdb", records));
  EXPECT_EQ(ReadBytes("a.pdb"), once);
}

// After a failed open reader_.file is null, and a read on it returns nothing.
TEST_F(RecordDbTest, AMissingFileOpensNothing) {
  EXPECT_FALSE(OpenDatabase(reader_, PathOf("none.pdb").c_str()));
  EXPECT_EQ(reader_.file, nullptr);
  EXPECT_TRUE(Read(1).empty());
}

// The failed second open must leave recordCount at 0 rather than the index of the earlier file.
TEST_F(RecordDbTest, AnOpenForgetsTheEarlierIndex) {
  ASSERT_TRUE(Write("full.pdb", {{1, {1}}}));
  ASSERT_TRUE(OpenDatabase(reader_, PathOf("full.pdb").c_str()));
  CloseDatabase(reader_);
  EXPECT_FALSE(OpenDatabase(reader_, PathOf("none.pdb").c_str()));
  EXPECT_EQ(reader_.recordCount, 0u);
}

// Whatever part of a valid file is left, the reader stays inside the file: it refuses the file or
// hands out records that lie within what is there.
TEST_F(RecordDbTest, ATruncatedFileIsNeverReadPastItsEnd) {
  // The last record starts at 276, so shorter cuts are refused, and at 276 or more record 3's
  // length is whatever remains. Record 2 still ends at offset 276, so it keeps 164 bytes.
  ASSERT_TRUE(Write("whole.pdb", {{1, {2, 1, 1, 0}}, {2, Filled(160, 1)}, {3, {1, 2, 3, 4}}}));
  const Bytes whole = ReadBytes("whole.pdb");
  for (size_t size = 0; size < whole.size(); ++size) {
    WriteBytes("cut.pdb", Bytes(whole.begin(), whole.begin() + size));
    const bool opened = OpenDatabase(reader_, PathOf("cut.pdb").c_str());
    // The header or the entry list is missing, or the last record starts past the end.
    EXPECT_EQ(opened, size >= 276) << size;
    if (opened) {
      EXPECT_EQ(Read(3).size(), size - 276) << size;
      EXPECT_EQ(Read(2).size(), 164u);
    }
    CloseDatabase(reader_);
  }
}

// One way to damage the valid three-record file: the bytes in `bytes` overwrite the file starting
// at `offset`.
struct DamageCase {
  const char* what;
  size_t offset;   // where the damage goes in the 3-record file
  Bytes bytes;     // what is written there
};

// The count sits at 76 and the three entry offsets at 78, 86 and 94. 108 is below record 2's 112,
// 10 lies in the 78-byte header, and 90 lies in the entry list, which ends at 102.
const DamageCase kDamageCases[] = {
    {"record count past the end of the file", 76, {0xFF, 0xFF}},
    {"record count one too many", 76, {0, 4}},
    {"offset past the end", 94, {0, 0, 0x10, 0}},
    {"offset far past the end", 86, {0xFF, 0xFF, 0xFF, 0xF0}},
    {"offsets out of order", 94, {0, 0, 0, 108}},
    {"offset inside the header", 78, {0, 0, 0, 10}},
    {"offset inside the entry list", 78, {0, 0, 0, 90}},
};

TEST_F(RecordDbTest, AFileWithImpossibleOffsetsYieldsNoRecords) {
  ASSERT_TRUE(Write("whole.pdb", {{1, {2, 1, 1, 0}}, {2, Filled(160, 1)}, {3, {1, 2, 3, 4}}}));
  const Bytes whole = ReadBytes("whole.pdb");
  for (const DamageCase& c : kDamageCases) {
    Bytes damaged = whole;
    std::copy(c.bytes.begin(), c.bytes.end(), damaged.begin() + static_cast<long>(c.offset));
    WriteBytes("damaged.pdb", damaged);
    EXPECT_FALSE(OpenDatabase(reader_, PathOf("damaged.pdb").c_str())) << c.what;
    EXPECT_EQ(reader_.file, nullptr) << c.what;
    EXPECT_TRUE(Read(2).empty()) << c.what;
  }
}

// resize_file extends the file with zeros by one byte past kPdbMaxFileSize, so it is refused on
// its size alone.
TEST_F(RecordDbTest, ADirectoryOrAHugeFileIsNotADatabase) {
  std::filesystem::create_directory(PathOf("dir.pdb"));
  EXPECT_FALSE(OpenDatabase(reader_, PathOf("dir.pdb").c_str()));

  ASSERT_TRUE(Write("huge.pdb", {{1, Filled(16, 0)}}));
  std::filesystem::resize_file(PathOf("huge.pdb"), kPdbMaxFileSize + 1);
  EXPECT_FALSE(OpenDatabase(reader_, PathOf("huge.pdb").c_str()));
}

// Two entries end at 94, so record 1 starts at 96. Its 2 filler bytes end at 98, which rounds up
// to 100, giving a length of 4; record 2 runs from 100 to the end at 102.
TEST_F(RecordDbTest, EmptyRecordsAndEqualOffsetsAreFine) {
  ASSERT_TRUE(Write("empty.pdb", {{1, {}}, {2, {}}}));
  ASSERT_TRUE(OpenDatabase(reader_, PathOf("empty.pdb").c_str()));
  EXPECT_EQ(Read(1).size(), 4u);  // 2 filler, 2 alignment
  EXPECT_EQ(Read(2).size(), 2u);
  CloseDatabase(reader_);
}

}  // namespace
