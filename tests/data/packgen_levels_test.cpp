// The pack builder with a level table of the caller's: a table the game would refuse stops the
// build at once, before a single picture is drawn, and leaves no pack behind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

TEST(PackBuilderLevels, ARefusedTableStopsTheBuildAndWritesNoPack) {
  const fs::path dir = fs::temp_directory_path() / ("delvers-packgen-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const struct {
    const char* what;
    const char* text;
  } cases[] = {
      {"not a table", "garbage"},
      {"no rows", "0\r\n"},
      {"a map running past the end", "1\r\n5,3,0,5,0,5,10,60,5,0,0\r\nName\r\nHint\r\n*****\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(dir / "levels.txt", std::ios::binary) << c.text;
    const std::string command = std::string("'") + DELVERS_BUILD_DIR + "tools/packgen/packgen' --out '" +
                                (dir / "PACK0.DAT").string() + "' --levels '" + (dir / "levels.txt").string() +
                                "' 2>'" + (dir / "errors.txt").string() + "'";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_FALSE(fs::exists(dir / "PACK0.DAT"));
    std::ifstream errors(dir / "errors.txt");
    std::string line;
    std::getline(errors, line);
    EXPECT_NE(line.find("no level table the game can read"), std::string::npos) << line;
  }
  fs::remove_all(dir);
}
