// Installing into a prefix, as `make install` does into ~/.local: the program finds its pack
// from <prefix>/bin, keeps the player's files in the data folder, the menu entry and the
// software-centre description pass their own validators, and the icons are clear around the hero.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <string>

#include "game_run.h"
#include "journey_support.h"

namespace fs = std::filesystem;

namespace {

// The alpha of the icon's corner and of its middle (-1, -1 when it cannot be read).
void CornerAndMiddleAlpha(const std::string& path, int& corner, int& middle) {
  corner = middle = -1;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return;
  image.format = PNG_FORMAT_RGBA;
  std::string pixels(PNG_IMAGE_SIZE(image), '\0');
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return;
  corner = static_cast<unsigned char>(pixels[3]);
  middle = static_cast<unsigned char>(pixels[(size_t(image.height / 2) * image.width + image.width / 2) * 4 + 3]);
}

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
    int corner = 0, middle = 0;
    CornerAndMiddleAlpha(dir.File(icon), corner, middle);
    EXPECT_EQ(corner, 0) << icon << ": clear around the hero";
    EXPECT_EQ(middle, 255) << icon;
  }
  // From PATH, so that a moved install still starts from the menu.
  EXPECT_NE(dir.Read("prefix/share/applications/" + id + ".desktop").find("\nExec=delvers\n"), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(prefix + "/share/man/man6/delvers.6"));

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
