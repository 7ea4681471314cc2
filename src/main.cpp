// delvers: start the game in a window, or headless with a script.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "audio/sound.h"
#include "data/file_places.h"
#include "data/pack.h"
#include "editor/editor.h"
#include "frame/custom_caves.h"
#include "frame/game_app.h"
#include "kit/backend.h"
#include "kit/kit.h"
#include "store/old_files.h"
#include "store/window_file.h"

#ifndef DELVERS_VERSION
// Used when the build defines no version; only --version prints it.
#define DELVERS_VERSION "unknown"
#endif

namespace {

// The upper bound for --scale, printed both in the help and in the option's error text.
constexpr long kMaxScale = 16;
// Returned for a bad or lone option, and for a --caves or --edit file that fails to load.
constexpr int kUsageExit = 2;
constexpr int kAlreadyRunningExit = 1;
constexpr int kNoPackExit = 255;  // as every other fatal error

// The arguments follow the order of the format's conversions: kMaxScale for %ld, then the pack
// name, the data folder and the pack name again for the three %s. The pack folders are listed
// afterwards, one per line.
void PrintHelp() {
  std::printf(
      "Usage: delvers [options]\n"
      "  --scale N        window scale factor, a whole number from 1 to %ld\n"
      "                   (default: as last time, or the largest that fits)\n"
      "  --fullscreen     start in fullscreen (F11 toggles; default: as last time)\n"
      "  --dir DIR        read %s from DIR and keep the player's files there\n"
      "  --caves FILE     play the caves of FILE in place of the built-in ones of their rows\n"
      "  --edit FILE      edit a cave of FILE (made when missing) in the cave editor\n"
      "  --cave N         with --edit: the cave of row N (default: the file's first)\n"
      "  --record FILE    write this session as a replayable script\n"
      "  --headless       run without window and sound\n"
      "  --script FILE    headless: run the commands of FILE\n"
      "  --clock MS       headless: the virtual clock at start (default 100000)\n"
      "  --version        show the version\n"
      "  --help           show this text\n"
      "\n"
      "Saved games, high scores, settings and the name are kept in\n"
      "  %s\n"
      "($XDG_DATA_HOME/delvers, or ~/.local/share/delvers). The data pack %s is looked for in\n",
      kMaxScale, kPackFileName, DataDir(), kPackFileName);
  for (const std::string& folder : PackFolders()) std::printf("  %s\n", folder.c_str());
}

// The option's name is printed first and the text straight after it, so each text starts with a
// space, e.g. "--cave needs a row ...". Returns kUsageExit so that callers can return its result
// directly.
int OptionError(const char* text, const char* option) {
  std::fprintf(stderr, "delvers: %s%s\n(delvers --help lists every option)\n", option, text);
  return kUsageExit;
}

// Accepts a decimal number only if strtol consumed all of the text and the value lies in [low,
// high]. For example "12x" fails because end stops at 'x', "" fails on the first test, and "-1"
// fails when low is 1. out is left untouched on failure.
bool ParseCount(const char* text, long low, long high, long& out) {
  char* end = nullptr;
  // Cleared so that an ERANGE seen afterwards can only come from this strtol call.
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (!*text || *end || errno != 0 || value < low || value > high) return false;
  out = value;
  return true;
}

// Everything before the game's own start: the pack found, the data folder made and claimed.
// Nothing is written anywhere until the pack has been found.
int PrepareStart(bool headless) {
  if (!PackOpen()) {
    std::fprintf(stderr, "delvers: %s\n", PackProblem());
    // Headless runs report only on stderr, with no message box.
    if (!headless) ShowStartupMessage("Delvers cannot start", PackProblem());
    return kNoPackExit;
  }
  AdoptEarlierCaveSetFolder();
  if (!MakeDataDir()) {
    // The game still runs; every save then says why it failed.
    std::fprintf(stderr, "delvers: could not make the folder %s: %s\n", DataDir(), std::strerror(errno));
    // Returning here also skips the copies of old files and the instance lock, so nothing prevents
    // a second copy from starting.
    return 0;
  }
  CopyOldStoredFiles();
  CopySettingsIntoCaveSet();
  ForgetMarksOfChangedCustomCaves();
  // Headless runs (tests, scripts) never count as a second copy of the game.
  if (headless) return 0;
  // The name is appended straight to DataDir(), so the lock file lands inside the folder only when
  // DataDir() ends in a separator.
  const std::string lock = std::string(DataDir()) + "delvers.lock";
  if (!AcquireInstanceLock(lock.c_str())) {
    const char* text = "Delvers is already running.";
    std::fprintf(stderr, "%s\n", text);
    ShowStartupMessage("Delvers", text);
    return kAlreadyRunningExit;
  }
  return 0;
}

}  // namespace

// Every argument is checked first. Then come the help, the checks between options, the custom
// caves and PrepareStart, and finally a run of either the editor or the game.
int main(int argc, char** argv) {
  KitOptions options;
#ifdef __EMSCRIPTEN__
  options.makeWindowBackend = MakeWebBackend;
  options.showHeadless = ShowHeadlessInPage;  // a script given to the page runs in sight
#else
  options.makeWindowBackend = MakeSdlBackend;
#endif
  const char* cavesPath = nullptr;
  const char* editPath = nullptr;
  long editRow = -1;
  bool help = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // Null for the last argument. An option that takes a value uses it and steps i past it.
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    long number = 0;
    // Only a flag is set here, so the arguments after --help are still checked and an invalid one
    // reports an error instead of the help. --version, by contrast, returns at once.
    if (std::strcmp(arg, "--help") == 0) {
      help = true;
    } else if (std::strcmp(arg, "--version") == 0) {
      std::printf("delvers %s\n", DELVERS_VERSION);
      return 0;
    } else if (std::strcmp(arg, "--headless") == 0) {
      options.headless = true;
    } else if (std::strcmp(arg, "--fullscreen") == 0) {
      options.fullscreen = true;
    } else if (std::strcmp(arg, "--scale") == 0) {
      if (value == nullptr || !ParseCount(value, 1, kMaxScale, number)) {
        char text[64];
        std::snprintf(text, sizeof text, " needs a whole number from 1 to %ld", kMaxScale);
        return OptionError(text, arg);
      }
      options.scale = static_cast<int>(number);
      ++i;
    } else if (std::strcmp(arg, "--clock") == 0) {
      if (value == nullptr || !ParseCount(value, 0, 0xFFFFFFFFL, number)) {
        return OptionError(" needs a whole number of milliseconds from 0 to 4294967295", arg);
      }
      options.startClock = static_cast<uint32_t>(number);
      options.startClockGiven = true;
      ++i;
    } else if (std::strcmp(arg, "--script") == 0) {
      if (value == nullptr) return OptionError(" needs a file name", arg);
      // A script implies headless, so --clock is accepted together with --script alone.
      options.scriptPath = argv[++i];
      options.headless = true;
    } else if (std::strcmp(arg, "--record") == 0) {
      if (value == nullptr) return OptionError(" needs a file name", arg);
      options.recordPath = argv[++i];
    } else if (std::strcmp(arg, "--caves") == 0) {
      if (value == nullptr) return OptionError(" needs a file name", arg);
      cavesPath = argv[++i];
    } else if (std::strcmp(arg, "--edit") == 0) {
      if (value == nullptr) return OptionError(" needs a file name", arg);
      editPath = argv[++i];
    } else if (std::strcmp(arg, "--cave") == 0) {
      if (value == nullptr || !ParseCount(value, 0, kLevelTableRows - 1, number)) {
        return OptionError(" needs a row from 0 to 119", arg);
      }
      editRow = number;
      ++i;
    } else if (std::strcmp(arg, "--dir") == 0) {
      if (value == nullptr) return OptionError(" needs a folder", arg);
      // Takes effect at once, before the static apps further down are built and read their stored
      // settings.
      SetProgramDir(argv[++i]);
    } else {
      return OptionError(" is not an option", arg);
    }
  }
  if (help) {
    PrintHelp();
    return 0;
  }
  // An option that only means something beside another is an error alone, not ignored.
  if (editRow >= 0 && editPath == nullptr) return OptionError(" needs --edit FILE (the cave of FILE to edit)", "--cave");
  if (options.startClockGiven && !options.headless) return OptionError(" needs --headless or --script", "--clock");
  // The custom caves are loaded and their cave-set folder chosen before PrepareStart, because
  // PrepareStart copies the settings into the cave set that is current.
  if (cavesPath != nullptr) {
    if (!LoadCustomCaves(cavesPath)) return kUsageExit;
    SetCaveSetFolder(CustomCaveSetName());
  }
  SetAudioDisabled(options.headless);
  // A nonzero result becomes the exit code. A result of 0 continues even when the data folder
  // could not be made.
  if (const int failed = PrepareStart(options.headless)) return failed;
  // Headless runs (tests, replays) leave the window's place alone.
  if (!options.headless) LoadWindowPlace(options.window);
  if (editPath != nullptr) {
    std::string error;
    // editRow is still -1 here when --cave was not given.
    if (!OpenEditedCave(editPath, static_cast<int>(editRow), error)) {
      std::fprintf(stderr, "delvers: %s\n", error.c_str());
      return kUsageExit;
    }
    static EditorApp editor;  // after --dir, like the game: it reads the stored settings
    return KitRun(editor, options);
  }
  static GameApp app;  // constructed after --dir: it reads the stored settings from there
  const int exitCode = KitRun(app, options);
  KitWindowPlace place;
  // Only the game's run saves the window place; the editor returns above without saving it.
  if (!options.headless && KitLastWindowPlace(place)) SaveWindowPlace(place);
  return exitCode;
}
