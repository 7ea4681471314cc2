// Journeys played with the keyboard alone. The first: a new game as Juniper with a typed name,
// the introduction, the map into the test cave, the cave won, the in-game menu with Escape,
// the game saved into slot 2, the program closed; a second start loads slot 2 and plays the same
// cave. The second: every menu screen reached by keys, and Escape backing out of each one that
// has a way back. The third: from inside a cave, the in-game menu, explore mode and the question
// before going back to the map, and the skull's question, by keys. All in both orientations, with
// a look at the focus on each kind of screen.
#include <gtest/gtest.h>

#include <string>

#include "journey_support.h"
#include "journey_test_pack.h"

namespace {

// Takes the title to level 20's cave by keys alone and ends on screen 13, so either kTestCaveRoute
// or kCaveScreensByKeys can follow it. The seven backspaces match the seven letters of JUNIPER and
// empty the field before typing. The typed "anna" is then expected as ANNA, so the name is kept in
// capitals.
constexpr const char* kNewGameByKeys =
    "# the title: Return takes New Game, where the focus rests unshown\n"
    "wait 3000\nexpect screen 1\n"
    "press return\nwait 700\nexpect screen 3\n"
    "# the focus rests on Ok: up to Tobin, right to Juniper, which chooses her\n"
    "press arrowup\nwait 50\nshot SHOTS/keys_hero.png\n"
    "press arrowright\nwait 100\nexpect hero 1\nexpect playerName JUNIPER\n"
    "# down to Cancel, left to Ok, Return: the name entry shows JUNIPER\n"
    "press arrowdown\npress arrowleft\npress return\nwait 700\nexpect screen 2\n"
    "# seven backspaces, ANNA typed, Return\n"
    "press backspace\npress backspace\npress backspace\npress backspace\npress backspace\npress backspace\n"
    "press backspace\ntype anna\nwait 100\nexpect playerName ANNA\n"
    "press arrowleft\nwait 50\nshot SHOTS/keys_name.png\n"
    "press return\nwait 700\nexpect screen 10\n"
    "# the introduction: Down leads nowhere and shows the focus, Return goes on to the map\n"
    "press arrowdown\nwait 50\nshot SHOTS/keys_introduction.png\n"
    "press return\nwait 700\nexpect screen 11\n"
    "# Return on the hero's own level: the hint; Return on its Ok: the cave\n"
    "wait 2500\npress return\nwait 700\nexpect screen 12\n"
    "press tab\nwait 50\nshot SHOTS/keys_hints.png\n"
    "press return\nwait 600\nexpect screen 13\nexpect level 20\n";

// Opens the in-game menu with Escape, so whatever runs before it must leave the hero on the map
// (screen 11). The test appends the dump and the close itself. The save into slot 2 here is what
// kLoadByKeys relies on to find exactly one used slot.
constexpr const char* kSaveByKeysAndClose =
    "# Escape on the map: the in-game menu; from Resume two down: Save Game\n"
    "press escape\nwait 700\nexpect screen 19\n"
    "press arrowdown\npress arrowdown\nwait 50\nshot SHOTS/keys_menu.png\n"
    "press return\nwait 700\nexpect screen 21\n"
    "# the focus rests on the first free slot, 0: down to slot 2\n"
    "press arrowdown\npress arrowdown\nwait 50\nshot SHOTS/keys_save.png\n"
    "press return\nwait 700\n"
    "# saved: the game goes on on the map\n"
    "expect screen 11\nexpect confirmation Game saved\n";

// Only right for a folder where the first run saved into slot 2 alone; there the focus starts on
// that slot. Its last two steps go from the map into level 20's cave the same way kNewGameByKeys
// ends.
constexpr const char* kLoadByKeys =
    "wait 3000\nexpect screen 1\n"
    "# down from New Game to Load Game\n"
    "press arrowdown\npress return\nwait 700\nexpect screen 5\n"
    "# the focus rests on the first used slot, 2: down and up again\n"
    "press arrowdown\npress arrowup\nwait 50\nshot SHOTS/keys_load.png\n"
    "press return\nwait 700\nexpect screen 11\nexpect level 20\n"
    "wait 2500\npress return\nwait 700\nexpect screen 12\n"
    "press return\nwait 600\nexpect screen 13\nexpect level 20\n";

// Each TEST_P below runs once per orientation given at the INSTANTIATE_TEST_SUITE_P line.
class KeyboardJourney : public testing::TestWithParam<Orientation> {};

TEST_P(KeyboardJourney, NewGameSavedAndLoadedAgain) {
  ScratchDir dir;
  ASSERT_TRUE(CopyTestCavePack(dir));
  // The settings file is written into the scratch folder before the program starts, so the run
  // reads the orientation from it.
  ChooseOrientation(dir, GetParam());
  // The order is new game, cave won, save, dump, close. The dump file ends in .txt, so the ".png"
  // rewrite in ForOrientation leaves its path untouched.
  GameRun first = RunScript(dir, ForOrientation(std::string(kNewGameByKeys) + kTestCaveRoute + kSaveByKeysAndClose +
                                                    "dump " + dir.File("saved.txt") + "\n" +
                                                    "# nothing unsaved: the window closes without a question\n"
                                                    "close\nwait 700\nexpect screen 99\n",
                                                GetParam()));
  // Stops here on failure, so the dump below is never read from a run that did not finish; the
  // program's errors are printed with it.
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  const std::string saved = dir.Read("saved.txt");
  EXPECT_EQ(DumpField(saved, "hero"), "1");
  EXPECT_EQ(DumpField(saved, "playerName"), "ANNA");
  // The whole string is compared, so any other mark set besides the won cave also fails.
  EXPECT_EQ(DumpField(saved, "completed"), "00000000000100000000000000000000") << "Juniper's level 20 is cave 40";

  // The same folder as the first run, so the settings and the saved slot carry over; this script
  // only loads and dumps.
  GameRun second = RunScript(dir, ForOrientation(std::string(kLoadByKeys) + "dump " + dir.File("loaded.txt") + "\n",
                                                 GetParam()));
  ASSERT_EQ(second.exitCode, 0) << second.errors;
  const std::string loaded = dir.Read("loaded.txt");
  // Compares every saved field one by one, and streams the field's name so a failure says which
  // one differs.
  for (const char* name : kSavedGameFields) EXPECT_EQ(DumpField(loaded, name), DumpField(saved, name)) << name;
}

// Starts and ends on the title (screen 1), so the keys that lead to the map can follow it
// directly. In order it reaches 4 High Scores, 5 Load Game, 6 Settings, 7 Define Controls, 8 the
// control method, 3 the hero, 2 the name and 9 the close question.
constexpr const char* kTitleScreensByKeys =
    "wait 3000\nexpect screen 1\n"
    "press arrowdown\nwait 50\nshot SHOTS/keys_title.png\n"
    "# High Scores, two down from New Game; any key, Escape too, goes back\n"
    "press arrowdown\npress return\nwait 700\nexpect screen 4\n"
    "press escape\nwait 700\nexpect screen 1\n"
    "# Load Game by Tab; Escape is its Cancel\n"
    "press tab\npress return\nwait 700\nexpect screen 5\n"
    "press escape\nwait 700\nexpect screen 1\n"
    "# Settings by Shift+Tab from New Game, round over Exit\n"
    "key down shift\npress tab\npress tab\nkey up shift\npress return\nwait 700\nexpect screen 6\n"
    "# up from Ok to the controls picture: Define Controls, then up to its Select Control Method button\n"
    "press arrowup\nwait 50\nshot SHOTS/keys_settings.png\n"
    "press return\nwait 700\nexpect screen 7\n"
    "press arrowup\nwait 50\nshot SHOTS/keys_define_controls.png\n"
    "press return\nwait 700\nexpect screen 8\n"
    "press arrowup\npress pagedown\nwait 50\nshot SHOTS/keys_control_method.png\n"
    "# Escape backs out of the three: Control Method, Define Controls, Settings\n"
    "press escape\nwait 700\nexpect screen 7\n"
    "press escape\nwait 700\nexpect screen 6\n"
    "press escape\nwait 700\nexpect screen 1\n"
    "# Escape backs out of the hero selection and of the name entry\n"
    "press return\nwait 700\nexpect screen 3\npress escape\nwait 700\nexpect screen 1\n"
    "press return\nwait 700\nexpect screen 3\npress return\nwait 700\nexpect screen 2\n"
    "press escape\nwait 700\nexpect screen 1\n"
    "# Escape on the title asks to close the program; Escape there is Cancel\n"
    "press escape\nwait 700\nexpect screen 9\n"
    "press tab\nwait 50\nshot SHOTS/keys_close_program.png\n"
    "press escape\nwait 700\nexpect screen 1\n";

// Starts on the map at level 20 and ends on the title. The screens are 19 the in-game menu, 22 the
// help, 21 Save Game and 23 the Exit Game question. Opening the bomb's help keeps screen 22, so
// item help is shown within the help screen itself.
constexpr const char* kMapScreensByKeys =
    "# Up takes the fork into the practice world, level 0, and Down back to level 20\n"
    "wait 2500\npress arrowup\nwait 3000\nexpect level 0\n"
    "press arrowdown\nwait 3000\nexpect level 20\n"
    "# Escape: the in-game menu; three arrows down from Resume to Help\n"
    "press escape\nwait 700\nexpect screen 19\n"
    "press arrowdown\npress arrowdown\npress arrowdown\npress return\nwait 700\nexpect screen 22\n"
    "# Right and Page Down turn to the item page; down and up again to the bomb, its help; Escape leaves the help\n"
    "press arrowright\nwait 50\npress pagedown\nwait 50\npress arrowdown\nwait 50\nshot SHOTS/keys_help_items.png\n"
    "press arrowup\npress return\nwait 100\nexpect screen 22\n"
    "press escape\nwait 700\nexpect screen 19\n"
    "# Save Game, two down: Escape is its Cancel, back to the menu\n"
    "press arrowdown\npress arrowdown\npress return\nwait 700\nexpect screen 21\n"
    "press escape\nwait 700\nexpect screen 19\n"
    "# the last row, Exit Game (back from Resume over the world arrow): Escape is Cancel\n"
    "key down shift\npress tab\npress tab\nkey up shift\npress return\nwait 700\nexpect screen 23\n"
    "press tab\nwait 50\nshot SHOTS/keys_exit_game.png\n"
    "press escape\nwait 700\nexpect screen 19\n"
    "# Escape on the menu goes back as Resume does: the map\n"
    "press escape\nwait 700\nexpect screen 11\n"
    "# the menu again, Exit Game, Ok: the title\n"
    "press escape\nwait 700\nexpect screen 19\n"
    "key down shift\npress tab\npress tab\nkey up shift\npress return\nwait 700\nexpect screen 23\n"
    "press return\nwait 700\nexpect screen 1\n";

// Uses the pack from AddPack rather than the test cave, and ends on the title. No save is made, so
// a single run suffices.
TEST_P(KeyboardJourney, EveryMenuScreenByKeysAndEscapeBacksOut) {
  ScratchDir dir;
  dir.AddPack();
  ChooseOrientation(dir, GetParam());
  // Return is pressed on each screen of kStartToMapByKeys, so the defaults are taken: Tobin and
  // his unchanged name. The "#" line is a script comment that joins the two fragments.
  GameRun run = RunScript(dir, ForOrientation(std::string(kTitleScreensByKeys) + "# Tobin, on to the map\n" +
                                                  kStartToMapByKeys + kMapScreensByKeys, GetParam()));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
}

// Runs from inside level 20's cave. Screen 17 is explore mode, 20 the question before the map, 25
// the skull's question and 14 the loss. The "lives 5" check proves that answering No costs no
// life; only the Ok that follows loses one.
constexpr const char* kCaveScreensByKeys =
    "# Escape in the cave: the in-game menu; four down from Resume: Explore\n"
    "press escape\nwait 700\nexpect screen 19\n"
    "press arrowdown\npress arrowdown\npress arrowdown\npress arrowdown\n"
    "press return\nwait 700\nexpect screen 17\n"
    "# Escape leaves explore mode for the cave\n"
    "press escape\nwait 700\nexpect screen 13\n"
    "# the menu again, the second row: back to the map? Escape is No, Escape again resumes\n"
    "press escape\nwait 700\nexpect screen 19\n"
    "press arrowdown\npress return\nwait 700\nexpect screen 20\n"
    "press escape\nwait 700\nexpect screen 19\n"
    "press escape\nwait 700\nexpect screen 13\n"
    "# Backspace is the skull: it asks first, Escape is No; Return on its Ok gives the hero up\n"
    "press backspace\nwait 700\nexpect screen 25\n"
    "press tab\nwait 50\nshot SHOTS/keys_give_up.png\n"
    "press escape\nwait 700\nexpect screen 13\nexpect lives 5\n"
    "press backspace\nwait 700\nexpect screen 25\n"
    "press return\nwait 700\nexpect screen 14\nexpect lossMessage You gave up.\n"
    "shot SHOTS/keys_given_up.png\n";

// Same start as the save test, but the cave screens replace the won route, so there is no second
// run.
TEST_P(KeyboardJourney, TheCaveScreensMenuExploreAndBackToTheMapByKeys) {
  ScratchDir dir;
  ASSERT_TRUE(CopyTestCavePack(dir));
  ChooseOrientation(dir, GetParam());
  GameRun run = RunScript(dir, ForOrientation(std::string(kNewGameByKeys) + kCaveScreensByKeys, GetParam()));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
}

// The lambda turns the parameter into the suffix "portrait" or "landscape" for each test's name.
INSTANTIATE_TEST_SUITE_P(Journey, KeyboardJourney, testing::Values(Orientation::Portrait, Orientation::Landscape),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
