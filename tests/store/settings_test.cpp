#include "store/settings.h"

#include "store_fixture.h"

namespace {

class SettingsTest : public StoreTest {
 protected:
  // The kit's key list: up, down, left, right, buttons A, B, C, Start, then others.
  void SetKitKeys() {
    const int16_t keys[kKeyListSize] = {38, 40, 37, 39, 13, 32, 17, 16, 90, 91};
    std::copy(keys, keys + kKeyListSize, kitKeys_);
  }

  // Distinct keys 101 to 108 for the actions 0 to 7.
  void AssignKeys() {
    for (int action = 0; action < 8; ++action) GameSettings.actionKeys[action] = 101 + action;
  }

  int16_t kitKeys_[kKeyListSize] = {};
};

TEST_F(SettingsTest, TheFirstRunTakesTheDefaultsAndTheDevicesKeys) {
  SetKitKeys();
  LoadAllStores();
  EXPECT_EQ(GameSettings.audioQuality, 2);
  EXPECT_EQ(GameSettings.musicVolume, 5);
  EXPECT_EQ(GameSettings.soundVolume, 5);
  EXPECT_EQ(GameSettings.showHints, 0);
  EXPECT_EQ(GameSettings.orientation, 0);
  EXPECT_EQ(GameSettings.controlMethod, 0);
  for (int32_t key : GameSettings.actionKeys) EXPECT_EQ(key, 0);  // the first load takes none

  LoadAllStores(kitKeys_);
  // left, right, up, down, B, C, Start, A
  const int32_t expected[8] = {37, 39, 38, 40, 32, 17, 16, 13};
  for (int action = 0; action < 8; ++action) {
    EXPECT_EQ(GameSettings.actionKeys[action], expected[action]) << action;
  }
  EXPECT_EQ(GameSettings.reserved[0], 0);
  EXPECT_EQ(GameSettings.reserved[1], 0);
}

TEST_F(SettingsTest, OneStoredKeyKeepsTheOthersUnassigned) {
  SetKitKeys();
  GameSettings.actionKeys[ActionSelect] = 55;
  ASSERT_TRUE(SaveSettings());
  LoadAllStores(kitKeys_);
  for (int action = 0; action < 8; ++action) {
    EXPECT_EQ(GameSettings.actionKeys[action], action == ActionSelect ? 55 : 0) << action;
  }
}

// The keyboard does not turn with the screen: each action asks for its own key in both
// orientations, whatever the live setting says.
TEST_F(SettingsTest, EachActionHasItsOwnKeyInBothOrientations) {
  AssignKeys();
  struct Case {
    int action;
    int key;
  };
  const Case cases[] = {
      {ActionLeft, 101},   {ActionRight, 102},  {ActionUp, 103},     {ActionDown, 104},
      {ActionSelect, 105}, {ActionExtraC, 106}, {ActionButton, 107}, {ActionExtraA, 108},
      {9, 102},            {16, 101},           {-1, 108},           {-8, 101},  // modulo 8
  };
  for (int landscape : {0, 3}) {
    for (int orientation : {0, 1}) {
      Landscape = landscape;
      GameSettings.orientation = orientation;
      for (const Case& c : cases) EXPECT_EQ(KeyForAction(c.action), c.key) << c.action << " in " << landscape;
    }
  }
}

// A first start in landscape stored the arrows in a turned order that only the old quarter turn
// made right. Loaded now, they are the plain arrows; any other assignment loads as stored.
TEST_F(SettingsTest, ArrowsStoredTurnedByAnEarlierLandscapeStartLoadPlain) {
  struct Case {
    int32_t stored[4];
    int32_t loaded[4];
  };
  const Case cases[] = {
      {{40, 38, 37, 39}, {37, 39, 38, 40}},  // the old landscape defaults
      {{37, 39, 38, 40}, {37, 39, 38, 40}},  // the portrait defaults
      {{65, 68, 87, 83}, {65, 68, 87, 83}},  // redefined: A D W S
      {{40, 38, 37, 0}, {40, 38, 37, 0}},    // one arrow given up: the player's own choice
  };
  for (const Case& c : cases) {
    ResetSettings();
    GameSettings.orientation = 1;
    for (int i = 0; i < 4; ++i) GameSettings.actionKeys[i] = c.stored[i];
    GameSettings.actionKeys[ActionButton] = 16;
    ASSERT_TRUE(SaveSettings());
    const Bytes stored = ReadBytes("settings.pdb");
    LoadAllStores(kitKeys_);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(GameSettings.actionKeys[i], c.loaded[i]) << c.stored[0] << " row " << i;
    EXPECT_EQ(GameSettings.actionKeys[ActionButton], 16);
    EXPECT_EQ(ReadBytes("settings.pdb"), stored) << "loading leaves the file as it is";
  }
}

TEST_F(SettingsTest, ReservedWordsAreWrittenBackUnchanged) {
  GameSettings.reserved[0] = 0x12345678;
  GameSettings.reserved[1] = -99;
  AssignKeys();
  ASSERT_TRUE(SaveSettings());
  const Bytes first = ReadBytes("settings.pdb");
  ResetSettings();
  LoadAllStores(kitKeys_);
  EXPECT_EQ(GameSettings.reserved[0], 0x12345678);
  EXPECT_EQ(GameSettings.reserved[1], -99);
  ASSERT_TRUE(SaveSettings());
  EXPECT_EQ(ReadBytes("settings.pdb"), first);
}

// Each value out of its range falls back to its own default (an orientation other than 0 is
// landscape); the others load as stored.
TEST_F(SettingsTest, AStoredValueOutOfRangeTakesItsDefault) {
  struct Case {
    int32_t Settings::*field;
    int32_t stored;
    int32_t loaded;
  };
  const Case cases[] = {
      {&Settings::audioQuality, 5, 5},   {&Settings::audioQuality, 6, 2},
      {&Settings::audioQuality, -1, 2},  {&Settings::musicVolume, 0, 0},
      {&Settings::musicVolume, 6, 5},    {&Settings::soundVolume, 1 << 30, 5},
      {&Settings::showHints, 2, 2},      {&Settings::showHints, 3, 0},
      {&Settings::orientation, 1, 1},    {&Settings::orientation, 0, 0},
      {&Settings::orientation, 3, 1},    {&Settings::orientation, -1, 1},  // as the start-up reads it
      {&Settings::controlMethod, 1, 1},  {&Settings::controlMethod, -5, 0},
  };
  for (const Case& c : cases) {
    ResetSettings();
    GameSettings.musicVolume = 3;
    GameSettings.actionKeys[2] = -12345;  // any key code is kept
    GameSettings.*c.field = c.stored;
    ASSERT_TRUE(SaveSettings());
    LoadAllStores();
    EXPECT_EQ(GameSettings.*c.field, c.loaded) << c.stored;
    if (c.field != &Settings::musicVolume) {
      EXPECT_EQ(GameSettings.musicVolume, 3);
    }
    EXPECT_EQ(GameSettings.actionKeys[2], -12345);
  }
}

TEST_F(SettingsTest, ADamagedFileLeavesTheDefaults) {
  GameSettings.musicVolume = 1;
  ASSERT_TRUE(SaveSettings());
  Bytes file = ReadBytes("settings.pdb");
  file[112 + 4] ^= 0x01;  // a bit of the music volume, scrambled
  WriteBytes("settings.pdb", file);
  LoadAllStores();
  EXPECT_EQ(GameSettings.musicVolume, 5);
}

}  // namespace
