// The layout points of the menu and dialog screens, by index. The layouts are the same in
// both orientations.
#include "screens/dialogs.h"

const AnchorPoint ScreenAnchor[kAnchorCount] = {
    /*  0 */ { 84, 110},  // hero 0 portrait touch box (24 x 24) and selection mark x
    /*  1 */ {134, 110},  // hero 1 portrait touch box (24 x 24) and selection mark x
    /*  2 */ { 60, 186},  // the Ok button of two-button dialogs
    /*  3 */ {140, 186},  // the Cancel button of two-button dialogs
    /*  4 */ { 60,  24},  // title of the hero selection
    /*  5 */ { 54,  70},  // "Select your hero:"
    /*  6 */ { 66,  92},  // not used
    /*  7 */ { 84, 110},  // hero 0 picture
    /*  8 */ {114, 110},  // "or"
    /*  9 */ {134, 110},  // hero 1 picture
    /* 10 */ { 70, 150},  // hero 0 name label
    /* 11 */ {120, 150},  // hero 1 name label
    /* 12 */ { 60,  24},  // title of the name entry
    /* 13 */ { 70,  56},  // "Enter your name:"
    /* 14 */ { 74,  74},  // name box, top-left
    /* 15 */ {173,  96},  // name box, bottom-right
    /* 16 */ { 78,  78},  // the name being entered
    /* 17 */ { 80, 162},  // introduction picture: controls area, top-left (between the heroes)
    /* 18 */ {160, 190},  // introduction picture: controls area, bottom-right (exclusive)
    /* 19 */ {100, 192},  // the single Ok button of one-button screens
    /* 20 */ {100, 186},  // the single Cancel button of the slot lists and the help screen
    /* 21 */ { 80,  10},  // title "Load Game"
    /* 22 */ { 50,  34},  // slot list header "Player"
    /* 23 */ {115,  34},  // slot list header "Lives/Score"
    /* 24 */ {150,  34},  // not used
    /* 25 */ { 80,  10},  // title "High Scores"
    /* 26 */ { 50,  35},  // high score header "Player"
    /* 27 */ {150,  35},  // high score header "Score"
    /* 28 */ { 62,  14},  // title "Close program"
    /* 29 */ { 60, 100},  // close-program question, first line
    /* 30 */ { 44,  10},  // title "Settings/Controls"
    /* 31 */ { 43,  50},  // "Audio quality:" label (the volume labels are placed relative to it)
    /* 32 */ {133,  11},  // x of the first level box; its y value, 11, is the box pitch
    /* 33 */ { 41, 121},  // picture of the three hint choices
    /* 34 */ { 41, 121},  // show-hints option 0 picture and touch box (59 x 24)
    /* 35 */ {100, 121},  // show-hints option 1 picture and touch box (41 x 24)
    /* 36 */ {141, 121},  // show-hints option 2 picture and touch box (59 x 24)
    /* 37 */ { 45,  35},  // not used
    /* 38 */ { 40, 157},  // define-controls picture and touch box (83 x 31)
    /* 39 */ { 55,  10},  // title "Define Controls"
    /* 40 */ { 44, 162},  // button "Select Control Method"
    /* 41 */ { 34,  40},  // first action label
    /* 42 */ {  0,  20},  // its y value, 20, is the row pitch of the action rows
    /* 43 */ {134,  35},  // first key button (room for a key name of ten letters)
    /* 44 */ { 40,  30},  // the "Key for %s?" prompt
    /* 45 */ { 75, 186},  // Ok of the control-method screen
    /* 46 */ {115, 186},  // Cancel of the control-method screen
    /* 47 */ { 43,  85},  // button " Continuous Movement "
    /* 48 */ { 43, 110},  // button "Step-by-Step Movement"
    /* 49 */ { 44, 185},  // page-back arrow
    /* 50 */ {170, 185},  // page-forward arrow
    /* 51 */ { 41, 133},  // control-method description text
    /* 52 */ { 62,  14},  // title "Control Method"
    /* 53 */ { 40,  40},  // control-method introduction text
    /* 54 */ {100,  10},  // title "Hints"
    /* 55 */ { 41,  41},  // hint text, clear of the frame
    /* 56 */ { 95, 155},  // in-game menu: cover picture over the explore row
    /* 57 */ { 62,   5},  // in-game menu: world picture
    /* 58 */ {200,   0},  // in-game menu: next-world picture and area origin
    /* 59 */ { 40,  70},  // in-game menu: width and height of both world areas
    /* 60 */ { 90,  10},  // title "To Map"
    /* 61 */ { 45,  80},  // to-map text
    /* 62 */ { 80,  10},  // title "Save Game"
    /* 63 */ { 60,  10},  // not used
    /* 64 */ { 50, 100},  // not used
    /* 65 */ { 90,  10},  // title "Exit Game"
    /* 66 */ { 60, 100},  // "Really exit game?"
    /* 67 */ { 80,   8},  // help title
    /* 68 */ { 41,  41},  // help and game-completed text, clear of the frame
    /* 69 */ { 50, 100},  // help item picture
    /* 70 */ {199,   0},  // not used
    /* 71 */ { 80,  10},  // title "Game over"
    /* 72 */ { 90,  50},  // score line
    /* 73 */ { 50,  70},  // levels-completed line
    /* 74 */ { 70, 100},  // high score verdict, first of three lines
    /* 75 */ { 50,  10},  // title "To Another World"
    /* 76 */ { 60,  60},  // another-world text, first of five lines
    /* 77 */ { 60,  10},  // not used
    /* 78 */ { 40,  50},  // not used
    /* 79 */ { 65, 225},  // version text of the title menu
    /* 80 */ { 50,  10},  // title "Game Completed" (screen 27)
    /* 81 */ { 50,  10},  // title "Game Completed" (screen 28)
};
