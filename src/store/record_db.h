// Palm OS record database files: a 78-byte big-endian header, one 8-byte entry per record, then
// the records' bytes, each starting on a multiple of 4 and followed by 2 zero bytes. The writer
// collects records in memory and writes a whole file in one go; the reader indexes a file and
// hands out records by identifier. Files are always rewritten whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

constexpr uint32_t kPdbHeaderSize = 78;
constexpr uint32_t kPdbEntrySize = 8;
constexpr uint32_t kPdbNameSize = 32;
// 1 January 1970 in the format's seconds since 1 January 1904.
constexpr uint32_t kPdbEpoch1970 = 2082844800u;
constexpr uint16_t kPdbBackupFlag = 8;
// Our files are a few kilobytes; anything far larger is not one of them and is not read.
constexpr uint32_t kPdbMaxFileSize = 1u << 20;

// The header in host byte order; it is big-endian only in the file.
struct PdbHeader {
  char name[kPdbNameSize];  // NUL-terminated, the rest zero
  uint16_t attributes;
  uint16_t version;
  uint32_t creationDate;
  uint32_t modificationDate;
  uint32_t backupDate;
  uint32_t modificationNumber;
  uint32_t appInfoOffset;
  uint32_t sortInfoOffset;
  char type[4];  // four characters, no terminator, never byte-swapped
  char creator[4];
  uint32_t uniqueIdSeed;
  uint32_t nextRecordList;
  uint16_t recordCount;
};

// The header as the file holds it, and back.
void EncodePdbHeader(const PdbHeader& header, uint8_t out[kPdbHeaderSize]);
void DecodePdbHeader(const uint8_t in[kPdbHeaderSize], PdbHeader& header);

struct PendingRecord {
  uint16_t id = 0;
  std::unique_ptr<uint8_t[]> data;  // the writer's own copy
  uint32_t size = 0;
};

struct RecordDbWriter {
  PdbHeader header{};
  std::vector<PendingRecord> records;
};

struct RecordIndexEntry {
  uint16_t id;
  uint32_t offset;
  uint32_t length;  // up to the next record (or the end), so it includes the filler bytes
};

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

struct RecordDbReader {
  std::unique_ptr<FILE, FileCloser> file;
  PdbHeader header{};
  uint32_t recordCount = 0;
  std::unique_ptr<RecordIndexEntry[]> index;
};

// Starts a new database: the header's fixed values, then the name (up to 31 characters), the
// type and creator (4 bytes each); any records pending from an earlier database are dropped.
void BeginDatabase(RecordDbWriter& writer, const char* name, const char* type, const char* creator);
// Appends a copy of `size` bytes as a record; false (nothing added) when memory runs out or the
// database already holds 65535 records.
bool AddRecord(RecordDbWriter& writer, uint16_t id, const uint8_t* data, uint32_t size);
// The exact bytes of the file the pending records make; empty if they would not fit 32-bit offsets.
std::vector<uint8_t> DatabaseImage(const RecordDbWriter& writer);
// Replaces the file at `path` with the database, atomically. The pending records stay until the
// next BeginDatabase. False when the file could not be written; the old file is then untouched.
bool WriteDatabase(const RecordDbWriter& writer, const char* path);

// Opens and indexes a database file. False when it is missing, not a regular file, larger than
// kPdbMaxFileSize, shorter than its header or entry list, or when its record offsets fall before
// the end of the entry list, past the end of the file or out of order: such a file yields no
// records and nothing stays open.
bool OpenDatabase(RecordDbReader& reader, const char* path);
// The first record with this identifier, in a new buffer of its indexed length. False (no data)
// when there is none, memory runs out or the read comes up short.
bool ReadRecord(RecordDbReader& reader, uint16_t id, std::unique_ptr<uint8_t[]>& data,
                uint32_t& length);
// Closes the file; the index stays until the next OpenDatabase.
void CloseDatabase(RecordDbReader& reader);
