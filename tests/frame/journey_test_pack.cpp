/*
 * Builds the data pack and scripts for the save and settings journeys. LevelTableText writes a
 * 120-row level table, which CopyTestCavePack hands to BuildPackWithLevels. kTestCaveRoute walks
 * the test cave, and ShotsIntoBuildDir points screenshot paths at the build folder.
 */
#include "journey_test_pack.h"

#include "journey_support.h"

#include <cstdlib>
#include <filesystem>


namespace fs = std::filesystem;

namespace {

// The hero '"', bomb '5', hammer '4', diamond '$' with the exit '#' below it, a boulder '%' over
// an empty shaft and a lever '8'.
constexpr const char* kTestCave[] = {
    "************",
    "*\"54$!!!%!!*",
    "*!!!#!!! !!*",
    "*!!!!!!! !!*",
    "*!!!!!!! !!*",
    "*!!!!!!! !!*",
    "*!8!!!!! !!*",
    "*!!!!!!! !!*",
    "*!!!!!!!!!!*",
    "************",
};

// The count line comes first, then each row as a numbers line, a name, a hint and map lines. Rows
// 20 and 40 get the 12x10 test cave; every other row gets a 5x3 filler holding a hero and an exit.
std::string LevelTableText() {
  std::string text = "120\r\n";
  for (int row = 0; row < 120; ++row) {
    if (row == 20 || row == 40) {
      // width, height, reserved, extra value, needed, value, time bonus, time, effect, total, tiles
      text += "12,10,0,15,1,10,10,14,5,1,1\r\nTest Cave\r\nCollect the diamond, then find the exit.\r\n";
      for (const char* line : kTestCave) text += std::string(line) + "\r\n";
    } else {
      text += "5,3,0,5,0,5,10,60,5,0,0\r\nFiller\r\nNothing here.\r\n*****\r\n*\"!#*\r\n*****\r\n";
    }
  }
  return text;
}

}  // namespace

const char* const kTestCaveRoute =
    "press right\nwait 250\npress right\nwait 250\npress right\nwait 450\n"
    "expect exitOpen 1\n"
    "press down\nwait 400\nexpect screen 15\n"
    "wait 3500\nexpect screen 11\n";

std::string ShotsIntoBuildDir(std::string script) {
  const std::string folder = std::string(DELVERS_BUILD_DIR) + "journey_shots/";
  std::error_code ignored;
  // The error_code overload keeps an existing or uncreatable folder from throwing.
  fs::create_directories(folder, ignored);
  // Each pass searches again from the start, replacing the six characters of "SHOTS/".
  for (size_t at = script.find("SHOTS/"); at != std::string::npos; at = script.find("SHOTS/")) {
    script.replace(at, 6, folder);
  }
  return script;
}

bool CopyTestCavePack(const ScratchDir& dir) {
  return BuildPackWithLevels(LevelTableText(), dir.File("PACK0.DAT"));
}

const char* const kSavedGameFields[10] = {"hero",     "playerName",  "score",     "lives",    "level",
                                          "levelToStart", "unlocked", "allDiamonds", "completed", "hintShown"};
