// Journey: the first run of the game. The player starts a new game, picks Juniper, types the
// name ANNA on the on-screen keyboard, looks at the introduction and arrives on the world map,
// standing on level 20.
#include <gtest/gtest.h>

#include "screens/game_world.h"
#include "data/pack.h"
#include "journey_support.h"
#include "store/player_name.h"

namespace {

class FirstRun : public testing::TestWithParam<Orientation> {};

TEST_P(FirstRun, JuniperNamedAnnaReachesTheMap) {
  ScratchDir dir;
  dir.AddPack();
  ChooseOrientation(dir, GetParam());
  GameRun run = RunScript(dir, ForOrientation(
      "# the title menu after the loading pictures\n"
      "wait 3000\nexpect screen 1\n"
      "shot SHOTS/title.png\n"
      "# New Game: the hero selection, Tobin chosen\n"
      "tap 120 37\nwait 700\nexpect screen 3\nexpect hero 0\n"
      "shot SHOTS/hero_tobin.png\n"
      "# Juniper's picture\n"
      "tap 146 122\nwait 100\nexpect hero 1\n"
      "shot SHOTS/hero_juniper.png\n"
      "# Ok: the name entry shows JUNIPER; seven presses of delete, then A N N A\n"
      "tap 70 195\nwait 700\nexpect screen 2\n"
      "shot SHOTS/name_juniper.png\n"
      "tap 174 168\ntap 174 168\ntap 174 168\ntap 174 168\ntap 174 168\ntap 174 168\ntap 174 168\n"
      "tap 66 114\ntap 102 132\ntap 102 132\ntap 66 114\n"
      "wait 100\nshot SHOTS/name_anna.png\n"
      "# Ok: the introduction picture\n"
      "tap 70 195\nwait 700\nexpect screen 10\n"
      "shot SHOTS/introduction.png\n"
      "# a touch on the picture: the world map, Juniper on level 20 with five lives\n"
      "tap 50 50\nwait 700\nexpect screen 11\n"
      "expect hero 1\nexpect level 20\nexpect lives 5\nexpect score 0\n"
      "wait 2500\nshot SHOTS/first_map.png\n",
      GetParam()));
  ASSERT_EQ(run.exitCode, 0) << run.errors;

  // The name went to the registry, as typed.
  SetProgramDir(dir.path().c_str());
  LoadPlayerName(Game);
  EXPECT_STREQ(Game.playerName, "ANNA");
}

INSTANTIATE_TEST_SUITE_P(Journey, FirstRun, testing::Values(Orientation::Portrait, Orientation::Landscape),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
