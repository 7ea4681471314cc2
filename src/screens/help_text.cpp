// The help screen's texts. The instructions name the keys assigned when the help opens, so
// their length varies: runs of spaces, counted by laying the text out, start the invitation to
// click an item on the first line of page 2, above the item pictures, and the credits on the
// first line of page 3.
#include "screens/help_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "kit/kit.h"
#include "store/settings.h"
#include "view/text.h"

namespace {

// Short enough for two pages with the longest key names.
constexpr const char kInstructions[] =
    "  Game Instructions:  Walk with the keys %s, %s, %s and %s, or drag with the mouse in the "
    "playfield, collecting diamonds.  To grab or push without moving (to take a gem or an item, "
    "clear a space, or push a boulder or TNT), hold the Action Button (%s) and press a direction "
    "key.  The Select Button (%s) chooses the item to use; Escape opens the menu.  Game "
    "Objective: Before time runs out, collect the diamonds needed to open the exit, then walk "
    "into it to reach the next level.  Watch out for falling objects and enemies. ";

// Appended right after the padding that reaches the first line of page kHelpItemPage, so this
// sentence opens the item page above the item pictures.
constexpr const char kItemInvitation[] = "Click on the item to learn more about it.  ";

// The last text appended; when the buffer runs short, Append cuts it off at the end of HelpBuffer
// rather than failing.
constexpr const char kCredits[] =
    "Delvers, copyright (c) the Delvers project and its contributors. Tobin and "
    "Juniper are trademarks of the Delvers project; all other trademarks belong to "
    "their owners. Delvers was created and developed by the Delvers project.  "
    "Game Concept by the Delvers project.  "
    "Produced by the Delvers project.  "
    "Programmed by the Delvers contributors.  "
    "Graphics by the Delvers contributors.  "
    "Soundtracks composed by the Delvers contributors.  "
    "Level Design by the Delvers contributors.  "
    "Testers: the Delvers contributors and everyone who played the early builds.  "
    "Delvers is built with these libraries, each used under its own licence: "
    "SDL2 (zlib licence), libjpeg-turbo (IJG licence and BSD-style licences), libpng (libpng "
    "licence) and libxmp (MIT licence). Its data pack is made with giflib (MIT licence) and "
    "FreeType (FreeType licence, or GPLv2) from the DejaVu fonts (free DejaVu fonts licence).  "
    "Thank you for playing! ";

// Holds the whole built help text. PadToLine also writes its probes here. The pointer
// BuildHelpText returns points into it, so each call rewrites what the previous caller holds.
char HelpBuffer[4096];

// An action whose key has an empty name reads as "none", so the instruction sentence still has a
// word in that place.
const char* KeyNameOf(int action) {
  const char* name = KeyName(KeyForAction(action));
  return name[0] != 0 ? name : "none";
}

// Adds spaces to the text in HelpBuffer (`used` characters) until a word after them would start
// line `line`; none when it already would, or never can.
size_t PadToLine(size_t used, int line) {
  // The loop only tries a count of spaces while those spaces, the probe letter and its terminator
  // all fit in HelpBuffer.
  constexpr size_t kProbe = 2;  // a one-letter word and the end
  for (size_t spaces = 0; used + spaces + kProbe <= sizeof HelpBuffer; ++spaces) {
    // Each try writes the spaces and then the probe word "X" after the text, and lays out the
    // whole buffer. The probe's line is the last line, so lineCount - 1 is its 0-based line.
    std::memset(HelpBuffer + used, ' ', spaces);
    std::memcpy(HelpBuffer + used + spaces, "X", kProbe);
    LayoutText(HelpBuffer, LongTextLayout);
    // Found: the text grows by exactly these spaces, and the next Append writes over the probe.
    if (TextPager.lineCount - 1 == line) return used + spaces;
    // The probe already sits past the wanted line, so more spaces cannot bring it back. This
    // happens when the text reaches beyond that line or one space wraps it past. The loop stops
    // without padding.
    if (TextPager.lineCount - 1 > line) break;
  }
  // No padding. Spaces and probe left past `used` are overwritten by the next Append, which writes
  // from `used`.
  return used;
}

// Appends text after `used` characters and returns the new length. snprintf reports the length it
// wanted to write. On truncation that is clamped to the last writable position. For example, used
// 4090 and a 20-character text write 5 characters and give min(4095, 4110) = 4095. An error leaves
// `used` as it was.
size_t Append(size_t used, const char* text) {
  const int written = std::snprintf(HelpBuffer + used, sizeof HelpBuffer - used, "%s", text);
  return written < 0 ? used : std::min(sizeof HelpBuffer - 1, used + static_cast<size_t>(written));
}

}  // namespace

// The six names fill the instructions' six %s in the order left, right, up, down, Action Button,
// Select Button.
const char* BuildHelpText() {
  const int written = std::snprintf(HelpBuffer, sizeof HelpBuffer, kInstructions, KeyNameOf(ActionLeft),
                                    KeyNameOf(ActionRight), KeyNameOf(ActionUp), KeyNameOf(ActionDown),
                                    KeyNameOf(ActionButton), KeyNameOf(ActionSelect));
  // Clamped as in Append, so a truncated or failed format still leaves `used` inside the buffer.
  size_t used = written < 0 ? 0 : std::min(sizeof HelpBuffer - 1, static_cast<size_t>(written));
  // Lines are counted from 0, so page p starts at line p * kLongTextLinesPerPage.
  used = PadToLine(used, kHelpItemPage * kLongTextLinesPerPage);
  used = Append(used, kItemInvitation);
  // A second pad after the invitation, so the credits open page kFirstCreditsPage however far the
  // invitation reached.
  used = PadToLine(used, kFirstCreditsPage * kLongTextLinesPerPage);
  // The returned length is unused because nothing follows the credits.
  Append(used, kCredits);
  // The last layout done here was a probe's, not the finished text's. Callers lay the returned
  // text out themselves, as ShowMainHelp does.
  return HelpBuffer;
}

// Indexed by the same item numbers HelpItemBox takes, so each entry's position must match its
// picture on the item page.
const HelpItem kHelpItems[kHelpItemCount] = {
    /* 0 */ {"Bomb",
               "Collect Bombs by walking over them or using grab to take them. They are then added to "
               "inventory. They explode after the fuse burns down or they fall. To place/drop bomb, "
               "position yourself on screen, hold down the Action Button and select desired direction.  "
               "If you have other inventory items, first use the Select Button to cycle through the "
               "items until the desired one is highlighted. Bombs can only be placed in an empty space. "
               "They can be kicked ONLY when the fuse is lit. "},
    /* 1 */ {"Trophy",
               "The numbers here indicate your score. "},
    /* 2 */ {"Heart",
               "The number here indicates the number of lives you have left, including the current one. "},
    /* 3 */ {"Hammer",
               "Collect Hammers by walking over them or using grab to take them. They are then added to "
               "inventory. Each one can smash one boulder. They can be collected and then dropped again "
               "in the level in an empty space. e.g. to block enemies. To use one, first position "
               "yourself, hold down the Action Button and select desired direction= towards the boulder "
               "you wish to smash. If you have other inventory items, first use the Select Button to "
               "cycle through the items until the desired one is highlighted. "},
    /* 4 */ {"Diamond",
               "The numbers here indicate the number of diamonds still needed before the exit will "
               "open. Once it is open, a colon shows in front (:6): the diamonds still left in the cave, "
               "each worth extra points. "},
    /* 5 */ {"Clock",
               "The numbers here indicate the seconds left before time runs out. "},
    /* 6 */ {"Boot",
               "Collect Boots by walking over them or using grab to take them. They are then added to "
               "inventory. Each one can be used to kick one item e.g. boulder, bomb, TNT. They can be "
               "collected and then dropped again in the level in an empty space. e.g. to block enemies. "
               "Objects kicked defy gravity. To kick an object, position yourself next to it, hold down "
               "the Action Button and select desired direction= towards the item you wish to kick. "},
    /* 7 */ {"Skull",
               "If you click on the skull (or press Backspace) and confirm, you will forfeit 1 life and be "
               "returned to the beginning of the level you are playing. Use this if you become trapped. "
               "In the practice world it costs no life. "},
    /* 8 */ {"Key",
               "The number here indicates how many keys you have of this color.  They only open doors "
               "that are the same color. "},
    /* 9 */ {"Hint",
               "Click on the Question Mark near the SKULL (or press F1) to see the hint for the level "
               "you are playing. "},
    /* 10 */ {"Menu",
               "Click here (or press Escape) to see a menu of choices, including  \x92Map\x92, which "
               "returns you to the levels pathways, but you will lose a life. 'Explore' allows you to "
               "scroll the screen and search the level without moving Tobin or Juniper.  Use "
               "the direction keys or click the large arrows that appear to explore. Press the Action "
               "Button, click anywhere in the playfield or click the dot in the center of the arrows "
               "to return to the game. "},
};

ItemBox HelpItemBox(int item) {
  constexpr int kWidth = 50, kHeight = 25;
  // Three boxes per row: item / 3 is the row and item % 3 the column. Items 9 and 10 form the
  // short last row.
  const int row = item / 3;
  int left = 75 + kWidth * (item % 3);
  if (item < 9) left -= kWidth / 2;  // the full rows start half a box further left
  // Worked example: item 4 is row 1, column 1, with left 75 + 50 - 25 = 100 and top 125. That
  // gives {100, 125, 150, 150}. Item 10 is row 3, column 1, with left 125, top 175 and right 170.
  const int top = 100 + kHeight * row;
  // The page-forward arrow (from x 170, y 185) covers the last box's lower right corner: the box
  // ends where the arrow begins, so one touch never means both.
  const int right = item == kHelpItemCount - 1 ? kForwardArrowLeft : left + kWidth;
  return ItemBox{left, top, right, top + kHeight};
}
