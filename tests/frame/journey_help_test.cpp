// Journey: reading the help. From the world map the player opens the in-game menu and its
// help: turns to the item page, opens the heart's help, goes back through the pages to the
// menu, and opens the help again to turn on to the credits.
#include <gtest/gtest.h>

#include "journey_support.h"

namespace {

class Help : public testing::TestWithParam<Orientation> {};

TEST_P(Help, PagesTheHeartItemAndTheCredits) {
  ScratchDir dir;
  dir.AddPack();
  ChooseOrientation(dir, GetParam());
  GameRun run = RunScript(dir, ForOrientation(std::string(kStartToMap) +
      "# the status bar's menu button, then the menu's help row\n"
      "tap MENU_BUTTON\nwait 700\nexpect screen 19\n"
      "tap 100 136\nwait 700\nexpect screen 22\n"
      "shot SHOTS/help_page0.png\n"
      "# forward twice: the item page\n"
      "tap 180 190\nwait 100\ntap 180 190\nwait 100\n"
      "shot SHOTS/help_items.png\n"
      "# the heart\n"
      "tap 170 110\nwait 100\n"
      "shot SHOTS/help_heart.png\n"
      "# back: the item page; back twice more: the first page; once more: the menu\n"
      "tap 50 190\nwait 100\ntap 50 190\nwait 100\ntap 50 190\nwait 100\nexpect screen 22\n"
      "tap 50 190\nwait 700\nexpect screen 19\n"
      "# the help again, on to the credits\n"
      "tap 100 136\nwait 700\nexpect screen 22\n"
      "tap 180 190\nwait 100\ntap 180 190\nwait 100\ntap 180 190\nwait 100\n"
      "shot SHOTS/help_credits.png\n"
      "# Cancel: the menu\n"
      "tap 140 205\nwait 700\nexpect screen 19\n",
      GetParam()));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(Journey, Help, testing::Values(Orientation::Portrait, Orientation::Landscape),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
