// Database images built straight from the file layout, to compare the writer's files against:
// the 78-byte big-endian header, one 8-byte entry per record, each record on the next multiple
// of 4 and followed by 2 zero bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/scramble.h"

namespace expected {

using Bytes = std::vector<uint8_t>;

struct Record {
  uint16_t id;
  Bytes data;
};

inline void Put16(Bytes& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}

inline void Put32(Bytes& out, uint32_t value) {
  Put16(out, value >> 16);
  Put16(out, value & 0xFFFF);
}

inline Bytes Database(const std::string& name, const char* type, const char* creator,
                      const std::vector<Record>& records) {
  Bytes out(32, 0);
  std::memcpy(out.data(), name.data(), name.size());
  Put16(out, 8);           // attributes: backup
  Put16(out, 1);           // version
  Put32(out, 0x7C25B080);  // created 1 January 1970
  Put32(out, 0x7C25B080);  // modified
  Put32(out, 0);           // backed up
  Put32(out, 0);           // modification number
  Put32(out, 0);           // app info
  Put32(out, 0);           // sort info
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), creator, creator + 4);
  Put32(out, 0);  // unique id seed
  Put32(out, 0);  // next record list
  Put16(out, static_cast<uint32_t>(records.size()));

  std::vector<uint32_t> offsets;
  uint32_t position = 78 + 8 * static_cast<uint32_t>(records.size());
  for (const Record& record : records) {
    while (position % 4 != 0) ++position;
    offsets.push_back(position);
    position += static_cast<uint32_t>(record.data.size()) + 2;
  }
  for (size_t i = 0; i < records.size(); ++i) {
    Put32(out, offsets[i]);
    out.push_back(0);
    out.push_back(0);
    Put16(out, records[i].id);
  }
  for (size_t i = 0; i < records.size(); ++i) {
    while (out.size() < offsets[i]) out.push_back(0);
    out.insert(out.end(), records[i].data.begin(), records[i].data.end());
    out.push_back(0);
    out.push_back(0);
  }
  return out;
}

// A stored block's database: the stamp, the block XORed with the pack key, its CRC little-endian.
inline Bytes StoredBlockFile(const std::string& name, const char* type, const char* creator,
                             const Bytes& block, uint32_t crc) {
  Bytes scrambled = block;
  for (uint8_t& byte : scrambled) byte ^= kScrambleKey;
  const Bytes checksum = {static_cast<uint8_t>(crc), static_cast<uint8_t>(crc >> 8),
                          static_cast<uint8_t>(crc >> 16), static_cast<uint8_t>(crc >> 24)};
  return Database(name, type, creator, {{1, {0x02, 0x01, 0x01, 0x00}}, {2, scrambled}, {3, checksum}});
}

}  // namespace expected
