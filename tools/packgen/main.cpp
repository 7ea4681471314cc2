// packgen: builds the data pack PACK0.DAT.
//   packgen --out FILE [--assets DIR] [--levels FILE]
// --levels takes the level table text from FILE in place of the built-in caves.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/pack.h"
#include "data/pack_writer.h"
#include "placeholder_levels.h"
#include "placeholder_pictures.h"
#include "placeholder_sounds.h"

namespace {

struct Options {
  const char* out = nullptr;
  const char* assets = nullptr;  // real art replaces the placeholders later
  const char* levels = nullptr;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    const char** target = nullptr;
    if (std::strcmp(argv[i], "--out") == 0) target = &options.out;
    if (std::strcmp(argv[i], "--assets") == 0) target = &options.assets;
    if (std::strcmp(argv[i], "--levels") == 0) target = &options.levels;
    if (target == nullptr || value == nullptr) {
      std::fprintf(stderr, "packgen: unknown or incomplete option '%s'\n", argv[i]);
      return false;
    }
    *target = value;
    ++i;
  }
  if (options.out == nullptr) std::fprintf(stderr, "packgen: --out FILE is required\n");
  return options.out != nullptr;
}

bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  uint8_t chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof(chunk), file)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  bool ok = std::ferror(file) == 0;
  std::fclose(file);
  return ok;
}

bool AddPictures(std::vector<std::vector<uint8_t>>& entries) {
  for (int image = 0; image < kPackImageCount; ++image) {
    for (int version = 0; version < (image < kPackTwinImages ? 2 : 1); ++version) {
      entries.push_back(MakePlaceholderPicture(image, version == 1));
      if (entries.back().empty()) {
        std::fprintf(stderr, "packgen: could not encode picture %d\n", image);
        return false;
      }
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;

  std::vector<std::vector<uint8_t>> entries;
  if (!AddPictures(entries)) return 1;
  for (int sound = 0; sound < kPackSoundCount; ++sound) entries.push_back(MakePlaceholderSound(sound));
  for (int track = 0; track < kPackMusicCount; ++track) entries.push_back(MakePlaceholderMusic(track));

  std::vector<uint8_t> levels;
  if (options.levels != nullptr) {
    if (!ReadWholeFile(options.levels, levels)) {
      std::fprintf(stderr, "packgen: cannot read level table '%s'\n", options.levels);
      return 1;
    }
  } else {
    std::string text = MakePlaceholderLevelTable();
    levels.assign(text.begin(), text.end());
  }
  entries.push_back(std::move(levels));

  if (entries.size() != size_t(kPackEntryCount)) {
    std::fprintf(stderr, "packgen: built %zu entries, expected %d\n", entries.size(), kPackEntryCount);
    return 1;
  }
  if (!WritePack(options.out, entries)) {
    std::fprintf(stderr, "packgen: cannot write '%s'\n", options.out);
    return 1;
  }
  return 0;
}
