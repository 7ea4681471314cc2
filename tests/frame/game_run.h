// Runs the built game as a separate process, headless, in a scratch directory of its own.
#pragma once

#include <string>

struct GameRun {
  int exitCode = -1;
  std::string errors;  // what the program wrote to stderr
};

// A fresh directory under the system's temporary directory, removed by the test's end.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::string& text) const;
  std::string Read(const std::string& name) const;
  // Puts the built data pack in the directory.
  void AddPack() const;

 private:
  std::string path_;
};

// Runs `delvers <arguments>` with the scratch directory as --dir; `environment` is put before
// the command (for example "SDL_VIDEODRIVER=dummy").
GameRun RunGame(const ScratchDir& dir, const std::string& arguments, const std::string& environment = "");
// Runs a whole command line (environment settings first) as the shell would, its stderr kept in
// `errorsFile`: for runs that choose their own folders instead of --dir.
GameRun RunCommand(const std::string& commandLine, const std::string& errorsFile);
// Runs a headless script given as text; the script may name files in the scratch directory.
GameRun RunScript(const ScratchDir& dir, const std::string& script);
