/*
 * Tests the player name kept in registry.dat, a file holding one registry-style key and value.
 * LoadPlayerName creates the key with an empty name on first start, and rewrites it that way
 * whenever the stored value cannot be read. SavePlayerName stores the raw 16-byte buffer, but only
 * when the file already exists. A loaded name longer than ten characters is cut, and IsStandInName
 * matches only exact names.
 */
#include "store/player_name.h"

#include "store_fixture.h"

namespace {

// The registry file as we write it: key path, value name, type 1, length 16, the raw bytes.
Bytes RegistryFile(const char (&name)[16]) {
  // Layout: the key string and its terminator take 28 bytes, then the value name and its
  // terminator take 13. After them come the type 1 and the length 16 as little-endian 32-bit
  // words, and last the 16 name bytes: 65 bytes in all.
  const std::string key = "SOFTWARE\\Korvane\\DelversV10";
  const std::string value = "szPlayerName";
  Bytes bytes(key.begin(), key.end());
  bytes.push_back(0);
  bytes.insert(bytes.end(), value.begin(), value.end());
  bytes.push_back(0);
  for (uint8_t byte : {1, 0, 0, 0, 16, 0, 0, 0}) bytes.push_back(byte);
  bytes.insert(bytes.end(), name, name + 16);
  return bytes;
}

class PlayerNameTest : public StoreTest {
 protected:
  // strncpy with the full size leaves no terminator for a 16-character name; clearing the buffer
  // first makes every unused byte zero.
  void SetName(const char* name) {
    std::memset(game_.playerName, 0, sizeof(game_.playerName));
    std::strncpy(game_.playerName, name, sizeof(game_.playerName));
  }
};

const char kEmpty[16] = {};

TEST_F(PlayerNameTest, TheFirstStartCreatesTheKeyWithAnEmptyName) {
  // The leftover name shows that loading clears the name rather than keeping what was there.
  SetName("LEFTOVER");
  LoadPlayerName(game_);
  EXPECT_STREQ(game_.playerName, "");
  EXPECT_EQ(ReadBytes("registry.dat"), RegistryFile(kEmpty));
  EXPECT_EQ(ReadBytes("registry.dat").size(), 28u + 13u + 8u + 16u);
}

TEST_F(PlayerNameTest, ASavedNameComesBackAtTheNextStart) {
  LoadPlayerName(game_);
  SetName("HANNA");
  game_.playerName[12] = 'x';  // the raw buffer is stored as it is, tail and all
  SavePlayerName(game_);
  const char stored[16] = {'H', 'A', 'N', 'N', 'A', 0, 0, 0, 0, 0, 0, 0, 'x', 0, 0, 0};
  EXPECT_EQ(ReadBytes("registry.dat"), RegistryFile(stored));
  SetName("");
  LoadPlayerName(game_);
  EXPECT_STREQ(game_.playerName, "HANNA");
}

// No file has been created yet, so saving must not make one.
TEST_F(PlayerNameTest, WithoutTheKeyNothingIsSaved) {
  SetName("NOBODY");
  SavePlayerName(game_);
  EXPECT_FALSE(Exists("registry.dat"));
}

// A directory in the file's place makes creating the key fail; the name still comes back empty,
// and the directory is not touched.
TEST_F(PlayerNameTest, AKeyThatCannotBeCreatedLeavesTheNameEmpty) {
  std::filesystem::create_directory(PathOf("registry.dat"));
  SetName("GHOST");
  LoadPlayerName(game_);
  EXPECT_STREQ(game_.playerName, "");
  EXPECT_TRUE(std::filesystem::is_directory(PathOf("registry.dat")));
}

// A value we cannot read gives the empty name, written over it.
TEST_F(PlayerNameTest, AnUnreadableValueIsReplacedByTheEmptyName) {
  const char name[16] = "KIM";
  const Bytes good = RegistryFile(name);
  std::vector<std::pair<const char*, Bytes>> cases;
  // 28 bytes are the key and its terminator with no value after them. Index 41 is the type byte,
  // 45 the length's low byte, 30 lies inside the value name, and the last 16 bytes are the name
  // itself.
  cases.push_back({"key only", Bytes(good.begin(), good.begin() + 28)});
  cases.push_back({"truncated value", Bytes(good.begin(), good.end() - 1)});
  cases.push_back({"longer value", [&] { Bytes b = good; b.push_back(0); return b; }()});
  cases.push_back({"wrong type", [&] { Bytes b = good; b[41] = 3; return b; }()});
  cases.push_back({"wrong length", [&] { Bytes b = good; b[45] = 17; return b; }()});
  cases.push_back({"wrong value name", [&] { Bytes b = good; b[30] = 'Q'; return b; }()});
  cases.push_back({"wrong key", [&] { Bytes b = good; b[0] = 'X'; return b; }()});
  cases.push_back({"no terminator", [&] { Bytes b = good; std::fill(b.end() - 16, b.end(), 'A'); return b; }()});
  cases.push_back({"empty file", {}});
  for (const auto& [what, bytes] : cases) {
    WriteBytes("registry.dat", bytes);
    SetName("BEFORE");
    LoadPlayerName(game_);
    EXPECT_STREQ(game_.playerName, "") << what;
    // Every unreadable case leaves the file rewritten as the empty-name file.
    EXPECT_EQ(ReadBytes("registry.dat"), RegistryFile(kEmpty)) << what;
  }
}

// The stored 15 characters fit the 16-byte value with their terminator and are cut to 10 on load.
TEST_F(PlayerNameTest, AStoredNameLongerThanTenIsCut) {
  const char name[16] = "ABCDEFGHIJKLMNO";
  WriteBytes("registry.dat", RegistryFile(name));
  LoadPlayerName(game_);
  EXPECT_STREQ(game_.playerName, "ABCDEFGHIJ");
}

// Matching is exact and case-sensitive: a longer name, other letter case or the empty string is
// refused.
TEST_F(PlayerNameTest, TheHeroesNamesAreStandIns) {
  EXPECT_TRUE(IsStandInName("TOBIN"));
  EXPECT_TRUE(IsStandInName("JUNIPER"));
  EXPECT_FALSE(IsStandInName("TOBINA"));
  EXPECT_FALSE(IsStandInName("Tobin"));
  EXPECT_FALSE(IsStandInName(""));
}

}  // namespace
