/*
 * Opens a record database, checks its size and entry list, and builds an index of each record's
 * identifier, offset and length, so that a record can later be read by identifier with one seek.
 * OpenDatabase leaves the file open for ReadRecord, and CloseDatabase drops the file but not the
 * index. Every failure goes through Fail, which leaves the reader with no file, no index and a
 * count of 0.
 */
#include <sys/stat.h>

#include <new>

#include "store/byte_order.h"
#include "data/regular_file.h"
#include "store/record_db.h"

namespace {

// Fills the index from the entry list and checks it against the file: every offset lies between
// the end of the entry list and the end of the file, in ascending order, so every record's
// length is the plain distance to the next one.
bool BuildIndex(RecordDbReader& reader, const uint8_t* entries, uint32_t fileSize) {
  const uint32_t count = reader.recordCount;
  const uint32_t entriesEnd = kPdbHeaderSize + kPdbEntrySize * count;
  uint32_t previous = entriesEnd;
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* entry = entries + kPdbEntrySize * i;
    const uint32_t offset = GetBig32(entry);
    // An offset equal to the previous one passes, so a record may be empty. The first offset is
    // only required to lie at or after the end of the entry list, so bytes between the list and
    // the first record belong to no record.
    if (offset < previous || offset > fileSize) return false;
    reader.index[i].id = GetBig16(entry + 6);
    reader.index[i].offset = offset;
    previous = offset;
  }
  for (uint32_t i = 0; i < count; ++i) {
    // The last record runs to the end of the file. Example: 2 entries end the list at 94, and
    // offsets 96 and 120 in a 150-byte file give lengths 24 and 30.
    const uint32_t end = i + 1 < count ? reader.index[i + 1].offset : fileSize;
    reader.index[i].length = end - reader.index[i].offset;
  }
  return true;
}

bool ReadAt(FILE* file, uint32_t offset, uint8_t* out, uint32_t length) {
  if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return false;
  return std::fread(out, 1, length, file) == length;
}

bool Fail(RecordDbReader& reader) {
  reader.file.reset();
  reader.recordCount = 0;
  reader.index.reset();
  return false;
}

}  // namespace

bool OpenDatabase(RecordDbReader& reader, const char* path) {
  Fail(reader);  // forget any earlier database first
  reader.file.reset(OpenRegularFile(path));
  if (reader.file == nullptr) return false;

  struct stat info;
  if (fstat(fileno(reader.file.get()), &info) != 0 || !S_ISREG(info.st_mode)) {
    return Fail(reader);
  }
  if (info.st_size < off_t{kPdbHeaderSize} || info.st_size > off_t{kPdbMaxFileSize}) {
    return Fail(reader);
  }
  const uint32_t fileSize = static_cast<uint32_t>(info.st_size);

  uint8_t headerBytes[kPdbHeaderSize];
  if (!ReadAt(reader.file.get(), 0, headerBytes, kPdbHeaderSize)) return Fail(reader);
  DecodePdbHeader(headerBytes, reader.header);

  const uint32_t count = reader.header.recordCount;
  const uint32_t entriesSize = kPdbEntrySize * count;
  // This cannot overflow: at most 65535 entries of 8 bytes is 524280, and the size check above
  // keeps fileSize at least 78.
  if (entriesSize > fileSize - kPdbHeaderSize) return Fail(reader);
  if (count == 0) return true;

  std::unique_ptr<uint8_t[]> entries(new (std::nothrow) uint8_t[entriesSize]);
  reader.index.reset(new (std::nothrow) RecordIndexEntry[count]);
  if (entries == nullptr || reader.index == nullptr) return Fail(reader);
  if (!ReadAt(reader.file.get(), kPdbHeaderSize, entries.get(), entriesSize)) return Fail(reader);
  // The count is set before BuildIndex, which takes it from the reader.
  reader.recordCount = count;
  if (!BuildIndex(reader, entries.get(), fileSize)) return Fail(reader);
  return true;
}

bool ReadRecord(RecordDbReader& reader, uint16_t id, std::unique_ptr<uint8_t[]>& data,
                uint32_t& length) {
  data.reset();
  length = 0;
  if (reader.file == nullptr) return false;
  for (uint32_t i = 0; i < reader.recordCount; ++i) {
    const RecordIndexEntry& entry = reader.index[i];
    if (entry.id != id) continue;
    // A zero-length record still gets a one-byte buffer, and length 0 is reported.
    const uint32_t bufferSize = entry.length > 0 ? entry.length : 1;
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[bufferSize]);
    if (buffer == nullptr) return false;
    if (!ReadAt(reader.file.get(), entry.offset, buffer.get(), entry.length)) return false;
    data = std::move(buffer);
    length = entry.length;
    return true;
  }
  return false;
}

void CloseDatabase(RecordDbReader& reader) { reader.file.reset(); }
