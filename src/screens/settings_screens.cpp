// The settings family: the settings screen (audio quality, volumes, hints, orientation),
// "Define Controls" with its key assignment, and "Control Method". The three screens move among
// themselves without touching the return register, so the settings screen's Ok or Cancel goes
// back to whichever screen opened the family.
#include "screens/settings_screens.h"

#include <cstdio>
#include <cstring>

#include "audio/sound.h"
#include "kit/kit.h"
#include "kit/ticks.h"
#include "screens/anchored_dialog.h"
#include "screens/input.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "screens/screen_focus.h"
#include "view/text.h"
#include "view/view_state.h"

Settings SettingsCopy;

namespace {

// --- the settings screen ---

constexpr int kSettingsHeader = 6;
// The choice of showHints 0, 1, 2 marked; the upright or the rotated choice marked.
constexpr int kHintMarkedPicture[3] = {kPictureHintAlwaysMarked, kPictureHintOnceMarked, kPictureHintNeverMarked};
constexpr int kOrientationPicture[2] = {kPictureUprightMarked, kPictureRotatedMarked};

constexpr int kLabelsAnchor = 31;
constexpr int kFirstBoxAnchor = 32;
constexpr int kHintChoicesAnchor = 33;
constexpr int kHintChoiceAnchor[3] = {34, 35, 36};
// Each choice's box ends where the next one begins and above the orientation pair (y 145), so
// one touch sets one thing.
constexpr int kHintChoiceWidth[3] = {59, 41, 59};
constexpr int kHintChoiceHeight = 24;
constexpr int kDefineControlsAnchor = 38;
constexpr int kDefineControlsWidth = 83;
constexpr int kDefineControlsHeight = 31;

// A value 0 to 5 shown as six boxes of 11 x 10, lit up to the value.
constexpr int kLevelBoxes = 6;
constexpr int kLevelBoxWidth = 11;
constexpr int kLevelBoxHeight = 10;

// The orientation pair: the left box chooses the rotated screen, the right one the upright.
constexpr Rect kRotatedBox{128, 145, 168, 188};
constexpr Rect kUprightBox{168, 145, 208, 188};
// Its label ends, colon included, left of the pair.
constexpr int kOrientationLabelX = 37, kOrientationLabelY = 145;

// Ok and Cancel sit a little lower than on the other dialogs: the controls picture and the
// orientation pair reach down to row 188, and the focus frame needs room around each of them.
constexpr AnchorPoint kSettingsOkAt{60, 192};
constexpr AnchorPoint kSettingsCancelAt{140, 192};

// The note that the audio quality waits for the next start, centred under Ok and Cancel; any
// touch hides it.
constexpr const char* kRestartNote[2] = {"Audio quality changes", "at the next start."};
constexpr int kRestartNoteTop = 216;
constexpr int kRestartNotePitch = 9;  // a row clear of the small font's 8-pixel cells
constexpr int kPanelCentreX = 120;
uint8_t RestartWarning = 0;

int LevelBoxX(int box) { return ScreenAnchor[kFirstBoxAnchor].x + kLevelBoxWidth * box; }

// The tops of the audio quality, sound volume and music volume rows of level boxes.
int LevelRowTop(int row) { return ScreenAnchor[kLabelsAnchor].y + 3 + 20 * row; }

Rect LevelBox(int row, int box) {
  return Rect{LevelBoxX(box), LevelRowTop(row), LevelBoxX(box) + kLevelBoxWidth, LevelRowTop(row) + kLevelBoxHeight};
}

Rect HintChoiceBox(int choice) {
  const AnchorPoint at = ScreenAnchor[kHintChoiceAnchor[choice]];
  return Rect{at.x, at.y, at.x + kHintChoiceWidth[choice], at.y + kHintChoiceHeight};
}

Rect DefineControlsBox() {
  const AnchorPoint at = ScreenAnchor[kDefineControlsAnchor];
  return Rect{at.x, at.y, at.x + kDefineControlsWidth, at.y + kDefineControlsHeight};
}

// The settings screen's rows the keys change with Left and Right, by focus area.
enum SettingsArea { QualityRow = 0, SoundRow, MusicRow, HintsRow, OrientationRow, ControlsArea };

void DrawLevelBoxes(int value, int top) {
  for (int box = 0; box < kLevelBoxes; ++box) {
    DrawSurface(LevelBoxX(box), top, Images[box <= value ? kPictureLitLevelBox : kPictureDarkLevelBox]);
  }
}

// The box of a row of level boxes under (px, py), with the click; -1 when none.
int TouchedLevelBox(int top, int px, int py) {
  for (int box = 0; box < kLevelBoxes; ++box) {
    if (InRect(LevelBoxX(box), top, LevelBoxX(box) + kLevelBoxWidth, top + kLevelBoxHeight, px, py, true)) {
      return box;
    }
  }
  return -1;
}

bool InBox(const Rect& box, int px, int py) { return InRect(box.left, box.top, box.right, box.bottom, px, py, true); }

// --- Define Controls ---

struct ActionRow {
  const char* label;
  const char* name;  // in the prompt
  int action;        // the actionKeys entry the row assigns
};

constexpr int kActionRows = 6;
constexpr ActionRow kActionRow[kActionRows] = {
    /* 0 */ {"Move left:", "Move left", ActionLeft},
    /* 1 */ {"Move Right:", "Move Right", ActionRight},
    /* 2 */ {"Move Up:", "Move Up", ActionUp},
    /* 3 */ {"Move Down:", "Move Down", ActionDown},
    /* 4 */ {"Select Button:", "Select Button", ActionSelect},
    /* 5 */ {"Action Button:", "Action Button", ActionButton},
};

constexpr int kFirstLabelAnchor = 41;
constexpr int kRowPitchAnchor = 42;  // its y is the row pitch
constexpr int kFirstKeyButtonAnchor = 43;
constexpr int kPromptAnchor = 44;
constexpr int kControlMethodButtonAnchor = 40;
// A key button names its key as the desktop does, at least as wide as "Unpick" (an action
// without a key) and at most as wide as the room before the pillar.
constexpr const char* kUnpickLabel = "Unpick";
constexpr int kKeyLabelShortest = 6;
constexpr int kKeyLabelLongest = 10;
using KeyLabel = char[kKeyLabelLongest + 1];

void KeyButtonLabel(int32_t key, KeyLabel& label) {
  char name[kKeyLabelLongest + 1];
  if (key == 0) {
    std::snprintf(name, sizeof name, "%s", kUnpickLabel);
  } else if (KeyName(key)[0] != 0) {
    std::snprintf(name, sizeof name, "%s", KeyName(key));
  } else {
    std::snprintf(name, sizeof name, "Key %d", static_cast<int>(key));  // a stored code no key gives
  }
  // Centred in the shortest width.
  const int length = static_cast<int>(std::strlen(name));
  const int pad = length < kKeyLabelShortest ? (kKeyLabelShortest - length) / 2 : 0;
  const int width = length < kKeyLabelShortest ? kKeyLabelShortest : length;
  std::memset(label, ' ', width);
  std::memcpy(label + pad, name, length);
  label[width] = 0;
}

// The row's key button, which is also its touch box.
void RowKeyLabel(int row, KeyLabel& label) { KeyButtonLabel(GameSettings.actionKeys[kActionRow[row].action], label); }
const char kControlMethodLabel[] = "Select Control Method";

int32_t PromptRow = 0;    // the row whose key is awaited
int32_t PromptBlink = 0;  // the prompt shows while odd

int RowPitch() { return ScreenAnchor[kRowPitchAnchor].y; }

// --- Control Method ---

}  // namespace

const char* const kMethodDescription[2] = {
    "Continuous Movement: Move in the selected direction for as long as the direction key is "
    "held down. Stop by letting go of the key. You don't need to let go of one direction key "
    "before pressing another. Please note that the mouse works the same way regardless of the "
    "choice you make above. To move your hero about the game screen press the mouse button "
    "anywhere in the playfield. Then drag up or down, left or right and Tobin or Juniper will "
    "move in that same direction. ",
    "Step-by-Step Movement: Press the direction key of the way you wish to move and you will "
    "move a single tile. If you keep holding the key nothing more will happen. You need to "
    "press the key for each move you wish to make! Please note that the mouse works the same "
    "way regardless of the choice you make above. To move your hero about the game screen "
    "press the mouse button anywhere in the playfield. Then drag up or down, left or right and "
    "Tobin or Juniper will move in that same direction. ",
};

namespace {

constexpr const char* kMethodIntroduction[4] = {
    "  Please select one of",
    " the following ways to",
    "    control Tobin and ",
    " Juniper with the keys",
};
constexpr const char* kContinuousLabel = " Continuous Movement ";
constexpr const char* kStepByStepLabel = "Step-by-Step Movement";
constexpr int kIntroductionAnchor = 53;
constexpr int kIntroductionPitch = 10;
constexpr int kContinuousAnchor = 47;
constexpr int kStepByStepAnchor = 48;
constexpr int kDescriptionAnchor = 51;
constexpr int kMethodOkAnchor = 45;
constexpr int kMethodCancelAnchor = 46;

// Input takes any method but 0 as step by step, and so does this screen.
int MethodShown() { return GameSettings.controlMethod == 0 ? 0 : 1; }

// The text the pager holds: a page is always drawn from the text it was laid out for, even when
// Cancel has just put the other method back.
const char* LaidOutDescription = kMethodDescription[0];

void LayOutDescription(int method) {
  TextPager.currentPage = 0;
  LaidOutDescription = kMethodDescription[method];
  LayoutText(LaidOutDescription, ShortTextLayout);
}

void ChooseMethod(int method) {
  GameSettings.controlMethod = method;
  LayOutDescription(method);
}

}  // namespace

bool InSettingsFamily(int32_t screen) {
  return screen == SettingsScreen || screen == DefineControls || screen == ControlMethodScreen;
}

void SettingsDraw(bool first) {
  if (first) {
    RestartWarning = 0;
    TakeSettingsCopy();
  }
  const int ax = ScreenAnchor[kLabelsAnchor].x, ay = ScreenAnchor[kLabelsAnchor].y;
  DrawHeader(kSettingsHeader);
  DrawTitleAt("Settings/Controls", 30);

  DrawText("Audio quality:", ax, ay, 0, 6);
  DrawLevelBoxes(GameSettings.audioQuality, LevelRowTop(QualityRow));
  DrawText("Sound volume:", ax - 2, ay + 20, 0);
  DrawLevelBoxes(GameSettings.soundVolume, LevelRowTop(SoundRow));
  DrawText("Music volume:", ax - 2, ay + 40, 0);
  DrawLevelBoxes(GameSettings.musicVolume, LevelRowTop(MusicRow));

  DrawText("Show hints:", ax, ay + 60, 0);
  const AnchorPoint choices = ScreenAnchor[kHintChoicesAnchor];
  DrawSurface(choices.x, choices.y, Images[kPictureHintChoices]);
  const int hints = GameSettings.showHints;
  if (hints >= 0 && hints <= 2) {
    const AnchorPoint marked = ScreenAnchor[kHintChoiceAnchor[hints]];
    DrawSurface(marked.x, marked.y, Images[kHintMarkedPicture[hints]]);
  }

  const int orientation = GameSettings.orientation;
  if (orientation == 0 || orientation == 1) {
    DrawSurface(kRotatedBox.left, kRotatedBox.top, Images[kOrientationPicture[orientation]]);
  }
  DrawText("Orientation:", kOrientationLabelX, kOrientationLabelY, 0);

  if (RestartWarning) {
    for (int line = 0; line < 2; ++line) {
      const char* text = kRestartNote[line];
      DrawSmallText(text, kPanelCentreX - SmallTextWidth(text) / 2, kRestartNoteTop + kRestartNotePitch * line);
    }
  }

  const AnchorPoint controls = ScreenAnchor[kDefineControlsAnchor];
  DrawSurface(controls.x, controls.y, Images[kPictureDefineControls]);
  DrawButton(kSettingsOkAt.x, kSettingsOkAt.y, kOkLabel, false);
  DrawButton(kSettingsCancelAt.x, kSettingsCancelAt.y, kCancelLabel, false);
}

void SettingsTouch(int px, int py) {
  RestartWarning = 0;

  const int quality = TouchedLevelBox(LevelRowTop(QualityRow), px, py);
  if (quality >= 0) {
    GameSettings.audioQuality = quality;
    RestartWarning = 1;
  }
  const int sound = TouchedLevelBox(LevelRowTop(SoundRow), px, py);
  if (sound >= 0) {
    GameSettings.soundVolume = sound;
    SetSoundVolume(sound);
  }
  const int music = TouchedLevelBox(LevelRowTop(MusicRow), px, py);
  if (music >= 0) {
    GameSettings.musicVolume = music;
    SetMusicVolume(music);
  }

  // The orientation applies as the settings are left with Ok.
  if (InBox(kRotatedBox, px, py)) GameSettings.orientation = 1;
  if (InBox(kUprightBox, px, py)) GameSettings.orientation = 0;
  for (int choice = 0; choice < 3; ++choice) {
    if (InBox(HintChoiceBox(choice), px, py)) {
      GameSettings.showHints = choice;
    }
  }

  if (ButtonHit(kSettingsOkAt.x, kSettingsOkAt.y, kOkLabel, px, py)) {
    SaveAllStores();
    GoBack();
  }
  if (ButtonHit(kSettingsCancelAt.x, kSettingsCancelAt.y, kCancelLabel, px, py)) {
    GameSettings.orientation = SettingsCopy.orientation;
    GameSettings.audioQuality = SettingsCopy.audioQuality;
    GameSettings.musicVolume = SettingsCopy.musicVolume;
    GameSettings.soundVolume = SettingsCopy.soundVolume;
    GameSettings.showHints = SettingsCopy.showHints;
    SaveAllStores();
    SetSoundVolume(GameSettings.soundVolume);
    SetMusicVolume(GameSettings.musicVolume);
    GoBack();
  }
  if (InBox(DefineControlsBox(), px, py)) GoToScreen(DefineControls, false);
}

// The three rows of level boxes, the hint choices and the orientation pair (each one area that
// Left and Right change), the controls picture, Ok (the default) and Cancel.
void SettingsFocus(FocusList& list) {
  for (int row = 0; row < 3; ++row) {
    AddFocusArea(list, Rect{LevelBoxX(0), LevelRowTop(row), LevelBoxX(kLevelBoxes), LevelRowTop(row) + kLevelBoxHeight});
  }
  AddFocusArea(list, Rect{HintChoiceBox(0).left, HintChoiceBox(0).top, HintChoiceBox(2).right, HintChoiceBox(2).bottom});
  AddFocusArea(list, Rect{kRotatedBox.left, kRotatedBox.top, kUprightBox.right, kUprightBox.bottom});
  AddFocusArea(list, DefineControlsBox());
  list.defaultArea = AddFocusButton(list, kSettingsOkAt.x, kSettingsOkAt.y, kOkLabel);
  list.backArea = AddFocusButton(list, kSettingsCancelAt.x, kSettingsCancelAt.y, kCancelLabel);
}

// Left and Right on a row touch the box or choice beside the current one; past the row's end
// they move the focus on, as elsewhere. Return there does nothing: the rows have no button.
bool SettingsKey(NavKey nav, int) {
  const int area = FocusedArea();
  if (!FocusVisible() || area < QualityRow || area > OrientationRow) return false;
  if (nav == NavActivate) return true;
  if (nav != NavLeft && nav != NavRight) return false;
  const int step = nav == NavLeft ? -1 : 1;
  const int32_t levels[3] = {GameSettings.audioQuality, GameSettings.soundVolume, GameSettings.musicVolume};
  if (area <= MusicRow) {
    const int box = levels[area] + step;
    if (box < 0 || box >= kLevelBoxes) return false;
    TapCentre(LevelBox(area, box));
  } else if (area == HintsRow) {
    const int choice = GameSettings.showHints + step;
    if (choice < 0 || choice > 2) return false;
    TapCentre(HintChoiceBox(choice));
  } else {
    const int32_t chosen = step < 0 ? 1 : 0;  // the left box is the rotated screen
    if (GameSettings.orientation == chosen) return false;
    TapCentre(step < 0 ? kRotatedBox : kUprightBox);
  }
  return true;
}

void DefineControlsDraw(bool first) {
  if (first) RedefineSlot = 0;
  DrawHeader(kCurrentHeader);
  DrawTitleAt("Define Controls", 39);

  const AnchorPoint label = ScreenAnchor[kFirstLabelAnchor];
  const AnchorPoint button = ScreenAnchor[kFirstKeyButtonAnchor];
  for (int row = 0; row < kActionRows; ++row) {
    DrawText(kActionRow[row].label, label.x, label.y + RowPitch() * row, 0);
    KeyLabel key;
    RowKeyLabel(row, key);
    const bool waiting = RedefineSlot != 0 && PromptRow == row;
    DrawButton(button.x, button.y + RowPitch() * row, key, waiting);
  }

  PromptBlink += TicksOf(240);
  if (RedefineSlot != 0 && PromptBlink % 2 != 0) {
    char prompt[48];
    std::snprintf(prompt, sizeof prompt, "Key for %s?", kActionRow[PromptRow].name);
    DrawSmallText(prompt, ScreenAnchor[kPromptAnchor].x, ScreenAnchor[kPromptAnchor].y);
  }

  DrawButtonAt(kControlMethodLabel, kControlMethodButtonAnchor);
  DrawOkCancel();
}

// Acts on the first button hit. While a key is awaited, Ok, Cancel and the key buttons only
// cancel the wait.
void DefineControlsTouch(int px, int py) {
  if (OkHit(px, py)) {
    if (RedefineSlot != 0) {
      RedefineSlot = 0;
      return;
    }
    SaveAllStores();
    GoToScreen(SettingsScreen, false);
    return;
  }
  if (CancelHit(px, py)) {
    if (RedefineSlot != 0) {
      RedefineSlot = 0;
      return;
    }
    for (int action = 0; action < 8; ++action) GameSettings.actionKeys[action] = SettingsCopy.actionKeys[action];
    GoToScreen(SettingsScreen, false);
    return;
  }
  const AnchorPoint button = ScreenAnchor[kFirstKeyButtonAnchor];
  for (int row = 0; row < kActionRows; ++row) {
    KeyLabel key;
    RowKeyLabel(row, key);
    if (!ButtonHit(button.x, button.y + RowPitch() * row, key, px, py)) continue;
    if (RedefineSlot != 0) {
      RedefineSlot = 0;
    } else {
      RedefineSlot = kActionRow[row].action + 1;
      PromptRow = row;
    }
    return;
  }
  if (ButtonAtHit(kControlMethodLabel, kControlMethodButtonAnchor, px, py)) GoToScreen(ControlMethodScreen, false);
}

// The six key buttons, the control method button, Ok (the default) and Cancel.
void DefineControlsFocus(FocusList& list) {
  const AnchorPoint button = ScreenAnchor[kFirstKeyButtonAnchor];
  for (int row = 0; row < kActionRows; ++row) {
    KeyLabel key;
    RowKeyLabel(row, key);
    AddFocusButton(list, button.x, button.y + RowPitch() * row, key);
  }
  const AnchorPoint method = ScreenAnchor[kControlMethodButtonAnchor];
  AddFocusButton(list, method.x, method.y, kControlMethodLabel);
  OkCancelFocus(list);
}

// Escape while a key is awaited stops the wait, as Cancel does; the other keys are assigned.
bool DefineControlsKey(NavKey nav, int) {
  if (nav != NavBack || RedefineSlot == 0) return false;
  RedefineSlot = 0;
  return true;
}

void ControlMethodDraw(bool first) {
  if (first) LayOutDescription(MethodShown());
  DrawHeader(kCurrentHeader);
  DrawTitleAt("Control Method", 52);

  const AnchorPoint intro = ScreenAnchor[kIntroductionAnchor];
  for (int line = 0; line < 4; ++line) {
    DrawSmallText(kMethodIntroduction[line], intro.x, intro.y + kIntroductionPitch * line);
  }
  const AnchorPoint continuous = ScreenAnchor[kContinuousAnchor];
  const AnchorPoint stepByStep = ScreenAnchor[kStepByStepAnchor];
  DrawButton(continuous.x, continuous.y, kContinuousLabel, MethodShown() == 0);
  DrawButton(stepByStep.x, stepByStep.y, kStepByStepLabel, MethodShown() == 1);

  const AnchorPoint description = ScreenAnchor[kDescriptionAnchor];
  DrawTextPage(description.x, description.y, LaidOutDescription);
  DrawPageArrows(false);

  DrawButtonAt(kOkLabel, kMethodOkAnchor);
  DrawButtonAt(kCancelLabel, kMethodCancelAnchor);
}

void ControlMethodTouch(int px, int py) {
  if (ButtonAtHit(kOkLabel, kMethodOkAnchor, px, py)) {
    GoToScreen(DefineControls, false);
    SaveAllStores();
  }
  if (ButtonAtHit(kCancelLabel, kMethodCancelAnchor, px, py)) {
    GoToScreen(DefineControls, false);
    GameSettings.controlMethod = SettingsCopy.controlMethod;
  }
  if (ButtonAtHit(kContinuousLabel, kContinuousAnchor, px, py)) ChooseMethod(0);
  if (ButtonAtHit(kStepByStepLabel, kStepByStepAnchor, px, py)) ChooseMethod(1);
  TouchPageArrows(px, py);
}

// The two methods, the page arrows that show, Ok (the default) and Cancel.
void ControlMethodFocus(FocusList& list) {
  const AnchorPoint continuous = ScreenAnchor[kContinuousAnchor];
  const AnchorPoint stepByStep = ScreenAnchor[kStepByStepAnchor];
  AddFocusButton(list, continuous.x, continuous.y, kContinuousLabel);
  AddFocusButton(list, stepByStep.x, stepByStep.y, kStepByStepLabel);
  AddPageArrowAreas(list, false);
  list.defaultArea = AddFocusButton(list, ScreenAnchor[kMethodOkAnchor].x, ScreenAnchor[kMethodOkAnchor].y, kOkLabel);
  list.backArea =
      AddFocusButton(list, ScreenAnchor[kMethodCancelAnchor].x, ScreenAnchor[kMethodCancelAnchor].y, kCancelLabel);
}
