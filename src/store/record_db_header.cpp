/*
 * Converts the 78-byte database header between the file's big-endian layout and PdbHeader's host
 * order, field by field at fixed offsets. The name fills bytes 0 to 31, the two 16-bit fields 32
 * to 35, six 32-bit fields 36 to 59, the codes 60 to 67, two more 32-bit fields 68 to 75 and the
 * record count 76 to 77.
 */
#include "store/record_db.h"

#include <cstring>

#include "store/byte_order.h"

void EncodePdbHeader(const PdbHeader& header, uint8_t out[kPdbHeaderSize]) {
  std::memcpy(out + 0, header.name, kPdbNameSize);
  PutBig16(out + 32, header.attributes);
  PutBig16(out + 34, header.version);
  PutBig32(out + 36, header.creationDate);
  PutBig32(out + 40, header.modificationDate);
  PutBig32(out + 44, header.backupDate);
  PutBig32(out + 48, header.modificationNumber);
  PutBig32(out + 52, header.appInfoOffset);
  PutBig32(out + 56, header.sortInfoOffset);
  std::memcpy(out + 60, header.type, 4);
  std::memcpy(out + 64, header.creator, 4);
  PutBig32(out + 68, header.uniqueIdSeed);
  PutBig32(out + 72, header.nextRecordList);
  PutBig16(out + 76, header.recordCount);
}

void DecodePdbHeader(const uint8_t in[kPdbHeaderSize], PdbHeader& header) {
  // The 32 name bytes are taken as they stand; no terminator is checked here.
  std::memcpy(header.name, in + 0, kPdbNameSize);
  header.attributes = GetBig16(in + 32);
  header.version = GetBig16(in + 34);
  header.creationDate = GetBig32(in + 36);
  header.modificationDate = GetBig32(in + 40);
  header.backupDate = GetBig32(in + 44);
  header.modificationNumber = GetBig32(in + 48);
  header.appInfoOffset = GetBig32(in + 52);
  header.sortInfoOffset = GetBig32(in + 56);
  std::memcpy(header.type, in + 60, 4);
  std::memcpy(header.creator, in + 64, 4);
  header.uniqueIdSeed = GetBig32(in + 68);
  header.nextRecordList = GetBig32(in + 72);
  header.recordCount = GetBig16(in + 76);
}
