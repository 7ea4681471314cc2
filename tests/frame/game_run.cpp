/*
 * Gives the driver tests a scratch folder and a way to run the built program. ScratchDir makes a
 * unique folder under the temporary directory, builds paths inside it and deletes it with its
 * contents when it goes out of scope. RunCommand runs a shell line with stdout thrown away,
 * catches stderr in a file and reads it back. RunGame adds the program and its --dir, and
 * RunScript writes script.txt first.
 */
#include "game_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
  std::string pattern = (fs::temp_directory_path() / "delvers-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place; on failure path_ stays empty, and the destructor then
  // removes nothing.
  char* made = mkdtemp(pattern.data());
  path_ = made ? made : "";
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

void ScratchDir::Write(const std::string& name, const std::string& text) const {
  std::ofstream(File(name), std::ios::binary) << text;
}

std::string ScratchDir::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void ScratchDir::AddPack() const {
  fs::copy_file(std::string(DELVERS_BUILD_DIR) + "PACK0.DAT", File("PACK0.DAT"));
}

GameRun RunCommand(const std::string& commandLine, const std::string& errorsFile) {
  // In parentheses, so a redirection inside the command line still counts.
  const std::string command = "(" + commandLine + ") >/dev/null 2>'" + errorsFile + "'";
  const int status = std::system(command.c_str());
  GameRun run;
  // A run ended by a signal, or a shell that never started, reports -1 instead of a status.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errorsFile, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  run.errors = text.str();
  return run;
}

GameRun RunGame(const ScratchDir& dir, const std::string& arguments, const std::string& environment) {
  return RunCommand(environment + " '" + DELVERS_PROGRAM + "' --dir '" + dir.path() + "' " + arguments,
                    dir.File("stderr.txt"));
}

GameRun RunScript(const ScratchDir& dir, const std::string& script) {
  dir.Write("script.txt", script);
  return RunGame(dir, "--headless --script '" + dir.File("script.txt") + "'");
}
