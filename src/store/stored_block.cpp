#include "store/stored_block.h"

#include <cstring>
#include <memory>
#include <vector>

#include "data/file_places.h"
#include "data/regular_file.h"
#include "data/scramble.h"
#include "store/byte_order.h"
#include "store/crc32.h"
#include "store/record_db.h"
#include "store/store_guard.h"

namespace {

// One writer and one reader serve every database, one at a time.
RecordDbWriter storeWriter;
RecordDbReader storeReader;

bool SameCode(const char field[4], const char* code) { return std::strncmp(field, code, 4) == 0; }

bool ReadStoredBlock(const StoredFile& file, const char* path, uint8_t* block, uint32_t size);

}  // namespace

std::string StoredFilePath(const char* fileName) { return std::string(DataDir()) + fileName; }

bool SaveStoredBlock(const StoredFile& file, const uint8_t* block, uint32_t size) {
  const std::string path = StoredFilePath(file.fileName);
  // A damaged file is kept aside at the first save even when its store has nothing new to write.
  SetAsideDamagedStores();
  const uint32_t crc = Crc32(block, size);
  if (StoreUnchangedSinceFailedLoad(path.c_str(), crc)) return true;
  uint8_t checksum[4];
  PutLittle32(checksum, crc);

  BeginDatabase(storeWriter, file.databaseName, file.type, file.creator);
  bool added = AddRecord(storeWriter, kStampRecord, kFormatStamp, sizeof(kFormatStamp));
  // The writer keeps its own copy, which is scrambled there; the live block stays plain.
  added = added && AddRecord(storeWriter, kBlockRecord, block, size);
  if (added) Unscramble(storeWriter.records.back().data.get(), size);
  added = added && AddRecord(storeWriter, kChecksumRecord, checksum, sizeof(checksum));
  const std::vector<uint8_t> image = added ? DatabaseImage(storeWriter) : std::vector<uint8_t>();
  return !image.empty() && WriteStoredFile(path.c_str(), image.data(), image.size());
}

bool LoadStoredBlock(const StoredFile& file, uint8_t* block, uint32_t size) {
  const std::string path = StoredFilePath(file.fileName);
  const bool loaded = ReadStoredBlock(file, path.c_str(), block, size);
  NoteStoreLoad(path.c_str(), PathExists(path.c_str()), loaded, Crc32(block, size));
  return loaded;
}

namespace {

bool ReadStoredBlock(const StoredFile& file, const char* path, uint8_t* block, uint32_t size) {
  if (!OpenDatabase(storeReader, path)) return false;
  // Another database under this name is not ours, whatever its checksum says.
  if (!SameCode(storeReader.header.type, file.type) ||
      !SameCode(storeReader.header.creator, file.creator)) {
    CloseDatabase(storeReader);
    return false;
  }
  std::unique_ptr<uint8_t[]> stored, checksum;
  uint32_t storedLength = 0, checksumLength = 0;
  const bool haveBlock = ReadRecord(storeReader, kBlockRecord, stored, storedLength);
  const bool haveChecksum = ReadRecord(storeReader, kChecksumRecord, checksum, checksumLength);
  CloseDatabase(storeReader);

  // The lengths include the filler after each record, so only the leading bytes count.
  if (!haveBlock || !haveChecksum || storedLength < size || checksumLength < 4) return false;
  Unscramble(stored.get(), size);
  if (Crc32(stored.get(), size) != GetLittle32(checksum.get())) return false;
  if (size > 0) std::memcpy(block, stored.get(), size);
  return true;
}

}  // namespace
