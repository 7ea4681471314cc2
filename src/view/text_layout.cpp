// Long texts a page at a time: lines break at spaces, pages hold a fixed number of lines (but
// a last page is never left less than half full), and every line and a short page are centred.
#include <algorithm>

#include "view/text.h"

TextLayout TextPager = {kLongTextLinesPerPage, 24, 0, 0, 0, 0, {}, {}};

namespace {

struct LayoutModeRow {
  int linesPerPage;
  int charsPerLine;
};

constexpr LayoutModeRow kLayoutModes[2] = {
    /* 0 */ {kLongTextLinesPerPage, 24},  // help, hints, end of game and other long texts
    /* 1 */ {5, 24},   // the descriptions under the control-method choices
};

constexpr int kLinePitch = 10;

// The text the line offsets belong to; pages of any other text are not drawn.
const char* laidOutText = nullptr;
constexpr int kCentringCharWidth = 6;  // centring counts 6 pixels a character, not the 7 step

// Closes the current line with the given length and opens the next one at start.
// False when the line table is full: the rest of the text is left out.
bool BreakLine(int length, int start) {
  TextPager.lineLength[TextPager.lineCount] = length;
  ++TextPager.lineCount;
  if (TextPager.lineCount >= kMaxTextLines) return false;
  TextPager.lineStart[TextPager.lineCount] = start;
  return true;
}

}  // namespace

void LayoutText(const char* text, int mode) {
  const LayoutModeRow& row = kLayoutModes[mode == ShortTextLayout ? 1 : 0];
  TextPager.linesPerPage = row.linesPerPage;
  TextPager.charsPerLine = row.charsPerLine;
  TextPager.lineStart[0] = 0;
  TextPager.lineCount = 0;
  TextPager.pageCount = 0;
  laidOutText = text;
  if (!text) return;

  // lineChars: characters of the current line so far; spaceLen: lineChars at its last space;
  // breakPos: offset of that space, or of the last newline.
  int lineChars = 0;
  int spaceLen = 0;
  int breakPos = 0;
  bool tableFull = false;
  for (int j = 0; text[j] != 0 && !tableFull; ++j) {
    const char c = text[j];
    if (c == ' ') {
      if (lineChars < TextPager.charsPerLine) {
        breakPos = j;
        spaceLen = lineChars;
        ++lineChars;
      } else {
        // The line is full: it ends at its last space, and what follows that space moves on.
        tableFull = !BreakLine(spaceLen, breakPos + 1);
        lineChars -= spaceLen;
        breakPos = j;
        spaceLen = lineChars - 1;
      }
    } else if (c == '\n') {
      // Breaks at the last space, as at a full line; the game's texts put a space before
      // each newline, so the next line starts with the newline and shows nothing.
      tableFull = !BreakLine(spaceLen, breakPos + 1);
      lineChars = 0;
      spaceLen = 0;
      breakPos = j;
    } else {
      ++lineChars;
    }
  }
  if (!tableFull && lineChars > 0) {
    TextPager.lineLength[TextPager.lineCount] = lineChars;
    ++TextPager.lineCount;
  }
  TextPager.pageCount = (TextPager.lineCount + TextPager.linesPerPage - 1) / TextPager.linesPerPage;
  TextPager.lastPageStart = std::max(TextPager.pageCount - 1, 0) * TextPager.linesPerPage;
  const int lastLines = TextPager.lineCount - TextPager.lastPageStart;
  if (TextPager.pageCount > 1 && 2 * lastLines < TextPager.linesPerPage) {
    // A line or two alone on the last page read as an afterthought: when it would be less
    // than half full, the last two pages share their lines evenly.
    TextPager.lastPageStart = TextPager.lineCount - (TextPager.linesPerPage + lastLines) / 2;
  }
}

int PageFirstLine(int page) {
  if (page >= TextPager.pageCount - 1) return TextPager.lastPageStart;
  return page * TextPager.linesPerPage;
}

int PageEndLine(int page) {
  return page >= TextPager.pageCount - 1 ? TextPager.lineCount : PageFirstLine(page + 1);
}

void DrawTextPage(int x, int y, const char* text) {
  if (!text || text != laidOutText) return;
  if (TextPager.currentPage < 0 || TextPager.currentPage >= TextPager.pageCount) return;
  if (TextPager.linesPerPage <= 0 || TextPager.lineCount > kMaxTextLines) return;
  const int first = PageFirstLine(TextPager.currentPage);
  const int end = PageEndLine(TextPager.currentPage);
  // A short page sits in the middle of the box.
  y += ((TextPager.linesPerPage - (end - first)) / 2) * kLinePitch;
  for (int k = first; k < end; ++k) {
    const int length = TextPager.lineLength[k];
    const int offset = length < TextPager.charsPerLine
                           ? ((TextPager.charsPerLine - length) / 2) * kCentringCharWidth
                           : 0;
    // An empty line passes a count of 0, which means "up to the next newline"; such lines
    // start with their newline and show nothing.
    DrawSmallText(text + TextPager.lineStart[k], x + offset, y, length);
    y += kLinePitch;
  }
}
