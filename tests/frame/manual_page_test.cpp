// The manual page is written from the README at build time. Every option `delvers --help` lists
// is described on it, and none that the program lacks; groff reads it without a warning, as man
// and lintian do.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "game_run.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The options --help lists: each line that starts with spaces and "--name".
std::set<std::string> HelpOptions(const std::string& help) {
  std::set<std::string> options;
  const std::regex line("^ +--([a-z-]+)");
  std::istringstream in(help);
  std::smatch match;
  for (std::string text; std::getline(in, text);) {
    if (std::regex_search(text, match, line)) options.insert(match[1]);
  }
  return options;
}

// The options named in the tags of the page's OPTIONS section (the lines after ".TP").
std::set<std::string> PageOptions(const std::string& page) {
  std::set<std::string> options;
  const std::regex option(R"(\\-\\-([a-z-]+))");
  const std::string heading = "\n.SH OPTIONS\n";
  std::istringstream in(page.substr(page.find(heading) + heading.size()));
  bool tag = false;
  for (std::string text; std::getline(in, text) && text.rfind(".SH ", 0) != 0;) {
    if (tag) {
      for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it) options.insert((*it)[1]);
    }
    tag = text == ".TP";
  }
  return options;
}

TEST(ManualPage, DescribesEveryOptionOfHelpAndNoOther) {
  ScratchDir dir;
  GameRun help = RunCommand(std::string("'") + DELVERS_PROGRAM + "' --help >'" + dir.File("help.txt") + "'",
                            dir.File("errors.txt"));
  ASSERT_EQ(help.exitCode, 0) << help.errors;
  const std::set<std::string> listed = HelpOptions(dir.Read("help.txt"));
  ASSERT_GE(listed.size(), 10u) << dir.Read("help.txt");
  const std::string page = ReadFile(std::string(DELVERS_BUILD_DIR) + "delvers.6");
  ASSERT_NE(page.find("\n.SH OPTIONS\n"), std::string::npos) << page;
  EXPECT_EQ(PageOptions(page), listed);
}

TEST(ManualPage, ReadsWithoutGroffWarnings) {
  ScratchDir dir;
  GameRun groff = RunCommand(std::string("groff -man -Tutf8 -ww -z '") + DELVERS_BUILD_DIR + "delvers.6'",
                             dir.File("warnings.txt"));
  EXPECT_EQ(groff.exitCode, 0) << groff.errors << " (scripts/install-deps.sh installs groff-base)";
  EXPECT_EQ(groff.errors, "");
}

}  // namespace
