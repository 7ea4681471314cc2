// The families of the interface art, each drawn by its own source file.
#pragma once

#include <map>
#include <string>

#include "art.h"

namespace ui_art {

struct Point {
  int x, y;
};

// A 16 x 16 icon of assets/ui/icons.txt with its top-left at (x, y); `swap` recolours it.
void DrawIcon(Picture& picture, const std::string& assets, const std::string& name, int x, int y,
              const std::map<char, Rgb>* swap = nullptr);

bool DrawStatusBarPicture(int image, bool landscape, const std::string& assets, Picture& out);  // 3 to 6

// The menu backdrop as the game composes it from its three pieces (variant 0 to 6).
void DrawBackdropScene(int variant, Picture& scene);
bool DrawBackdropPicture(int image, Picture& out);  // 620 to 634

bool DrawScenePicture(int image, bool landscape, const std::string& assets, Picture& out);  // 1, 2, 8, 9, 616, 619

bool DrawGameMenuPicture(int image, const std::string& assets, Picture& out);  // 612, 644 to 656
// The in-game menu as the game composes it for world index `world`, explore row covered.
bool DrawMenuPreview(const std::string& assets, int world, Picture& out);

// 0, 7, 569 to 579, 613 to 615, 635, 636.
bool DrawWidgetPicture(int image, Picture& out);

bool DrawSettingsHelpPicture(int image, const std::string& assets, Picture& out);  // 573, 637 to 643

bool DrawMapPicture(int image, Picture& out);  // 617, 618

bool DrawDeadlyGrowth(int image, Picture& out);  // 580 to 611

// A screen composed as the game draws it, by name (for example "backdrop3"), for review only.
bool DrawPreview(const std::string& name, const std::string& assets, Picture& out);

}  // namespace ui_art
