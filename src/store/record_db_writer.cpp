#include <cerrno>
#include <cstring>
#include <new>

#include "store/byte_order.h"
#include "store/file_replace.h"
#include "store/record_db.h"

namespace {

constexpr size_t kRecordListStep = 10;
constexpr uint32_t kRecordFiller = 2;  // zero bytes after every record's data

uint64_t AlignTo4(uint64_t position) { return (position + 3) & ~uint64_t{3}; }

// The fixed header values, with the placeholder name "db" and blank codes.
void PrepareHeader(PdbHeader& header) {
  header = PdbHeader{};
  std::memcpy(header.name, "db", 2);
  header.attributes = kPdbBackupFlag;
  header.version = 1;
  header.creationDate = kPdbEpoch1970;
  header.modificationDate = kPdbEpoch1970;
  std::memset(header.type, ' ', 4);
  std::memset(header.creator, ' ', 4);
}

// Up to four characters; a shorter code keeps the blanks after it.
void CopyCode(char* field, const char* code) {
  for (int i = 0; i < 4 && code[i] != 0; ++i) field[i] = code[i];
}

}  // namespace

void BeginDatabase(RecordDbWriter& writer, const char* name, const char* type,
                   const char* creator) {
  PrepareHeader(writer.header);
  std::memset(writer.header.name, 0, kPdbNameSize);
  std::strncpy(writer.header.name, name, kPdbNameSize - 1);
  CopyCode(writer.header.type, type);
  CopyCode(writer.header.creator, creator);
  writer.records.clear();
  writer.records.shrink_to_fit();
  writer.records.reserve(kRecordListStep);
}

bool AddRecord(RecordDbWriter& writer, uint16_t id, const uint8_t* data, uint32_t size) {
  if (writer.records.size() >= 0xFFFF) return false;
  PendingRecord record;
  record.id = id;
  record.size = size;
  record.data.reset(new (std::nothrow) uint8_t[size > 0 ? size : 1]);
  if (record.data == nullptr) return false;
  if (size > 0) std::memcpy(record.data.get(), data, size);
  if (writer.records.size() == writer.records.capacity()) {
    writer.records.reserve(writer.records.size() + kRecordListStep);
  }
  writer.records.push_back(std::move(record));
  writer.header.recordCount = static_cast<uint16_t>(writer.records.size());
  return true;
}

std::vector<uint8_t> DatabaseImage(const RecordDbWriter& writer) {
  const size_t count = writer.records.size();
  const uint64_t entriesEnd = kPdbHeaderSize + kPdbEntrySize * uint64_t{count};

  // Each record starts at the next multiple of 4 after the previous one and its 2 filler bytes.
  std::vector<uint32_t> offsets(count);
  uint64_t position = entriesEnd;
  for (size_t i = 0; i < count; ++i) {
    position = AlignTo4(position);
    if (position > UINT32_MAX) return {};
    offsets[i] = static_cast<uint32_t>(position);
    position += uint64_t{writer.records[i].size} + kRecordFiller;
  }
  if (position > UINT32_MAX) return {};

  std::vector<uint8_t> image(position, 0);  // every filler byte is already zero
  EncodePdbHeader(writer.header, image.data());
  for (size_t i = 0; i < count; ++i) {
    uint8_t* entry = image.data() + kPdbHeaderSize + kPdbEntrySize * i;
    PutBig32(entry, offsets[i]);
    entry[4] = 0;  // record attributes
    entry[5] = 0;  // the unique identifier is 24 bits; ours fit the low 16
    PutBig16(entry + 6, writer.records[i].id);
    if (writer.records[i].size > 0) {
      std::memcpy(image.data() + offsets[i], writer.records[i].data.get(), writer.records[i].size);
    }
  }
  return image;
}

bool WriteDatabase(const RecordDbWriter& writer, const char* path) {
  const std::vector<uint8_t> image = DatabaseImage(writer);
  if (image.empty()) {
    errno = EFBIG;
    return false;
  }
  return ReplaceFileContents(path, image.data(), image.size());
}
