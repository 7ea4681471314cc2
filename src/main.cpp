// delvers: start the game in a window, or headless with a script.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "audio/sound.h"
#include "data/pack.h"
#include "frame/custom_caves.h"
#include "frame/game_app.h"
#include "frame/kit/kit.h"
#include "store/window_file.h"

namespace {

void PrintUsage(FILE* out) {
  std::fprintf(out,
               "Usage: delvers [options]\n"
               "  --scale N        window scale factor (default: as last time, or the largest that fits)\n"
               "  --fullscreen     start in fullscreen (F11 toggles; default: as last time)\n"
               "  --dir DIR        read PACK0.DAT and keep the saved files in DIR\n"
               "  --caves FILE     play the caves of FILE in place of the built-in ones of their rows\n"
               "  --record FILE    write this session as a replayable script\n"
               "  --headless       run without window and sound\n"
               "  --script FILE    headless: run the commands of FILE\n"
               "  --clock MS       headless: the virtual clock at start (default 100000)\n"
               "  --help           show this text\n");
}

bool ParseCount(const char* text, long low, long high, long& out) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (!*text || *end || value < low || value > high) return false;
  out = value;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  KitOptions options;
  const char* cavesPath = nullptr;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    bool hasValue = i + 1 < argc;
    long number = 0;
    if (std::strcmp(arg, "--help") == 0) {
      PrintUsage(stdout);
      return 0;
    } else if (std::strcmp(arg, "--headless") == 0) {
      options.headless = true;
    } else if (std::strcmp(arg, "--fullscreen") == 0) {
      options.fullscreen = true;
    } else if (std::strcmp(arg, "--scale") == 0 && hasValue && ParseCount(argv[i + 1], 1, 16, number)) {
      options.scale = static_cast<int>(number);
      ++i;
    } else if (std::strcmp(arg, "--clock") == 0 && hasValue && ParseCount(argv[i + 1], 0, 0xFFFFFFFFL, number)) {
      options.startClock = static_cast<uint32_t>(number);
      options.startClockGiven = true;
      ++i;
    } else if (std::strcmp(arg, "--script") == 0 && hasValue) {
      options.scriptPath = argv[++i];
      options.headless = true;
    } else if (std::strcmp(arg, "--record") == 0 && hasValue) {
      options.recordPath = argv[++i];
    } else if (std::strcmp(arg, "--caves") == 0 && hasValue) {
      cavesPath = argv[++i];
    } else if (std::strcmp(arg, "--dir") == 0 && hasValue) {
      SetProgramDir(argv[++i]);
    } else {
      std::fprintf(stderr, "delvers: unknown or incomplete option '%s'\n", arg);
      PrintUsage(stderr);
      return 2;
    }
  }
  if (cavesPath != nullptr && !LoadCustomCaves(cavesPath)) return 2;
  SetAudioDisabled(options.headless);
  // Headless runs (tests, replays) leave the window's place alone.
  if (!options.headless) LoadWindowPlace(options.window);
  static GameApp app;  // constructed after --dir: it reads the stored settings from there
  const int exitCode = KitRun(app, options);
  KitWindowPlace place;
  if (!options.headless && KitLastWindowPlace(place)) SaveWindowPlace(place);
  return exitCode;
}
