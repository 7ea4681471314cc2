/*
 * Builds the level table text from <assets>/levels: reads and checks every cave, prints each error
 * to stderr, and writes the text only when there are none.
 */
#include "levels.h"

#include <cstdio>
#include <vector>

#include "cave/cave_source.h"

bool BuildLevelTable(const std::string& assetsDir, std::string& text) {
  std::vector<std::string> errors;
  std::vector<CaveSource> caves = ReadCaveSources(assetsDir + "/levels", errors);
  CheckTable(caves, errors);
  for (const std::string& e : errors) std::fprintf(stderr, "packgen: %s\n", e.c_str());
  if (!errors.empty()) return false;
  text = WriteLevelTable(caves);
  return true;
}
