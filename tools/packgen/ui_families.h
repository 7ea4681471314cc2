// The families of the interface art, each drawn by its own source file.
#pragma once

#include <map>
#include <string>

#include "art.h"

namespace ui_art {

// A 16 x 16 icon of assets/ui/icons.txt with its top-left at (x, y); `swap` recolours it.
void DrawIcon(Picture& picture, const std::string& assets, const std::string& name, int x, int y,
              const std::map<char, Rgb>* swap = nullptr);

bool DrawStatusBarPicture(int image, bool landscape, const std::string& assets, Picture& out);  // 3 to 6

}  // namespace ui_art
