// Writes the starting corpora of the fuzz targets into <out>/image, <out>/level_table,
// <out>/store and <out>/pack. Every seed is made here, by giflib, libjpeg and the game's own writers, so
// the corpora need no files from anywhere else. Usage: fuzz_make_seeds <out>
#include <stdio.h>
#include <stdlib.h>

#include <jpeglib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cave/cave_world.h"
#include "cave/game_state.h"
#include "data/gif_writer.h"
#include "data/pack.h"
#include "data/pack_writer.h"
#include "store/crc32.h"
#include "store/high_scores.h"
#include "store/player_name.h"
#include "store/save_slots.h"
#include "store/settings.h"
#include "store/window_file.h"

namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// Opens the file in binary mode and truncates it, then returns the stream state after the write,
// so a failed open or a failed write gives false.
bool WriteSeed(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// A file that is missing or cannot be opened gives an empty vector, and the callers below treat an
// empty result as failure.
Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each index i gets (i * 7 + i / 5) % colours, so every value is below colours; with colours 4, i
// = 1 gives 7 % 4 = 3 and i = 5 gives 36 % 4 = 0. colours must be from 1 to 256 for the result to
// fit a byte.
std::vector<uint8_t> Pattern(int width, int height, int colours) {
  std::vector<uint8_t> indexes(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < indexes.size(); ++i) indexes[i] = static_cast<uint8_t>((i * 7 + i / 5) % colours);
  return indexes;
}

// A small RGB picture through libjpeg's compressor.
Bytes WriteJpeg(int width, int height, bool progressive, bool gray) {
  // jpeg_std_error installs libjpeg's default handler, which ends the process on a fatal error
  // instead of returning here.
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // jpeg_mem_dest lets libjpeg allocate the output buffer and set size; it is copied into the
  // result and released with free at the end.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = gray ? 1 : 3;
  info.in_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
  // jpeg_set_defaults reads in_color_space, so the colour space and component count must be set
  // before this call.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 75, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(width) * info.input_components);
  while (info.next_scanline < info.image_height) {
    // Every sample is (i * 29 + scanline * 13) & 0xFF; for example, sample 1 on scanline 2 is 29 +
    // 26 = 55.
    for (size_t i = 0; i < row.size(); ++i) row[i] = static_cast<JSAMPLE>((i * 29 + info.next_scanline * 13) & 0xFF);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  Bytes out(buffer, buffer + size);
  free(buffer);
  return out;
}

// Builds every seed in memory first, then writes them, stopping at the first seed that is empty or
// cannot be written.
bool WriteImageSeeds(const fs::path& dir) {
  std::vector<std::pair<std::string, Bytes>> seeds;
  seeds.emplace_back("global.gif", WriteGif(MakePicture(8, 6, Pattern(8, 6, 4), TestPalette(4, 1))));
  GifPicture local = MakePicture(5, 5, Pattern(5, 5, 16));
  local.localTable = TestPalette(16, 2);
  local.interlace = true;
  seeds.emplace_back("local_interlaced.gif", WriteGif(local));
  GifPicture extensions = MakePicture(6, 4, Pattern(6, 4, 2), TestPalette(2, 3));
  extensions.transparentIndex = 1;
  extensions.comment = true;
  extensions.application = true;
  extensions.secondImage = true;
  seeds.emplace_back("extensions.gif", WriteGif(extensions));
  GifPicture noTable = MakePicture(4, 4, Pattern(4, 4, 8));
  noTable.codeBits = 3;
  seeds.emplace_back("no_table.gif", WriteGif(noTable));
  // Enough codes to fill the 4096-entry table, once with a clear code after it and once without.
  const std::vector<uint8_t> busy = Pattern(64, 48, 256);
  // Both seeds share the same 64 x 48 pixels, 3072 indexes over 256 colours, and differ only in
  // the last flag.
  seeds.emplace_back("full_table_clear.gif", WriteGifWithOwnLzw(64, 48, busy, TestPalette(256, 4), false));
  seeds.emplace_back("full_table_deferred.gif", WriteGifWithOwnLzw(64, 48, busy, TestPalette(256, 4), true));
  seeds.emplace_back("baseline.jpg", WriteJpeg(16, 16, false, false));
  seeds.emplace_back("progressive.jpg", WriteJpeg(24, 8, true, false));
  seeds.emplace_back("gray.jpg", WriteJpeg(8, 8, false, true));
  for (const auto& [name, bytes] : seeds) {
    if (bytes.empty() || !WriteSeed(dir / name, bytes)) return false;
  }
  return true;
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

bool WriteLevelTableSeeds(const fs::path& dir) {
  const std::string one =
      "1\r\n3,2,0,5,6,7,8,150,9,12,3,Cave\r\nA hint\r\nabc\r\nd f\r\n";
  const std::string two =
      ",,\r\n2\r\n\r\n3\n2,,,0\r\n1,2\n3,4,5\r\n6,,7,5,Rocks, gems, and more\r\n\r\n\n"
      "Dig down\r\nxyz\r\nuvw\r\n"
      "\r\n2,1,0,0,0,0,0,0,0,0,1\r\nSecond\r\nNo hint\r\nab\r\n";
  // Matches the benchmark's largest cave, 64 x 63. Odd rows are all '*' and even rows are all
  // spaces, each ended by "\r\n".
  std::string wide = "1\r\n64,63,0,1,50,10,5,999,0,60,4,Wide\r\nThe largest cave\r\n";
  for (int y = 0; y < 63; ++y) wide += std::string(64, y % 2 ? '*' : ' ') + "\r\n";
  return WriteSeed(dir / "one_row.txt", Text(one)) && WriteSeed(dir / "two_rows.txt", Text(two)) &&
         WriteSeed(dir / "largest_cave.txt", Text(wide));
}

// The mode byte comes first and the file's bytes follow it unchanged.
Bytes WithMode(uint8_t mode, const Bytes& content) {
  Bytes out = {mode};
  out.insert(out.end(), content.begin(), content.end());
  return out;
}

template <typename T>
void Append(Bytes& out, const T& value) {
  // Copies the object's raw bytes, padding included, in the host's byte order.
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&value);
  out.insert(out.end(), bytes, bytes + sizeof(T));
}

// The store target's first byte picks the kind of file: 0 database, 1 raw blocks, 2 registry,
// 3 the window's place.
bool WriteStoreSeeds(const fs::path& dir) {
  // mkdtemp replaces the Xs in place, so pattern then names the new directory, which becomes the
  // program directory every store below writes into.
  char pattern[] = "/tmp/delvers-fuzz-seeds-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return false;
  const fs::path program = pattern;
  SetProgramDir(pattern);
  BuildCrcTable();
  ResetHighScores();
  ClearSaveSlots();
  ResetSettings();
  Campaign game{};
  game.hero = 1;
  game.level = 20;
  game.levelToStart = 21;
  game.score = 1234;
  std::strcpy(game.playerName, "SEED");
  // The block comes from the campaign and an empty world, and it is stored in slots 0 and 5.
  const CaveWorld world{};
  const GameBlock block = BlockOf(game, world);
  bool ok = StoreGameInSlot(0, block, game) && StoreGameInSlot(5, block, game);
  // This writes the .pdb files that are read back from the program directory below.
  SaveAllStores();
  LoadPlayerName(game);
  // LoadPlayerName may overwrite the name, so it is set again before saving.
  std::strcpy(game.playerName, "SEED");
  SavePlayerName(game);

  Bytes blocks;
  // The raw-blocks seed is the three in-memory stores laid end to end.
  Append(blocks, HighScores);
  Append(blocks, SaveSlots);
  Append(blocks, GameSettings);
  ok = ok && WriteSeed(dir / "blocks", WithMode(1, blocks));
  for (const char* name : {"highscores.pdb", "saveslots.pdb", "settings.pdb"}) {
    const Bytes file = ReadFile(program / name);
    ok = ok && !file.empty() && WriteSeed(dir / name, WithMode(0, file));
  }
  const Bytes registry = ReadFile(program / kRegistryFileName);
  ok = ok && !registry.empty() && WriteSeed(dir / "registry", WithMode(2, registry));
  // This writes the window file that the next line reads.
  ok = ok && SaveWindowPlace(KitWindowPlace{3, false, true, 120, 40});
  const Bytes window = ReadFile(program / kWindowFileName);
  ok = ok && !window.empty() && WriteSeed(dir / "window.cfg", WithMode(3, window));
  // The temporary directory is removed even when a step failed, and errors from the removal are
  // ignored.
  std::error_code ignored;
  fs::remove_all(program, ignored);
  return ok;
}

}  // namespace

// A whole pack of small entries, and one with entries past the level table.
bool WritePackSeeds(const fs::path& dir) {
  // Entry k holds k % 3 bytes, each equal to k cut to a byte, so the sizes cycle 0, 1, 2. The
  // second pack has two entries past kPackEntryCount.
  for (int count : {kPackEntryCount, kPackEntryCount + 2}) {
    std::vector<Bytes> entries;
    for (int k = 0; k < count; ++k) entries.push_back(Bytes(size_t(k % 3), uint8_t(k)));
    const fs::path path = dir / ("entries_" + std::to_string(count));
    if (!WritePack(path.c_str(), entries)) return false;
  }
  return true;
}

int main(int argc, char** argv) {
  // Exit code 2 means wrong usage and 1 means a writer failed.
  if (argc != 2) {
    fprintf(stderr, "usage: %s <out>\n", argv[0]);
    return 2;
  }
  const fs::path out = argv[1];
  // create_directories without an error_code argument throws when a directory cannot be made.
  for (const char* target : {"image", "level_table", "store", "pack"}) fs::create_directories(out / target);
  // The writers run in order, and the first one that fails stops the rest.
  if (!WriteImageSeeds(out / "image") || !WriteLevelTableSeeds(out / "level_table") ||
      !WriteStoreSeeds(out / "store") || !WritePackSeeds(out / "pack")) {
    fprintf(stderr, "%s: could not write the seeds\n", argv[0]);
    return 1;
  }
  return 0;
}
