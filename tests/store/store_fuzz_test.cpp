// A short, repeatable pass of the fuzz target over mutated valid files; the long runs use
// libFuzzer (see store_fuzz_target.cpp). Under the sanitizers any read out of bounds fails here.
#include <random>

#include "store/player_name.h"
#include "store/window_file.h"
#include "store_fixture.h"
#include "store_fuzz_target.h"

namespace {

// The fixed seed makes every run draw the same mutations, so a failing round can be repeated.
class StoreFuzzTest : public StoreTest {
 protected:
  // Flips, overwrites with extreme numbers, truncates or extends, a few times over.
  Bytes Mutate(Bytes bytes) {
    // Between one and four changes are applied to each file.
    const int changes = 1 + static_cast<int>(random_() % 4);
    for (int i = 0; i < changes; ++i) {
      // On an empty input the position is 0, so truncating and extending still have a valid place
      // to work from.
      const size_t at = bytes.empty() ? 0 : random_() % bytes.size();
      switch (random_() % 5) {
        case 0:
          if (!bytes.empty()) bytes[at] ^= static_cast<uint8_t>(1 << (random_() % 8));
          break;
        case 1: {
          static const uint32_t kExtremes[] = {0, 1, 0x7F, 0x80, 0xFF, 0xFFFF, 0x7FFFFFFF,
                                               0x80000000u, 0xFFFFFFFFu, 100, 99, 2};
          const uint32_t value = kExtremes[random_() % std::size(kExtremes)];
          // Writes the value least significant byte first, cut short where the file ends.
          for (size_t b = 0; b < 4 && at + b < bytes.size(); ++b) {
            bytes[at + b] = static_cast<uint8_t>(value >> (8 * b));
          }
          break;
        }
        case 2: bytes.resize(at); break;
        // Appends 0 to 63 bytes, all of the same random value.
        case 3: bytes.resize(bytes.size() + random_() % 64, static_cast<uint8_t>(random_())); break;
        default:
          if (!bytes.empty()) bytes[at] = static_cast<uint8_t>(random_());
          break;
      }
    }
    return bytes;
  }

  bool Run(uint8_t mode, const Bytes& content) {
    // FuzzStoredFiles reads the first byte modulo 4 as the mode, so the content follows it.
    Bytes input = {mode};
    input.insert(input.end(), content.begin(), content.end());
    return FuzzStoredFiles(input.data(), input.size());
  }

  std::mt19937 random_{20261216};
};

TEST_F(StoreFuzzTest, MutatedStoredFilesNeverLoadUnusableValues) {
  game_.hero = 1;
  game_.level = 20;
  game_.levelToStart = 21;
  std::strcpy(game_.playerName, "FUZZ");
  // Two slots are stored so that the slot file holds games to restore, which LoadedStoresUsable
  // checks slot by slot.
  ASSERT_TRUE(StoreGame(0));
  ASSERT_TRUE(StoreGame(7));
  std::vector<Bytes> files = {ReadBytes("saveslots.pdb"), ReadBytes("highscores.pdb"),
                              ReadBytes("settings.pdb")};
  // The blocks are concatenated in the order FuzzBlocks splits them: high scores, save slots, then
  // settings.
  Bytes blocks = BytesOf(HighScores);
  const Bytes slots = BytesOf(SaveSlots), settings = BytesOf(GameSettings);
  blocks.insert(blocks.end(), slots.begin(), slots.end());
  blocks.insert(blocks.end(), settings.begin(), settings.end());
  LoadPlayerName(game_);
  const Bytes registry = ReadBytes(kRegistryFileName);
  ASSERT_TRUE(SaveWindowPlace(KitWindowPlace{3, true, true, -120, 40}));
  const Bytes window = ReadBytes(kWindowFileName);

  for (int round = 0; round < 400; ++round) {
    // In mode 0 each mutated file is written under all three store names and also read as a raw
    // database.
    for (const Bytes& file : files) ASSERT_TRUE(Run(0, Mutate(file))) << "round " << round;
    ASSERT_TRUE(Run(2, Mutate(registry))) << "round " << round;
    ASSERT_TRUE(Run(3, Mutate(window))) << "round " << round;
  }
  // The mode-1 input is the live blocks mutated, saved with a valid checksum, then loaded, so the
  // range checks of loaded values see these numbers.
  for (int round = 0; round < 100; ++round) ASSERT_TRUE(Run(1, Mutate(blocks))) << round;
}

}  // namespace
