// Journey: settings. The player changes both volumes and the hint rule and cancels: the old
// values are back. Changes confirmed with Ok and a key defined on "Define Controls" stay across
// a restart; in the next run the hint screen is skipped and the new key moves the hero, while
// the key it replaced no longer does.
#include <gtest/gtest.h>

#include <string>

#include "data/pack.h"
#include "game_run.h"
#include "journey_support.h"
#include "journey_test_pack.h"
#include "kit/script.h"
#include "store/settings.h"

namespace {

// On the settings screen: the second sound-volume box, the third music-volume box, hints never.
constexpr const char* kChangeVolumesAndHints =
    "tap 149 78\ntap 161 98\ntap 170 130\n"
    "expect soundVolume 1\nexpect musicVolume 2\nexpect showHints 2\n";

constexpr const char* kSettingsRun =
    "wait 3000\nexpect screen 1\n"
    "# Settings from the title menu; the changes, then Cancel: the old values are back\n"
    "tap 120 160\nwait 700\nexpect screen 6\n"
    "expect soundVolume 5\nexpect musicVolume 5\nexpect showHints 0\n"
    "CHANGES"
    "wait 100\nshot SHOTS/settings_changed_portrait.png\n"
    "tap 150 195\nwait 700\nexpect screen 1\n"
    "expect soundVolume 5\nexpect musicVolume 5\nexpect showHints 0\n"
    "# the same changes, then Ok: they stay\n"
    "tap 120 160\nwait 700\nexpect screen 6\n"
    "CHANGES"
    "tap 70 195\nwait 700\nexpect screen 1\n"
    "expect soundVolume 1\nexpect musicVolume 2\nexpect showHints 2\n"
    "# Define Controls: Move Right's button, then the key with code 68; Ok, Ok\n"
    "tap 120 160\nwait 700\n"
    "tap 80 170\nwait 700\nexpect screen 7\n"
    "tap 160 65\n"
    "# the prompt blinks: one of two shots 240 ms apart shows it\n"
    "wait 240\nshot SHOTS/define_controls_waiting_a_portrait.png\n"
    "wait 240\nshot SHOTS/define_controls_waiting_b_portrait.png\n"
    "key down 68\nkey up 68\n"
    "wait 100\nshot SHOTS/define_controls_portrait.png\n"
    "tap 70 195\nwait 700\nexpect screen 6\n"
    "tap 70 195\nwait 700\nexpect screen 1\n";

constexpr const char* kNextRun =
    "wait 3000\nexpect screen 1\n"
    "expect soundVolume 1\nexpect musicVolume 2\nexpect showHints 2\n"
    "# a new game as Tobin; on the map, level 20: no hint screen any more\n"
    "tap 120 37\nwait 700\ntap 70 195\nwait 700\ntap 70 195\nwait 700\n"
    "tap 50 50\nwait 700\nexpect screen 11\n"
    "wait 2500\ntap 120 205\nwait 700\nexpect screen 13\n"
    "wait 600\nexpect heroX 1\n"
    "# the old right key (39) does nothing; the new one moves the hero right\n"
    "press 39\nwait 250\nexpect heroX 1\n"
    "press 68\nwait 250\nexpect heroX 2\n";

std::string Replace(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

TEST(Journey, SettingsCancelRestoresOkKeepsAcrossARestartAndADefinedKeyMovesTheHero) {
  ScratchDir dir;
  ASSERT_TRUE(CopyTestCavePack(dir));
  GameRun first = RunScript(dir, ShotsIntoBuildDir(Replace(kSettingsRun, "CHANGES", kChangeVolumesAndHints) + "dump " +
                                           dir.File("settings.txt") + "\n"));
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  std::string keys;
  ASSERT_TRUE(DumpFieldValue(dir.Read("settings.txt"), "actionKeys", keys));
  EXPECT_EQ(keys.substr(0, 6), "37,68,") << "Move Right has the key 68 now";

  // The settings file holds what the next start reads.
  SetProgramDir(dir.path().c_str());
  ResetSettings();
  ASSERT_TRUE(LoadSettings());
  EXPECT_EQ(GameSettings.soundVolume, 1);
  EXPECT_EQ(GameSettings.musicVolume, 2);
  EXPECT_EQ(GameSettings.showHints, 2);
  EXPECT_EQ(GameSettings.actionKeys[ActionRight], 68);

  GameRun next = RunScript(dir, ShotsIntoBuildDir(kNextRun));
  EXPECT_EQ(next.exitCode, 0) << next.errors;
}

// The slot lists and the settings family in landscape: the same layouts and touches, the status
// bar on the right. The screenshots are for a look.
TEST(Journey, SlotAndSettingsScreensInLandscape) {
  ScratchDir dir;
  ASSERT_TRUE(CopyTestCavePack(dir));
  SetProgramDir(dir.path().c_str());
  ResetSettings();
  GameSettings.orientation = 1;
  ASSERT_TRUE(SaveSettings());
  GameRun run = RunScript(dir, ShotsIntoBuildDir(
      "wait 3000\nexpect screen 1\n"
      "tap 120 160\nwait 700\nexpect screen 6\n"
      "tap 190 160\ntap 140 160\nwait 100\nexpect orientation 1\nshot SHOTS/settings_landscape.png\n"
      "tap 80 170\nwait 700\nexpect screen 7\nshot SHOTS/define_controls_landscape.png\n"
      "tap 100 170\nwait 700\nexpect screen 8\n"
      "tap 100 120\nwait 100\nexpect controlMethod 1\nshot SHOTS/control_method_landscape.png\n"
      "tap 130 195\nwait 700\nexpect screen 7\nexpect controlMethod 0\n"
      "tap 150 195\nwait 700\nexpect screen 6\n"
      "tap 150 195\nwait 700\nexpect screen 1\nexpect orientation 1\n"
      "tap 120 77\nwait 700\nexpect screen 5\nshot SHOTS/load_game_landscape.png\n"
      "tap 110 195\nwait 700\nexpect screen 1\n"
      "tap 120 37\nwait 700\ntap 70 195\nwait 700\ntap 70 195\nwait 700\n"
      "tap 50 50\nwait 700\nexpect screen 11\n"
      "tap 308 228\nwait 700\nexpect screen 19\n"
      "tap 100 108\nwait 700\nexpect screen 21\n"
      "tap 100 58\nwait 700\nexpect screen 11\n"
      "# saved, the game goes on: the menu's Exit Game leads to the title\n"
      "tap 308 228\nwait 700\nexpect screen 19\n"
      "tap 100 220\nwait 700\nexpect screen 23\n"
      "tap 70 195\nwait 700\nexpect screen 1\n"
      "tap 120 77\nwait 700\nexpect screen 5\nshot SHOTS/load_game_used_landscape.png\n"));
  EXPECT_EQ(run.exitCode, 0) << run.errors;
}

// The orientation turns as soon as the settings are left with Ok, and not with Cancel: the
// screen takes the new shape and the status bar's buttons answer where it now shows them. The
// next start keeps it, and turning back works the same way.
TEST(Journey, TheOrientationTurnsAtOnceWhenTheSettingsAreLeft) {
  ScratchDir dir;
  ASSERT_TRUE(CopyTestCavePack(dir));
  const std::string settingsRotated = "tap 120 160\nwait 700\nexpect screen 6\ntap 140 160\n";
  const std::string settingsUpright = "tap 120 160\nwait 700\nexpect screen 6\ntap 190 160\n";
  GameRun first = RunScript(dir, ShotsIntoBuildDir(
      "wait 3000\nexpect screen 1\n" + settingsRotated + "tap 150 195\nwait 700\nexpect screen 1\n"
      "shot " + dir.File("cancelled.png") + "\n" + settingsRotated + "wait 50\nshot " + dir.File("chosen.png") +
      "\ntap 70 195\nwait 700\nexpect screen 1\nexpect orientation 1\nshot " + dir.File("turned.png") + "\n"
      "tap 120 37\nwait 700\ntap 70 195\nwait 700\ntap 70 195\nwait 700\ntap 50 50\nwait 700\nexpect screen 11\n"
      "shot SHOTS/map_turned_landscape.png\n"
      "tap 308 228\nwait 700\nexpect screen 19\n"));
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  const struct {
    const char* shot;
    uint32_t width, height;
  } kShapes[] = {{"cancelled.png", 240, 320}, {"chosen.png", 240, 320}, {"turned.png", 320, 240}};
  for (const auto& c : kShapes) {
    uint32_t width = 0, height = 0;
    PngSize(dir.Read(c.shot), width, height);
    EXPECT_EQ(width, c.width) << c.shot;
    EXPECT_EQ(height, c.height) << c.shot;
  }

  GameRun second = RunScript(dir, ShotsIntoBuildDir(
      "wait 3000\nexpect screen 1\nexpect orientation 1\nshot " + dir.File("restarted.png") + "\n" +
      settingsUpright + "tap 70 195\nwait 700\nexpect orientation 0\nshot " + dir.File("back.png") + "\n"));
  ASSERT_EQ(second.exitCode, 0) << second.errors;
  uint32_t width = 0, height = 0;
  PngSize(dir.Read("restarted.png"), width, height);
  EXPECT_EQ(width, 320u) << "the next start keeps the orientation";
  PngSize(dir.Read("back.png"), width, height);
  EXPECT_EQ(width, 240u);
  EXPECT_EQ(height, 320u);
}

}  // namespace
