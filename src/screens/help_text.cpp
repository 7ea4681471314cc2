// The help screen's texts. The run of spaces before "Tap on the item ..." starts that sentence
// on a line of its own on page 2, above the item pictures. The line after the last newline of
// the " \n" run stays blank (its text up to the next break is not shown), which hides
// "Credits:" itself: the page title says it. A run of spaces then fills the rest of page 2 with
// blank lines, so the credits begin on page 3.
#include "screens/help_text.h"

namespace {

constexpr const char kInstructionsThenCredits[] =
    "  Game Instructions:  Use the stylus or the directional pad to move about the level "
    "collecting diamonds.  Simply walk over a gem to collect it. Or, use the 'grab/push' "
    "option to collect it; clear a space; collect an inventory item; or, push objects such "
    "as boulders or TNT..without moving!.  To grab or push: hold down the Action Button and "
    "move the stylus or directional pad in the desired direction.  The Action Button is the "
    "button to the LEFT of the directional pad. The Selection Button is the button to the "
    "RIGHT of the directional pad. Game Objective: Before time runs out, collect the number "
    "of diamonds needed to open the exit and then advance to the next level by using the "
    "exit.  Watch out for falling objects and enemies.                   Tap on the item to "
    "learn more about it.  "
    "\n        \n         "
    "Credits: "
    // Blank lines to the end of page 2, where the item pictures are.
    "                                  "
    "                                  "
    "                                  "
    "                                  "
    "                                  "
    "Delvers, copyright (c) the Delvers project and its contributors. Tobin(TM) and "
    "Juniper(TM) are trademarks of the Delvers project; all other trademarks belong to "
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

}  // namespace

const char* const kHelpText = kInstructionsThenCredits;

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
               "The number here indicates the number of live you have left, including the current one. "},
    /* 3 */ {"Hammer",
               "Collect Hammers by walking over them or using grab to take them. They are then added to "
               "inventory. Each one can smash one boulder. They can be collected and then dropped again "
               "in the level in an empty space. e.g. to block enemies. To use one, first position "
               "yourself, hold down the Action Button and select desired direction= towards the boulder "
               "you wish to smash. If you have other inventory items, first use the Select Button to "
               "cycle through the items until the desired one is highlighted. "},
    /* 4 */ {"Diamond",
               "The numbers here indicate the number of diamonds still needed before the exit will "
               "open. "},
    /* 5 */ {"Clock",
               "The numbers here indicate the seconds left before time runs out. "},
    /* 6 */ {"Boot",
               "Collect Boots by walking over them or using grab to take them. They are then added to "
               "inventory. Each one can be used to kick one item e.g. boulder, bomb, TNT. They can be "
               "collected and then dropped again in the level in an empty space. e.g. to block enemies. "
               "Objects kicked defy gravity. To kick an object, position yourself next to it, hold down "
               "the Action Button and select desired direction= towards the item you wish to kick. "},
    /* 7 */ {"Skull",
               "If you click on the skull you will forfeit 1 life and be returned to the beginning of "
               "the level you are playing. Used this if you become trapped. "},
    /* 8 */ {"Key",
               "The number here indicates how many keys you have of this color.  They only open doors "
               "that are the same color. "},
    /* 9 */ {"Hint",
               "Tap on the Question Mark near the SKULL to see the hint for the level you are playing. "},
    /* 10 */ {"Menu",
               "Click here to see a menu of choices, including  \x92Map\x92, which returns you to the "
               "levels pathways, but you will lose a life. 'Explore' allows you to scroll the screen "
               "and search the level without moving Tobin(TM) or Juniper(TM).  Use the directional pad "
               "or the large arrows that appear to explore. Press the Action key, tap anywhere in the "
               "playfield or press the dot in the center of the arrows to return to the game. "},
};

ItemBox HelpItemBox(int item) {
  constexpr int kWidth = 50, kHeight = 25;
  const int row = item / 3;
  int left = 75 + kWidth * (item % 3);
  if (item < 9) left -= kWidth / 2;  // the full rows start half a box further left
  const int top = 100 + kHeight * row;
  // The page-forward arrow (from x 170, y 185) covers the last box's lower right corner: the box
  // ends where the arrow begins, so one touch never means both.
  const int right = item == kHelpItemCount - 1 ? kForwardArrowLeft : left + kWidth;
  return ItemBox{left, top, right, top + kHeight};
}
