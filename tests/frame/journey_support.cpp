/*
 * Helpers shared by the journey tests: they prepare a scratch folder's settings and pack, rewrite
 * a script for one orientation, and read values back from dumps and screenshots. ChooseOrientation
 * must run before RunScript, since it writes the settings file the started program reads.
 * ForOrientation expands MENU_BUTTON and SHOTS/ and tags every .png with the orientation name, so
 * the two runs of one test keep separate screenshots.
 */
#include "journey_support.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "data/pack.h"
#include "data/pack_writer.h"
#include "kit/script.h"
#include "store/settings.h"

namespace fs = std::filesystem;

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so replacing ".png" with "_portrait.png" does not
  // find its own ".png" again and loop.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

const char* NameOf(Orientation orientation) {
  return orientation == Orientation::Landscape ? "landscape" : "portrait";
}

void ChooseOrientation(const ScratchDir& dir, Orientation orientation) {
  SetProgramDir(dir.path().c_str());
  ResetSettings();
  // ResetSettings first, so every other setting is at its default and only the orientation
  // differs.
  GameSettings.orientation = orientation == Orientation::Landscape ? 1 : 0;
  SaveSettings();
}

std::string JourneyShotDir() {
  std::string dir = std::string(DELVERS_BUILD_DIR) + "journey_shots/";
  fs::create_directories(dir);
  return dir;
}

std::string ForOrientation(std::string script, Orientation orientation) {
  ReplaceAll(script, ".png", std::string("_") + NameOf(orientation) + ".png");
  // The menu button's coordinates swap between the orientations, since landscape puts the status
  // bar on the right.
  ReplaceAll(script, "MENU_BUTTON", orientation == Orientation::Landscape ? "308 228" : "228 308");
  ReplaceAll(script, "SHOTS/", JourneyShotDir());
  return script;
}

// Writes a count line of 120 and then 120 rows with CRLF endings, where every row but the one at
// `row` is the same filler level. rowText must bring its own line endings.
std::string LevelTableWithRow(int row, const std::string& rowText) {
  std::string text = "120\r\n";
  for (int i = 0; i < 120; ++i) {
    text += i == row ? rowText : "5,3,0,5,0,5,10,60,5,0,0\r\nFiller\r\nNothing here.\r\n*****\r\n*\"!#*\r\n*****\r\n";
  }
  return text;
}

bool BuildPackWithLevels(const std::string& levelTable, const std::string& packPath) {
  // The built pack's entries, read once per test program: drawing a whole pack per test would
  // cost seconds each, and only the level table differs.
  static const std::vector<std::vector<uint8_t>> builtEntries = [] {
    std::vector<std::vector<uint8_t>> entries;
    const std::string saved = ProgramDir();
    PackClose();
    SetProgramDir(DELVERS_BUILD_DIR);
    if (PackOpen()) {
      std::unique_ptr<uint8_t[]> data;
      uint32_t size = 0;
      for (int entry = 0; entry < kPackEntryCount && PackReadEntry(entry, data, size); ++entry) {
        entries.emplace_back(data.get(), data.get() + size);
      }
    }
    PackClose();
    SetProgramDir(saved.c_str());
    return entries;
  }();
  // A failed read leaves fewer entries, and since the static is filled only once, every later call
  // in the same test program also returns false.
  if (builtEntries.size() != size_t(kPackEntryCount)) return false;
  std::vector<std::vector<uint8_t>> entries = builtEntries;
  entries[kPackLevelTable.first].assign(levelTable.begin(), levelTable.end());
  return WritePack(packPath.c_str(), entries);
}

const char* const kStartToMap =
    "wait 3000\nexpect screen 1\n"
    "tap 120 37\nwait 700\nexpect screen 3\n"
    "tap 70 195\nwait 700\nexpect screen 2\n"
    "tap 70 195\nwait 700\nexpect screen 10\n"
    "tap 50 50\nwait 700\nexpect screen 11\n";

const char* const kMapIntoLevel20 =
    "wait 2500\ntap 120 205\nwait 700\nexpect screen 12\n"
    "shot SHOTS/hints.png\n"
    "tap 110 200\nwait 600\nexpect screen 13\nexpect level 20\n";

const char* const kTitleSettingsOk =
    "wait 3000\nexpect screen 1\n"
    "tap 120 160\nwait 700\nexpect screen 6\n"
    "tap 70 195\nwait 700\nexpect screen 1\n";

const char* const kMapSaveIntoSlot2 =
    "tap 228 310\nwait 700\nexpect screen 19\n"
    "tap 100 108\nwait 700\nexpect screen 21\n"
    "tap 100 90\nwait 700\n";

std::string DumpField(const std::string& dump, const char* name) {
  std::string value;
  // "(missing)" makes an absent field fail a comparison, even against an empty expected value.
  return DumpFieldValue(dump, name, value) ? value : "(missing)";
}

void PngSize(const std::string& png, uint32_t& width, uint32_t& height) {
  auto be32 = [&](size_t at) {
    return uint32_t(uint8_t(png[at])) << 24 | uint32_t(uint8_t(png[at + 1])) << 16 |
           uint32_t(uint8_t(png[at + 2])) << 8 | uint8_t(png[at + 3]);
  };
  // A PNG's width and height are big-endian at bytes 16 and 20, inside IHDR. Input of 24 bytes or
  // less gives 0 by 0.
  width = png.size() > 24 ? be32(16) : 0;
  height = png.size() > 24 ? be32(20) : 0;
}

const char* const kStartToMapByKeys =
    "wait 3000\nexpect screen 1\n"
    "press return\nwait 700\nexpect screen 3\n"
    "press return\nwait 700\nexpect screen 2\n"
    "press return\nwait 700\nexpect screen 10\n"
    "press return\nwait 700\nexpect screen 11\n";

const char* const kMapIntoLevel20ByKeys =
    "wait 2500\npress return\nwait 700\nexpect screen 12\n"
    "press return\nwait 600\nexpect screen 13\nexpect level 20\n";
