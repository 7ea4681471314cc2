// libFuzzer target: any bytes as the level table. The text sits in a buffer of exactly its size
// with no terminating zero, as the pack entry does, so the sanitizers see any read past its end.
// An accepted table must be one the cave can start from: every name and hint terminated inside
// the text, every map inside it, every size within the cave.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "data/level_table.h"

namespace {

bool Inside(const char* text, size_t size, const char* p) { return p >= text && p < text + size; }

bool RowUsable(const LevelInfo& row, const char* text, size_t size) {
  if (row.width <= 0 || row.height <= 0) return false;
  if (static_cast<int64_t>(row.width) * (row.height + 1) > kMaxCaveCells) return false;
  for (const char* line : {row.name, row.hint}) {
    if (!Inside(text, size, line)) return false;
    if (std::memchr(line, 0, static_cast<size_t>(text + size - line)) == nullptr) return false;
  }
  if (!Inside(text, size, row.map)) return false;
  const size_t mapBytes = static_cast<size_t>(row.width + 2) * static_cast<size_t>(row.height);
  return mapBytes <= static_cast<size_t>(text + size - row.map);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > UINT32_MAX) return 0;
  std::unique_ptr<char[]> text(new char[size]);
  if (size > 0) std::memcpy(text.get(), data, size);
  const bool accepted = ParseLevelTable(text.get(), static_cast<uint32_t>(size));

  if (!accepted) {
    if (LevelRowCount != 0) abort();  // a refused table leaves nothing behind
    return 0;
  }
  if (LevelRowCount < 1 || LevelRowCount > kMaxLevelRows) abort();
  for (int i = 0; i < LevelRowCount; ++i) {
    const LevelInfo& row = LevelTable[i];
    if (!RowUsable(row, text.get(), size)) abort();
    // Touch the name, the hint and the last map byte as the game will.
    volatile size_t sink = std::strlen(row.name) + std::strlen(row.hint);
    sink = sink + static_cast<unsigned char>(row.map[(row.width + 2) * row.height - 1]);
    (void)sink;
  }
  for (int hero = 0; hero < 2; ++hero) BuildLevelOrder(hero);
  return 0;
}
