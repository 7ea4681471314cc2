#include "frame/orientation.h"

#include "frame/graphics.h"
#include "kit/kit.h"
#include "screens/screen.h"
#include "screens/settings_screens.h"
#include "store/settings.h"
#include "view/view_state.h"

int32_t OrientationOfSettings() { return GameSettings.orientation != 0 ? 3 : 0; }

// The explore pad (72 x 74) sits in the playfield's bottom-right corner in both orientations,
// clear of every number of the status bar; explore mode scrolls far enough to uncover it.
void PlaceArrowPad() {
  ArrowPadOrigin[0] = 164;
  ArrowPadOrigin[1] = 162;
}

// The playfield stays the 240 x 240 square at the top left in both orientations: a cave in
// progress keeps its view, and the next cave start centres the camera for the new screen.
void FollowOrientationSetting() {
  const int32_t wanted = OrientationOfSettings();
  if (wanted == Landscape || InSettingsFamily(RequestedScreen)) return;
  if (!SetOrientation(wanted)) return;  // no room for the new shape: the next start takes it
  Landscape = wanted;
  FitFadeSurfaces();
  ShowTwinImages();
  PlaceArrowPad();
  FullRedraw = 1;
}
