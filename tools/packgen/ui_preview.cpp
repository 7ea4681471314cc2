// Screens composed the way the game draws them, for reviewing the interface art with
// `packgen --show NAME FILE.png`: the backdrop variants with a title, text lines and buttons.
#include <string>

#include "ui_families.h"
#include "ui_fonts.h"
#include "ui_kit.h"

namespace ui_art {

namespace {

// The game's outlined text button: highlight, label, black outline with cut corners.
void GameButton(Picture& screen, int x, int y, const std::string& text, bool highlighted) {
  // Each character is 7 pixels wide. The box spans from y to y + 20, and its right side is at x +
  // w + 8, so " Ok " gives w 28 and a right side at x + 36.
  int w = 7 * int(text.size()), right = x + w + 8;
  if (highlighted) Fill(screen, x, y, right - x, 20, Rgb{112, 120, 128});
  DrawGameText(screen, GameFont::Font0, text, x + 4, y + 4);
  // The edges stop two pixels short of each corner, and the four diagonal pixels set below cut the
  // corners off.
  Fill(screen, x, y + 2, 1, 16, Rgb{0, 0, 0});
  Fill(screen, right, y + 2, 1, 16, Rgb{0, 0, 0});
  Fill(screen, x + 2, y, w + 5, 1, Rgb{0, 0, 0});
  Fill(screen, x + 2, y + 20, w + 5, 1, Rgb{0, 0, 0});
  for (Point p : {Point{x + 1, y + 1}, Point{x + 1, y + 19}, Point{right - 1, y + 1}, Point{right - 1, y + 19}})
    screen.Set(p.x, p.y, Rgb{0, 0, 0});
}

}  // namespace

bool DrawPreview(const std::string& name, const std::string& assets, Picture& out) {
  // Only names made of "backdrop" plus one more character match. That character minus '0' picks
  // the scene.
  if (name.rfind("backdrop", 0) == 0 && name.size() == 9) {
    DrawBackdropScene(name[8] - '0', out);
    DrawGameText(out, GameFont::Font2, "Settings/Controls", 44, 10);
    DrawGameText(out, GameFont::Font0, "Audio quality:", 43, 50);
    DrawGameText(out, GameFont::Font0, "Really exit game?", 60, 100);
    DrawGameText(out, GameFont::Small, "Use the mouse or the", 41, 130);
    DrawGameText(out, GameFont::Small, "arrow keys to move", 41, 140);
    DrawGameText(out, GameFont::Small, "Walk with the arrow keys", 41, 150);
    GameButton(out, 60, 186, " Ok ", false);
    GameButton(out, 140, 186, "Cancel", true);
    return true;
  }
  if (name == "settings") {
    DrawBackdropScene(6, out);
    DrawGameText(out, GameFont::Font2, "Settings/Controls", 44, 10);
    Picture piece;
    // Each settings piece is redrawn into the shared `piece` and copied pixel for pixel, key
    // colour included.
    auto place = [&](int image, int x, int y) {
      DrawSettingsHelpPicture(image, assets, piece);
      for (int j = 0; j < piece.height; ++j)
        for (int i = 0; i < piece.width; ++i) out.At(x + i, y + j) = piece.At(i, j);
    };
    DrawGameText(out, GameFont::Font0, "Show hints:", 43, 110);
    place(640, 41, 121);
    place(638, 100, 121);
    place(641, 128, 145);
    DrawGameText(out, GameFont::Font0, "Orientation:", 55, 145);
    place(643, 40, 157);
    GameButton(out, 60, 186, " Ok ", false);
    GameButton(out, 140, 186, "Cancel", false);
    return true;
  }
  // "menu" followed by one digit gives the world index for DrawMenuPreview. Any other name returns
  // false.
  if (name.rfind("menu", 0) == 0 && name.size() == 5) return DrawMenuPreview(assets, name[4] - '0', out);
  return false;
}

}  // namespace ui_art
