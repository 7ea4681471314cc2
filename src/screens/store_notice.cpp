/*
 * Draws two timed overlays on top of whatever the screen drew: a short confirmation in a box at
 * the top, and the store's notice wrapped into a panel centred on the display. The confirmation's
 * time starts when it is first drawn, not when it is set. The notice's time starts when its text
 * first differs from the last text seen. Once either has run its time, it is cleared and
 * FullRedraw is raised so the next frame repaints without the box.
 */
#include "screens/store_notice.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "kit/kit.h"
#include "screens/dialogs.h"
#include "store/store_guard.h"
#include "view/note_panel.h"
#include "view/text.h"
#include "view/view_state.h"

namespace {

constexpr int kMargin = 6;
constexpr int kLineHeight = 14;
constexpr int kMaxLines = 4;

char shownText[160];
uint32_t shownSince = 0;

char confirmation[32];
bool confirmationShown = false;  // drawn once: its time runs from then
uint32_t confirmationSince = 0;

// Splits the text at spaces into lines of at most `width` characters: each line's start and
// length; returns the line count.
int WrapLines(const char* text, int width, int start[kMaxLines], int length[kMaxLines]) {
  int lines = 0;
  int at = 0;
  const int total = static_cast<int>(std::strlen(text));
  // Example with width 10 and "aa bb cc dd ee": the cut at 10 falls inside "dd", so it backs up to
  // the space at 8, giving "aa bb cc"; the space is skipped and the rest, "dd ee", fits. A word
  // longer than the width is cut mid-word, and text past four lines is dropped.
  while (at < total && lines < kMaxLines) {
    int end = at + width < total ? at + width : total;
    if (end < total) {
      int space = end;
      while (space > at && text[space] != ' ') --space;
      if (space > at) end = space;
    }
    start[lines] = at;
    length[lines] = end - at;
    ++lines;
    at = end;
    while (at < total && text[at] == ' ') ++at;
  }
  return lines;
}

// The confirmation in a box just wide enough, centred near the top of the screen.
void DrawConfirmation() {
  if (confirmation[0] == 0) return;
  if (!confirmationShown) {
    confirmationShown = true;
    confirmationSince = NowMs();
  }
  if (NowMs() - confirmationSince >= kConfirmationMs) {
    confirmation[0] = 0;
    FullRedraw = 1;
    return;
  }
  const int width = LabelWidth(confirmation) + 2 * kMargin;
  const int left = (DisplayWidth() - width) / 2;
  const Rect box{left, kMargin, left + width, kMargin + kLineHeight + kMargin};
  DrawNotePanel(box);
  DrawText(confirmation, left + kMargin, kMargin + kMargin / 2 + 1, 0);
}

}  // namespace

void ShowConfirmation(const char* text) {
  std::snprintf(confirmation, sizeof confirmation, "%s", text);
  confirmationShown = false;
}

const char* ShownConfirmation() { return confirmation; }

void DrawStoreNotice() {
  DrawConfirmation();
  const char* text = StoreNotice();
  if (text[0] == 0) return;
  // Only a changed text restarts the timer, so the same notice raised again is not shown longer.
  // The last byte of shownText is never written and stays zero.
  if (std::strcmp(text, shownText) != 0) {
    std::strncpy(shownText, text, sizeof shownText - 1);
    shownSince = NowMs();
  }
  if (NowMs() - shownSince >= kStoreNoticeMs) {
    ClearStoreNotice();
    shownText[0] = 0;
    FullRedraw = 1;
    return;
  }
  const int boxWidth = DisplayWidth() - 2 * kMargin;
  int start[kMaxLines], length[kMaxLines];
  // Characters per line are the panel's inner width divided by the label advance.
  const int lines = WrapLines(text, (boxWidth - 2 * kMargin) / kLabelAdvance, start, length);
  const int boxHeight = lines * kLineHeight + 2 * kMargin;
  const int top = (DisplayHeight() - boxHeight) / 2;
  const Rect box{kMargin, top, kMargin + boxWidth, top + boxHeight};
  DrawNotePanel(box);
  for (int line = 0; line < lines; ++line) {
    char part[sizeof shownText];
    std::snprintf(part, sizeof part, "%.*s", length[line], text + start[line]);
    DrawCentredLabel(part, DisplayWidth(), top + kMargin + line * kLineHeight);
  }
}
