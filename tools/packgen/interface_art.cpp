// Interface art: images 0 to 9 in both orientations and 563 to 656, each drawn by its family.
#include <string>

#include "art.h"
#include "ui_families.h"
#include "ui_fonts.h"

// Sends one interface image to the family that draws it. Fixed ranges go straight to their drawer:
// fonts 563 to 568, status bars 3 to 6, backdrops 620 to 634, and game menus 612 and 644 to 656.
// Any other image is offered to the remaining families in turn, and the first that accepts it
// wins. The result is false when none does; only the status bar and scene drawers are told the
// orientation.
bool DrawInterfaceArt(int image, bool landscape, const std::string& assetsDir, Picture& out) {
  if (image >= 563 && image <= 568) return ui_art::DrawFontPicture(image, out);
  if (image >= 3 && image <= 6) return ui_art::DrawStatusBarPicture(image, landscape, assetsDir, out);
  if (image >= 620 && image <= 634) return ui_art::DrawBackdropPicture(image, out);
  if (image == 612 || (image >= 644 && image <= 656)) return ui_art::DrawGameMenuPicture(image, assetsDir, out);
  if (ui_art::DrawWidgetPicture(image, out)) return true;
  if (ui_art::DrawSettingsHelpPicture(image, assetsDir, out)) return true;
  if (ui_art::DrawMapPicture(image, out)) return true;
  if (ui_art::DrawDeadlyGrowth(image, out)) return true;
  if (ui_art::DrawScenePicture(image, landscape, assetsDir, out)) return true;
  return false;
}
