// Short notes over whatever a screen shows ("Game saved", "Out of time!", a question's lines):
// a line of font 0 centred in a span, and the panel a note sits on.
#pragma once

#include "kit/kit.h"

// The step of font 0 per character, by which its labels are measured.
constexpr int kLabelAdvance = 7;

// The width a line of font 0 takes: 7 a character (the few widened letters aside).
int LabelWidth(const char* text);
// Draws a line of font 0 centred in the span from x = 0 to `width`, the top of its cells at y.
void DrawCentredLabel(const char* text, int width, int y);
// A dark panel framed light: the light lettering with its dark edge reads on it over any picture.
void DrawNotePanel(const Rect& box);
