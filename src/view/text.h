// All text of the game: bitmap glyph sheets, small pictures of cave elements inside texts,
// and the paginated layout of long texts. Everything draws into the current target.
#pragma once

#include <cstdint>

#include "data/pictures.h"

// The glyph sheets kPictureFont0, Font1, FontLarge (font 2, titles) and FontSmall: 16 glyphs a
// row from the space (code 32) on, 6 rows, in cells of 12 x 12, 12 x 12, 24 x 24 and 6 x 8.
constexpr int kSmallAdvance = 7;  // the small font's step per character

// Draws a NUL-terminated text in font 0, 1 or 2 with the top-left of its first cell at (x, y).
// advance is the step per character; 0 means the font's own (7, or 9 for font 2).
// '@' breaks the line; '%' followed by digits shows the picture of that cave element.
void DrawText(const char* text, int x, int y, int font, int advance = 0);

// Draws the first count characters (0: the whole text) in the small font at (x, y);
// stops early at a newline or at the end of the text.
void DrawSmallText(const char* text, int x, int y, int count = 0);

// The pixel width reserved for a small-font label: 7 per character plus 8.
int SmallTextWidth(const char* text);

constexpr int kMaxTextLines = 1024;
// Lines on a page of a long text: the box keeps a margin inside the screens' frames.
constexpr int kLongTextLinesPerPage = 14;

// One laid-out text at a time, shared by the screens that page through long texts.
struct TextLayout {
  int linesPerPage;
  int charsPerLine;
  int lineCount;
  int pageCount;
  int currentPage;  // set by the screens: 0 when a text is opened
  int lastPageStart;  // the last page's first line: it may take lines from the page before
  int lineStart[kMaxTextLines];
  int lineLength[kMaxTextLines];
};

extern TextLayout TextPager;

// Layout modes: 0 long texts (14 lines of 24 characters a page), 1 the short descriptions
// under the control-method choices (5 lines of 24).
enum TextLayoutMode { LongTextLayout = 0, ShortTextLayout = 1 };

// Lays the text out into TextPager; currentPage is left to the caller. The text must stay
// alive and unchanged while its pages are shown.
void LayoutText(const char* text, int mode);

// The first line of a page, and one past its last line, of the text last laid out. Pages hold
// linesPerPage lines, except that a text never ends on a page less than half full: its last
// two pages then share their lines evenly.
int PageFirstLine(int page);
int PageEndLine(int page);

// Draws page currentPage of the text last laid out (pass the same text) in the small font,
// each line centred, a short page centred vertically, in the box whose top-left is (x, y).
void DrawTextPage(int x, int y, const char* text);
