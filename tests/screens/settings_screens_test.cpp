// The settings family: the level boxes and what each touch changes, the restart note, Ok and
// Cancel with the settings copy, key assignment on "Define Controls", and the control methods.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "audio/mixer.h"
#include "glyph_reader.h"
#include "menu_fixture.h"
#include "screens/dialogs.h"
#include "screens/input.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "screens/settings_screens.h"
#include "store/settings.h"

namespace {

constexpr int kOk[2] = {70, 195};       // the settings screen's Ok, at (60, 192), and anchor 2
constexpr int kCancel[2] = {150, 195};  // the settings screen's Cancel, at (140, 192), and anchor 3
constexpr int kDefineControls[2] = {80, 170};  // the picture at anchor 38, 83 x 31
constexpr int kSelectControlMethod[2] = {100, 170};  // anchor 40
constexpr int kDarkBox = 635, kLitBox = 636;
constexpr int kQualityTop = 53, kSoundTop = 73, kMusicTop = 93;  // anchor 31's y + 3, 23, 43

// A touch inside level box i of the row whose top is given.
int BoxX(int box) { return 133 + 11 * box + 5; }
// A touch on action row r's key button.
int KeyButtonY(int row) { return 35 + 20 * row + 10; }

class SettingsFamily : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    UseCodedGlyphSheets();
    ResetSettings();
    for (int action = 0; action < 8; ++action) GameSettings.actionKeys[action] = 1000 + action;
    Speaker.volumeSounds(64);
    Speaker.volumeMusics(64);
  }
  // Opens the settings screen from `opener` and shows its first frame.
  void OpenSettings(int32_t opener) {
    ShowScreen(opener);
    GoToScreen(SettingsScreen, true);
    Settle();
    ASSERT_EQ(CurrentScreen, SettingsScreen);
  }
  // Taps and lets the requested screen come in.
  void TapAndSettle(int x, int y) {
    Tap(x, y);
    Settle();
  }
  void TapAndSettle(const int (&at)[2]) { TapAndSettle(at[0], at[1]); }
  // A frame on a clean screen: the fixture's pictures do not cover all of it.
  void FreshFrame(uint32_t ms = 20) {
    SelectTarget(nullptr);
    FillSurface(0xFFFF);
    Frame(ms);
  }
  // Which of the six boxes of a row are lit, as a string of '1' and '0'.
  std::string LitBoxes(int top) {
    std::string lit;
    for (int box = 0; box < 6; ++box) {
      const int picture = PictureAt(133 + 11 * box + 2, top + 2);
      lit += picture == kLitBox ? '1' : picture == kDarkBox ? '0' : '?';
    }
    return lit;
  }
  // The note's lines, centred under Ok and Cancel.
  static int NoteX(const char* line) { return 120 - SmallTextWidth(line) / 2; }
  bool RestartNoteShown() {
    const bool first = ReadScreenText(NoteX(kNote[0]), kNoteTop, 21, ReadFont::Small) == kNote[0];
    const bool second = ReadScreenText(NoteX(kNote[1]), kNoteTop + 9, 18, ReadFont::Small) == kNote[1];
    EXPECT_EQ(first, second);
    return first && second;
  }
  static constexpr const char* kNote[2] = {"Audio quality changes", "at the next start."};
  static constexpr int kNoteTop = 216;
  // The settings as the file holds them.
  Settings Stored() {
    const Settings live = GameSettings;
    ResetSettings();
    LoadSettings();
    const Settings stored = GameSettings;
    GameSettings = live;
    return stored;
  }
  bool SettingsFileWritten() const { return std::filesystem::exists(dir_ + "/settings.pdb"); }
};

TEST_F(SettingsFamily, EachLevelBoxSetsItsRowAndLightsTheBoxesUpToIt) {
  const struct {
    int top;
    int32_t* value;
    int box;
    const char* lit;
  } kCases[] = {
      {kSoundTop, &GameSettings.soundVolume, 3, "111100"},  // the fourth box: volume 3
      {kSoundTop, &GameSettings.soundVolume, 0, "100000"},
      {kMusicTop, &GameSettings.musicVolume, 5, "111111"},
      {kMusicTop, &GameSettings.musicVolume, 1, "110000"},
      {kQualityTop, &GameSettings.audioQuality, 4, "111110"},
  };
  OpenSettings(TitleMenu);
  for (const auto& c : kCases) {
    SoundsStarted();
    Tap(BoxX(c.box), c.top + 5);
    EXPECT_EQ(*c.value, c.box) << c.top;
    EXPECT_EQ(SoundsStarted(), std::set<int>{kClickSound});
    FreshFrame();
    EXPECT_EQ(LitBoxes(c.top), c.lit) << c.top << " box " << c.box;
  }
  EXPECT_EQ(RequestedScreen, SettingsScreen);
}

TEST_F(SettingsFamily, VolumesApplyAtOnce) {
  OpenSettings(TitleMenu);
  Tap(BoxX(3), kSoundTop + 5);
  EXPECT_EQ(Mixer.soundVolume, kVolumeTable[3]);
  EXPECT_EQ(Mixer.musicVolume, 64);
  Tap(BoxX(1), kMusicTop + 9);  // the box's last row
  EXPECT_EQ(Mixer.musicVolume, kVolumeTable[1]);
  Tap(BoxX(1), kMusicTop + 10);  // just below it: nothing
  EXPECT_EQ(GameSettings.musicVolume, 1);
  Tap(133 + 66, kSoundTop + 5);  // past the sixth box
  EXPECT_EQ(GameSettings.soundVolume, 3);
}

TEST_F(SettingsFamily, QualityShowsTheRestartNoteUntilTheNextTouchTheOrientationNeedsNone) {
  OpenSettings(TitleMenu);
  FreshFrame();
  EXPECT_FALSE(RestartNoteShown());

  Tap(BoxX(1), kQualityTop + 5);
  FreshFrame();
  EXPECT_TRUE(RestartNoteShown());
  Tap(BoxX(2), kSoundTop + 5);
  FreshFrame();
  EXPECT_FALSE(RestartNoteShown()) << "a volume touch hides it";

  Tap(140, 160);  // the left box of the orientation pair: rotated
  EXPECT_EQ(GameSettings.orientation, 1);
  FreshFrame();
  EXPECT_FALSE(RestartNoteShown()) << "the orientation applies as the settings are left";
  EXPECT_EQ(PictureAt(150, 150), 642);
  Tap(190, 160);  // the right box: upright
  EXPECT_EQ(GameSettings.orientation, 0);
  FreshFrame();
  EXPECT_EQ(PictureAt(150, 150), 641);
  Tap(BoxX(3), kQualityTop + 5);
  FreshFrame();
  ASSERT_TRUE(RestartNoteShown());
  Tap(5, 5);  // a touch on nothing hides it
  FreshFrame();
  EXPECT_FALSE(RestartNoteShown());
}

TEST_F(SettingsFamily, HintChoicesAndTheirMarkedPictures) {
  const struct {
    int x;
    int32_t hints;
    int marked, markedX;
  } kCases[] = {{60, 0, 637, 42}, {120, 1, 638, 101}, {170, 2, 639, 142}};
  OpenSettings(TitleMenu);
  for (const auto& c : kCases) {
    Tap(c.x, 130);
    EXPECT_EQ(GameSettings.showHints, c.hints);
    FreshFrame();
    EXPECT_EQ(PictureAt(c.markedX, 122), c.marked);
    if (c.hints != 0) {
      EXPECT_EQ(PictureAt(42, 122), 640) << "the three choices";
    }
  }
}

TEST_F(SettingsFamily, LabelsAndTitleTexts) {
  OpenSettings(TitleMenu);
  FreshFrame();
  // The colons lie under the fixture's 24-pixel level boxes.
  EXPECT_EQ(ReadScreenText(41, 70, 12), "Sound volume");
  EXPECT_EQ(ReadScreenText(41, 90, 12), "Music volume");
  EXPECT_EQ(ReadScreenText(43, 110, 11), "Show hints:");
  EXPECT_EQ(ReadScreenText(37, 145, 12), "Orientation:");
  EXPECT_EQ(PictureAt(41, 158), 643) << "the define-controls button at anchor 38";
  // Every glyph cell of the label, the colon's too, ends left of the orientation pair.
  for (int y = 145; y < 157; ++y) {
    for (int x = 128; x < 208; ++x) {
      const int code = PictureAt(x, y) - kGlyphColourBase;
      ASSERT_FALSE(code > 32 && code < 128) << x << "," << y;
    }
  }
}

// The restart note stays inside the panel, between the pillars (x 30 to 208) and above the
// screen's edge, clear of Ok and Cancel; its two lines keep apart: the first line's cells keep
// their last row.
TEST_F(SettingsFamily, RestartNoteLiesInThePanelUnderTheButtons) {
  OpenSettings(TitleMenu);
  Tap(BoxX(1), kQualityTop + 5);
  FreshFrame();
  ASSERT_TRUE(RestartNoteShown());
  const std::string first = kNote[0];
  for (int i = 0; i < static_cast<int>(first.size()); ++i) {
    if (first[i] == ' ') continue;
    EXPECT_EQ(PictureAt(NoteX(kNote[0]) + 7 * i + 1, kNoteTop + 7), kGlyphColourBase + first[i]) << i;
  }
  // Under the buttons' labels (their cells end at row 208) only the note's glyphs are drawn.
  for (int y = 208; y < 240; ++y) {
    for (int x = 0; x < 240; ++x) {
      const int code = PictureAt(x, y) - kGlyphColourBase;
      if (code <= 32 || code >= 128) continue;
      ASSERT_TRUE(x >= 30 && x < 208 && y > 212 && y < 238) << x << "," << y;
    }
  }
}

// Across the hint choices, the orientation pair, the define-controls picture, Ok and Cancel, one
// touch sets one thing at most.
TEST_F(SettingsFamily, OneTouchSetsOneThing) {
  OpenSettings(TitleMenu);
  for (int y = 110; y < 214; ++y) {
    for (int x = 30; x < 215; ++x) {
      GameSettings.showHints = SettingsCopy.showHints = 7;  // Cancel puts back what it finds
      GameSettings.orientation = SettingsCopy.orientation = 7;
      RequestedScreen = SettingsScreen;
      SettingsTouch(x, y);
      const int changed = (GameSettings.showHints != 7) + (GameSettings.orientation != 7) +
                          (RequestedScreen != SettingsScreen);
      ASSERT_LE(changed, 1) << x << "," << y;
    }
  }
  OpenSettings(TitleMenu);
  GameSettings.showHints = 0;
  GameSettings.orientation = 0;
  Tap(150, 145);  // where the "Never" box used to reach into the rotated box
  EXPECT_EQ(GameSettings.showHints, 0);
  EXPECT_EQ(GameSettings.orientation, 1);
}

TEST_F(SettingsFamily, CancelPutsTheFiveValuesBackAppliesAndSaves) {
  GameSettings.musicVolume = 2;
  GameSettings.showHints = 1;
  OpenSettings(GameMenu);
  Tap(BoxX(5), kMusicTop + 5);
  Tap(BoxX(0), kSoundTop + 5);
  Tap(BoxX(5), kQualityTop + 5);
  Tap(140, 160);
  Tap(170, 130);
  ASSERT_EQ(Mixer.musicVolume, kVolumeTable[5]);

  Tap(kCancel[0], kCancel[1]);
  EXPECT_EQ(RequestedScreen, GameMenu);
  EXPECT_EQ(GameSettings.musicVolume, 2);
  EXPECT_EQ(GameSettings.soundVolume, 5);
  EXPECT_EQ(GameSettings.audioQuality, 2);
  EXPECT_EQ(GameSettings.orientation, 0);
  EXPECT_EQ(GameSettings.showHints, 1);
  EXPECT_EQ(Mixer.musicVolume, kVolumeTable[2]);
  EXPECT_EQ(Mixer.soundVolume, kVolumeTable[5]);
  ASSERT_TRUE(SettingsFileWritten());
  EXPECT_EQ(Stored().musicVolume, 2);
}

TEST_F(SettingsFamily, OkKeepsTheValuesSavesAndGoesBack) {
  OpenSettings(TitleMenu);
  Tap(BoxX(1), kMusicTop + 5);
  Tap(120, 130);
  Tap(kOk[0], kOk[1]);
  EXPECT_EQ(RequestedScreen, TitleMenu);
  EXPECT_EQ(ReturnScreen, SettingsScreen);
  EXPECT_EQ(GameSettings.musicVolume, 1);
  EXPECT_EQ(Stored().musicVolume, 1);
  EXPECT_EQ(Stored().showHints, 1);
}

// The controls picture ends above Ok: its last row opens "Define Controls", and Ok's first row
// only goes back (both at once would leave the family with no way back).
TEST_F(SettingsFamily, TheControlsPictureAndOkKeepApart) {
  OpenSettings(GameMenu);
  TapAndSettle(70, 187);
  EXPECT_EQ(CurrentScreen, DefineControls);
  EXPECT_EQ(ReturnScreen, GameMenu) << "Ok did not go back as well";
  OpenSettings(GameMenu);
  TapAndSettle(70, 192);
  EXPECT_EQ(CurrentScreen, GameMenu);
}

TEST_F(SettingsFamily, KeysAndMethodConfirmedInsideSurviveALaterCancel) {
  OpenSettings(GameMenu);
  TapAndSettle(kDefineControls);
  ASSERT_EQ(CurrentScreen, DefineControls);
  Tap(160, KeyButtonY(2));  // Move Up
  app_.OnKeyDown(77);
  app_.OnKeyUp(77);
  TapAndSettle(kSelectControlMethod);
  ASSERT_EQ(CurrentScreen, ControlMethodScreen);
  Tap(100, 120);  // step by step
  TapAndSettle(80, 195);  // Ok at anchor 45
  ASSERT_EQ(CurrentScreen, DefineControls);
  TapAndSettle(kOk);
  ASSERT_EQ(CurrentScreen, SettingsScreen);
  EXPECT_EQ(ReturnScreen, GameMenu) << "the family never touches the return register";

  Tap(BoxX(0), kMusicTop + 5);
  TapAndSettle(kCancel);
  EXPECT_EQ(CurrentScreen, GameMenu);
  EXPECT_EQ(GameSettings.actionKeys[ActionUp], 77);
  EXPECT_EQ(GameSettings.controlMethod, 1);
  EXPECT_EQ(GameSettings.musicVolume, 5);
  EXPECT_EQ(Stored().actionKeys[ActionUp], 77);
}

class DefineControlsScreen : public SettingsFamily {
 protected:
  void SetUp() override {
    SettingsFamily::SetUp();
    OpenSettings(TitleMenu);
    TapAndSettle(kDefineControls);
    ASSERT_EQ(CurrentScreen, DefineControls);
    ASSERT_EQ(ReturnScreen, TitleMenu);
  }
  // The key button's text, ten characters from its first.
  std::string KeyButton(int row) { return ReadScreenText(138, 39 + 20 * row, 10); }
  std::string Prompt() { return ReadScreenText(40, 30, 24, ReadFont::Small); }
};

// Each row names its action's key as the desktop does; an action without a key says so.
TEST_F(DefineControlsScreen, RowsShowTheirLabelsAndTheKeyOfEachAction) {
  const int32_t keys[6] = {37, 0, 'W', 8, 32, 16};
  const char* kButtons[6] = {" Left     ", "Unpick    ", "  W       ", "Backspace ", "Space     ", "Shift     "};
  for (int row = 0; row < 6; ++row) GameSettings.actionKeys[row < 4 ? row : row == 4 ? ActionSelect : ActionButton] = keys[row];
  FreshFrame();
  const char* kLabels[6] = {"Move left:", "Move Right:", "Move Up:", "Move Down:", "Select Button:", "Action Button:"};
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(ReadScreenText(34, 40 + 20 * row, 14), std::string(kLabels[row]).append(14 - strlen(kLabels[row]), ' '));
    EXPECT_EQ(KeyButton(row), kButtons[row]) << row;
  }
}

// The longest key name fits its button before the pillar (x 212), and a touch anywhere on it
// picks its row; every row's prompt ends before the pillar too.
TEST_F(DefineControlsScreen, LongKeyNamesAndThePromptStayInsideTheDialog) {
  GameSettings.actionKeys[ActionLeft] = 145;  // ScrollLock, the longest name a key gives
  FreshFrame();
  EXPECT_EQ(KeyButton(0), "ScrollLock");
  Tap(134 + 7 * 10 + 6, KeyButtonY(0));
  EXPECT_EQ(RedefineSlot, 1 + ActionLeft);
  Tap(160, KeyButtonY(0));
  for (int row = 0; row < 6; ++row) {
    Tap(150, KeyButtonY(row));
    ASSERT_EQ(RedefineSlot, row < 4 ? row + 1 : row == 4 ? 1 + ActionSelect : 1 + ActionButton);
    std::string seen;
    for (int frame = 0; frame < 2 && seen.find('?') == std::string::npos; ++frame) {
      FreshFrame(240);
      seen = Prompt();  // 24 characters from x 40 reach x 208
    }
    EXPECT_EQ(seen.substr(0, 8), "Key for ") << row;
    EXPECT_NE(seen.find('?'), std::string::npos) << seen;
    Tap(150, KeyButtonY(row));
  }
}

TEST_F(DefineControlsScreen, AKeyPressedWhileWaitingIsAssignedAndTakenFromItsOldAction) {
  Tap(160, KeyButtonY(5));  // Action Button: action 6
  EXPECT_EQ(RedefineSlot, 7);
  app_.OnKeyDown(1004);  // the Select Button's key
  app_.OnKeyUp(1004);
  EXPECT_EQ(RedefineSlot, 0);
  EXPECT_EQ(GameSettings.actionKeys[ActionButton], 1004);
  EXPECT_EQ(GameSettings.actionKeys[ActionSelect], 0);
  FreshFrame();
  EXPECT_EQ(KeyButton(4), "Unpick    ");
  EXPECT_EQ(KeyButton(5), "Key 1004  ") << "the new key shows at once";
  app_.OnKeyDown(55);  // no wait: nothing changes
  EXPECT_EQ(GameSettings.actionKeys[ActionButton], 1004);
}

TEST_F(DefineControlsScreen, ThePromptBlinksEvery240Milliseconds) {
  Tap(160, KeyButtonY(2));
  bool shown[4];
  for (bool& s : shown) {
    FreshFrame(240);
    s = Prompt() == "Key for Move Up?        ";
    if (!s) {
      EXPECT_EQ(Prompt(), std::string(24, ' '));
    }
  }
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_EQ(shown[0], shown[2]);
  EXPECT_EQ(shown[1], shown[3]);
  // A second touch on a key button only cancels the wait.
  Tap(160, KeyButtonY(3));
  EXPECT_EQ(RedefineSlot, 0);
  for (int i = 0; i < 2; ++i) {
    FreshFrame(240);
    EXPECT_EQ(Prompt(), std::string(24, ' '));
  }
}

TEST_F(DefineControlsScreen, OkWhileWaitingCancelsTheWaitAndASecondOkReturns) {
  Tap(160, KeyButtonY(0));
  ASSERT_NE(RedefineSlot, 0);
  Tap(kOk[0], kOk[1]);
  EXPECT_EQ(RedefineSlot, 0);
  EXPECT_EQ(RequestedScreen, DefineControls);
  EXPECT_FALSE(SettingsFileWritten());
  Tap(kOk[0], kOk[1]);
  EXPECT_EQ(RequestedScreen, SettingsScreen);
  EXPECT_EQ(ReturnScreen, TitleMenu);
  EXPECT_TRUE(SettingsFileWritten());
}

TEST_F(DefineControlsScreen, CancelPutsTheKeysBackWithoutSaving) {
  Tap(160, KeyButtonY(1));
  app_.OnKeyDown(1000);  // move left's key moves to move right
  ASSERT_EQ(GameSettings.actionKeys[ActionLeft], 0);
  Tap(160, KeyButtonY(3));
  Tap(kCancel[0], kCancel[1]);  // while waiting: only the wait ends
  EXPECT_EQ(RedefineSlot, 0);
  EXPECT_EQ(RequestedScreen, DefineControls);
  Tap(kCancel[0], kCancel[1]);
  EXPECT_EQ(RequestedScreen, SettingsScreen);
  for (int action = 0; action < 8; ++action) EXPECT_EQ(GameSettings.actionKeys[action], 1000 + action);
  EXPECT_FALSE(SettingsFileWritten());
}

TEST_F(DefineControlsScreen, EnteringAgainEndsAWaitLeftOpen) {
  Tap(160, KeyButtonY(0));
  TapAndSettle(kSelectControlMethod);
  ASSERT_EQ(CurrentScreen, ControlMethodScreen);
  EXPECT_EQ(ReturnScreen, TitleMenu);
  TapAndSettle(80, 195);
  ASSERT_EQ(CurrentScreen, DefineControls);
  EXPECT_EQ(RedefineSlot, 0);
}

class ControlMethodPage : public DefineControlsScreen {
 protected:
  void SetUp() override {
    DefineControlsScreen::SetUp();
    TapAndSettle(kSelectControlMethod);
    ASSERT_EQ(CurrentScreen, ControlMethodScreen);
  }
  bool Highlighted(int buttonTop) { return PictureAt(45, buttonTop + 10) == kButtonHighlight; }
  // The description's first line on the page shown, centred at 6 pixels a character.
  std::string FirstLine(const char* line) {
    const int length = static_cast<int>(strlen(line));
    return ReadScreenText(41 + (24 - length) / 2 * 6, 133, length, ReadFont::Small);
  }
};

TEST_F(ControlMethodPage, ShowsTheIntroductionAndTheMethodInForce) {
  FreshFrame();
  EXPECT_EQ(ReadScreenText(40, 40, 22, ReadFont::Small), "  Please select one of");
  EXPECT_EQ(ReadScreenText(40, 50, 22, ReadFont::Small), " the following ways to");
  EXPECT_EQ(ReadScreenText(40, 60, 22, ReadFont::Small), "    control Tobin and ");
  EXPECT_EQ(ReadScreenText(40, 70, 24, ReadFont::Small), " Juniper with the keys  ");
  EXPECT_TRUE(Highlighted(85));
  EXPECT_FALSE(Highlighted(110));
  EXPECT_EQ(FirstLine("Continuous Movement:"), "Continuous Movement:");
  EXPECT_EQ(TextPager.linesPerPage, 5);
  EXPECT_EQ(TextPager.currentPage, 0);
  EXPECT_GT(TextPager.pageCount, 1);
}

TEST_F(ControlMethodPage, ChoosingAMethodShowsItsDescriptionFromTheFirstPage) {
  Tap(180, 195);  // the forward arrow
  ASSERT_EQ(TextPager.currentPage, 1);
  Tap(100, 120);
  EXPECT_EQ(GameSettings.controlMethod, 1);
  EXPECT_EQ(TextPager.currentPage, 0);
  FreshFrame();
  EXPECT_FALSE(Highlighted(85));
  EXPECT_TRUE(Highlighted(110));
  EXPECT_EQ(FirstLine("Step-by-Step Movement:"), "Step-by-Step Movement:");
  Tap(100, 95);
  EXPECT_EQ(GameSettings.controlMethod, 0);
  FreshFrame();
  EXPECT_EQ(FirstLine("Continuous Movement:"), "Continuous Movement:");
}

TEST_F(ControlMethodPage, CancelRestoresTheMethodOfTheSettingsScreensEntry) {
  Tap(100, 120);
  Tap(130, 195);  // Cancel at anchor 46
  EXPECT_EQ(GameSettings.controlMethod, 0);
  EXPECT_EQ(RequestedScreen, DefineControls);
  EXPECT_EQ(ReturnScreen, TitleMenu);
  EXPECT_FALSE(SettingsFileWritten());
}

TEST_F(ControlMethodPage, OkSavesTheMethod) {
  Tap(100, 120);
  Tap(80, 195);
  EXPECT_EQ(RequestedScreen, DefineControls);
  EXPECT_EQ(Stored().controlMethod, 1);
}

// The introduction picture opens "Define Controls" directly; its Cancel puts back the keys the
// player had when the picture was touched.
TEST_F(SettingsFamily, TheCopyTakenForTheIntroductionServesDefineControlsCancel) {
  GameSettings.actionKeys[ActionLeft] = 5;
  TakeSettingsCopy();
  GameSettings.actionKeys[ActionLeft] = 6;
  ShowScreen(IntroPicture);
  GoToScreen(DefineControls, true);
  Settle();
  Tap(kCancel[0], kCancel[1]);
  EXPECT_EQ(GameSettings.actionKeys[ActionLeft], 5);
}

}  // namespace
