// Every store test runs in a fresh program directory with the game's records at their defaults.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "screens/game_world.h"
#include "data/pack.h"
#include "store/crc32.h"
#include "store/file_replace.h"
#include "store/high_scores.h"
#include "store/save_slots.h"
#include "store/settings.h"
#include "store/store_guard.h"
#include "view/view_state.h"

using Bytes = std::vector<uint8_t>;

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/delvers-store-XXXXXX";
    // mkdtemp fills in the XXXXXX in place, which is why pattern is a writable array. An ASSERT in
    // SetUp stops the test before it can touch any other directory.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    SetProgramDir(dir_.c_str());
    ReplaceFaultStep = -1;
    ResetStoreGuard();
    // The CRC table is built once per test so that checksums are ready for the stores' saves and
    // loads and for the tests' own Crc32 calls.
    BuildCrcTable();
    Landscape = 0;
    ResetHighScores();
    ClearSaveSlots();
    ResetSettings();
  }

  void TearDown() override {
    ReplaceFaultStep = -1;
    Landscape = 0;
    // A test may leave the directory at mode 0500. Owner rights are restored first so that
    // remove_all can delete the files inside it.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir_);
  }

  std::string PathOf(const std::string& name) const { return dir_ + "/" + name; }

  bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }

  // A missing file gives an empty vector, since the failed stream yields no characters.
  Bytes ReadBytes(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  void WriteBytes(const std::string& name, const Bytes& bytes) const {
    // The file is truncated, so shorter content fully replaces longer content.
    std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  std::string dir_;
  // The game's own way to save and load: the campaign with the running world's counters.
  bool StoreGame(int slot) { return StoreGameInSlot(slot, BlockOf(game_, World), game_); }
  // The world takes the restored block only after a successful restore, so a failed restore leaves
  // World as it was.
  bool RestoreGame(int slot) {
    GameBlock block{};
    if (!RestoreGameFromSlot(slot, block, game_)) return false;
    TakeBlock(block, game_, World);
    return true;
  }

  Campaign game_{};  // the campaign the stores save and restore
};

template <typename Block>
Bytes BytesOf(const Block& block) {
  const uint8_t* start = reinterpret_cast<const uint8_t*>(&block);
  return Bytes(start, start + sizeof(Block));
}
