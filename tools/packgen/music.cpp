/*
 * Loads the song text for `track` from the assets directory, compiles it into a Module with
 * CompileSong, then serializes that with WriteMod. Any failed step prints a message on stderr and
 * returns an empty vector.
 */
#include "music.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "mod_file.h"
#include "song.h"

std::vector<uint8_t> MakeMusicTrack(int track, const char* assetsDir) {
  static const char* const kSongFiles[2] = {"music/title.song", "music/play.song"};
  // `track` indexes kSongFiles, so only 0 and 1 pass.
  if (track < 0 || track > 1 || assetsDir == nullptr) {
    std::fprintf(stderr, "packgen: the music needs --assets DIR\n");
    return {};
  }
  std::string path = std::string(assetsDir) + "/" + kSongFiles[track];
  std::ifstream file(path);
  if (!file) {
    std::fprintf(stderr, "packgen: cannot read '%s'\n", path.c_str());
    return {};
  }
  std::ostringstream text;
  text << file.rdbuf();
  Module module;
  std::string error;
  if (!CompileSong(text.str(), module, error)) {
    std::fprintf(stderr, "packgen: %s: %s\n", path.c_str(), error.c_str());
    return {};
  }
  std::vector<uint8_t> bytes = WriteMod(module);
  // An empty result from WriteMod is still returned, so the caller sees the same empty vector for
  // every kind of failure.
  if (bytes.empty()) std::fprintf(stderr, "packgen: %s does not fit a module\n", path.c_str());
  return bytes;
}
