// The settings family, plain for now: the three screens move among themselves without touching
// the return register, so the settings screen's Ok or Cancel goes back to whichever screen
// opened the family.
#include "frame/frame_state.h"
#include "screens/anchored_dialog.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "store/settings.h"

namespace {

constexpr int kSettingsHeader = 6;
constexpr int kDefineControlsPicture = 643;
const char kControlMethodLabel[] = "Select Control Method";

}  // namespace

void SettingsDraw(bool) {
  DrawHeader(kSettingsHeader);
  DrawTitleAt("Settings/Controls", 30);
  DrawSurface(ScreenAnchor[38].x, ScreenAnchor[38].y, Images[kDefineControlsPicture]);
  DrawOkCancel();
}

void SettingsTouch(int px, int py) {
  const AnchorPoint controls = ScreenAnchor[38];
  if (OkHit(px, py) || CancelHit(px, py)) {
    SaveAllStores();
    GoBack();
  }
  if (InRect(controls.x, controls.y, controls.x + 83, controls.y + 31, px, py, true)) GoToScreen(DefineControls, false);
}

void DefineControlsDraw(bool) {
  DrawHeader(kCurrentHeader);
  DrawTitleAt("Define Controls", 39);
  DrawButtonAt(kControlMethodLabel, 40);
  DrawOkCancel();
}

void DefineControlsTouch(int px, int py) {
  if (OkHit(px, py)) {
    SaveAllStores();
    GoToScreen(SettingsScreen, false);
  }
  if (CancelHit(px, py)) GoToScreen(SettingsScreen, false);
  if (ButtonAtHit(kControlMethodLabel, 40, px, py)) GoToScreen(ControlMethodScreen, false);
}

void ControlMethodDraw(bool) {
  DrawHeader(kCurrentHeader);
  DrawTitleAt("Control Method", 52);
  DrawButtonAt(kOkLabel, 45);
  DrawButtonAt(kCancelLabel, 46);
}

void ControlMethodTouch(int px, int py) {
  if (ButtonAtHit(kOkLabel, 45, px, py)) {
    GoToScreen(DefineControls, false);
    SaveAllStores();
  }
  if (ButtonAtHit(kCancelLabel, 46, px, py)) GoToScreen(DefineControls, false);
}
