// Pictures of the data pack: the format follows from the first bytes.

#include <cstring>
#include <memory>

#include "data/image.h"
#include "data/pack.h"

Surface* DecodeImage(const uint8_t* bytes, size_t length) {
  if (!bytes) return nullptr;
  const bool gif = length >= 6 && (std::memcmp(bytes, "GIF87a", 6) == 0 || std::memcmp(bytes, "GIF89a", 6) == 0);
  return gif ? DecodeGif(bytes, length) : DecodeJpeg(bytes, length);
}

Surface* LoadPackImage(int entry) {
  std::unique_ptr<uint8_t[]> bytes;
  uint32_t size = 0;
  if (!PackRead(kPackPictures, entry, bytes, size)) return nullptr;
  return DecodeImage(bytes.get(), size);  // the bytes are freed on return, decoded or not
}
