// libFuzzer target: any bytes as a cave source file, as `delvers --caves` reads it. The reader and
// the rule checker must hold on any text, and a cave the checker passes must make a level table
// row the game accepts and keep its claims when the editor writes it back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cave/cave_source.h"
#include "data/level_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<CaveSource> caves;
  std::vector<std::string> faults;
  ReadCaveText(text, "fuzz.txt", caves, faults);
  for (const CaveSource& cave : caves) {
    std::vector<std::string> own;
    CheckCave(cave, own, false);
    if (!own.empty()) continue;
    std::string table = WriteLevelTable({cave});
    std::vector<char> buffer(table.begin(), table.end());
    if (!ParseLevelTable(buffer.data(), static_cast<uint32_t>(buffer.size()))) abort();
    if (LevelRowCount != 1 || LevelTable[0].width != cave.Width() || LevelTable[0].height != cave.Height()) abort();
    ParseLevelTable(nullptr, 0);
    std::vector<CaveSource> back;
    ReadCaveText(WriteCaveSource(cave), "written.txt", back, own);
    if (back.size() != 1 || back[0].needs != cave.needs) abort();
  }
  return 0;
}
