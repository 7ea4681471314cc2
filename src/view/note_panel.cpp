/*
 * Notes are drawn in font 0 through DrawText, and centring halves the space left over, so "Game
 * saved" (10 characters, 70 pixels) in a 240-wide span starts at x = 85.
 */
#include "view/note_panel.h"

#include <cstring>

#include "view/text.h"

namespace {

constexpr Pixel kPanelFill = RGB565(44, 36, 60);
constexpr Pixel kPanelFrame = RGB565(248, 240, 208);

}  // namespace

int LabelWidth(const char* text) { return kLabelAdvance * static_cast<int>(std::strlen(text)); }

void DrawCentredLabel(const char* text, int width, int y) { DrawText(text, (width - LabelWidth(text)) / 2, y, 0); }

void DrawNotePanel(const Rect& box) {
  FillBox(box, kPanelFill);
  FrameBox(Rect{box.left, box.top, box.right - 1, box.bottom - 1}, kPanelFrame);
}
