#include "journey_support.h"

#include <cstdlib>
#include <filesystem>

#include "data/pack.h"
#include "store/settings.h"

namespace fs = std::filesystem;

std::string JourneyShotDir() {
  std::string dir = std::string(DELVERS_BUILD_DIR) + "journey_shots/";
  fs::create_directories(dir);
  return dir;
}

std::string WithShotDir(std::string script) {
  const std::string shots = JourneyShotDir();
  for (size_t at = script.find("SHOTS/"); at != std::string::npos; at = script.find("SHOTS/", at)) {
    script.replace(at, 6, shots);
    at += shots.size();
  }
  return script;
}

std::string LevelTableWithRow(int row, const std::string& rowText) {
  std::string text = "120\r\n";
  for (int i = 0; i < 120; ++i) {
    text += i == row ? rowText : "5,3,0,5,0,5,10,60,5,0,0\r\nFiller\r\nNothing here.\r\n*****\r\n*\"!#*\r\n*****\r\n";
  }
  return text;
}

bool BuildPackWithLevels(const ScratchDir& work, const std::string& levelTable, const std::string& packPath) {
  work.Write("levels.txt", levelTable);
  const std::string command = std::string("'") + DELVERS_BUILD_DIR + "tools/packgen/packgen' --out '" + packPath +
                              "' --assets '" + DELVERS_SOURCE_DIR + "assets' --levels '" +
                              work.File("levels.txt") + "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

void ChooseLandscape(const ScratchDir& dir) {
  SetProgramDir(dir.path().c_str());
  ResetSettings();
  GameSettings.orientation = 1;
  SaveSettings();
}

const char* const kStartToMap =
    "wait 3000\nexpect screen 1\n"
    "tap 120 37\nwait 700\nexpect screen 3\n"
    "tap 70 195\nwait 700\nexpect screen 2\n"
    "tap 70 195\nwait 700\nexpect screen 10\n"
    "tap 50 50\nwait 700\nexpect screen 11\n";

const char* const kMapIntoLevel20 =
    "wait 2500\ntap 163 205\nwait 700\nexpect screen 12\n"
    "tap 110 200\nwait 600\nexpect screen 13\nexpect level 20\n";
