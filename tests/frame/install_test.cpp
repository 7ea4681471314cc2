// Installing into a prefix, as `make install` does into ~/.local: the program finds its pack
// from <prefix>/bin, keeps the player's files in the data folder, and the menu entry and the
// software-centre description pass their own validators.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game_run.h"
#include "journey_support.h"

namespace fs = std::filesystem;

namespace {

TEST(Install, IntoAPrefixThenStartedFromElsewhereWithoutDir) {
  ScratchDir dir;
  const std::string prefix = dir.File("prefix");
  const std::string id = DELVERS_APP_ID;
  GameRun install = RunCommand(std::string("'") + DELVERS_CMAKE + "' --install '" + DELVERS_BUILD_DIR +
                                   "' --prefix '" + prefix + "'",
                               dir.File("install.txt"));
  ASSERT_EQ(install.exitCode, 0) << install.errors;

  EXPECT_TRUE(fs::is_regular_file(prefix + "/bin/delvers"));
  EXPECT_TRUE(fs::is_regular_file(prefix + "/share/delvers/PACK0.DAT"));
  const std::string desktop = prefix + "/share/applications/" + id + ".desktop";
  const std::string metainfo = prefix + "/share/metainfo/" + id + ".metainfo.xml";
  for (int size : {32, 64, 128, 256}) {
    const std::string side = std::to_string(size);
    const std::string icon = "prefix/share/icons/hicolor/" + side + "x" + side + "/apps/" + id + ".png";
    uint32_t width = 0, height = 0;
    PngSize(dir.Read(icon), width, height);
    EXPECT_EQ(width, uint32_t(size)) << icon;
    EXPECT_EQ(height, uint32_t(size)) << icon;
  }
  EXPECT_NE(dir.Read("prefix/share/applications/" + id + ".desktop").find("Exec=" + prefix + "/bin/delvers\n"),
            std::string::npos);

  GameRun desktopCheck = RunCommand("desktop-file-validate '" + desktop + "'", dir.File("validate.txt"));
  EXPECT_EQ(desktopCheck.exitCode, 0) << desktopCheck.errors << " (scripts/install-deps.sh installs it)";
  GameRun metainfoCheck = RunCommand("appstreamcli validate --no-net '" + metainfo + "' >&2", dir.File("validate.txt"));
  EXPECT_EQ(metainfoCheck.exitCode, 0) << metainfoCheck.errors << " (scripts/install-deps.sh installs it)";

  // Started from another folder, with no --dir: the title, then Settings and Ok write the stores.
  fs::create_directories(dir.File("elsewhere"));
  fs::create_directories(dir.File("home"));
  dir.Write("script.txt", kTitleSettingsOk);
  GameRun game = RunCommand("cd '" + dir.File("elsewhere") + "' && env -u XDG_DATA_HOME HOME='" + dir.File("home") +
                                "' '" + prefix + "/bin/delvers' --headless --script '" + dir.File("script.txt") + "'",
                            dir.File("stderr.txt"));
  ASSERT_EQ(game.exitCode, 0) << game.errors;
  for (const char* name : {"highscores.pdb", "saveslots.pdb", "settings.pdb", "registry.dat"}) {
    EXPECT_TRUE(fs::is_regular_file(dir.File("home/.local/share/delvers/") + name)) << name;
  }
  EXPECT_TRUE(fs::is_empty(dir.File("elsewhere")));
  EXPECT_EQ(std::distance(fs::directory_iterator(prefix + "/bin"), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(prefix + "/share/delvers"), fs::directory_iterator()), 1);
}

}  // namespace
