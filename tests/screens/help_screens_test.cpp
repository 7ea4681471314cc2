// The help pages, the item page with its boxes, the credits, and the hints before a cave.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "screens/game_world.h"
#include "data/level_table.h"
#include "menu_fixture.h"
#include "screens/dialogs.h"
#include "screens/help_text.h"
#include "screens/screen.h"
#include "store/settings.h"
#include "view/text.h"

namespace {

constexpr int kBack[2] = {50, 190};      // anchor 49
constexpr int kForward[2] = {180, 190};  // anchor 50
constexpr int kHelpCancel[2] = {140, 205};  // anchor 20 moved 5 down, below the item boxes
constexpr int kHintsOk[2] = {110, 200};  // anchor 19
// These are the picture indices that PictureAt reads back where the arrows and the first item
// picture are drawn.
constexpr int kBackArrow = 614, kForwardArrow = 615, kItemPicture = 573;

// What a laid-out line shows: its characters up to a newline, where drawing stops.
std::string LineOf(const char* text, int line) {
  // The laid-out line runs lineLength characters from lineStart; a newline ends what is drawn, and
  // with none, find returns npos and substr keeps the whole line.
  std::string shown(text + TextPager.lineStart[line], TextPager.lineLength[line]);
  return shown.substr(0, shown.find('\n'));
}

class HelpScreens : public MenuTest {
 protected:
  // Setting both ReturnScreen and PreviousScreen to the menu is what makes Back on page 0 and
  // Cancel lead there.
  void EnterHelp() {
    ShowScreen(HelpScreen);
    ReturnScreen = GameMenu;
    PreviousScreen = GameMenu;
    FreshFrame();
  }
  // The screen is filled white before drawing, so PictureAt sees only this frame's pictures and
  // not what the last frame left.
  void FreshFrame() {
    SelectTarget(nullptr);
    FillSurface(0xFFFF);
    Frame();
  }
  void TapAndDraw(int x, int y) {
    Tap(x, y);
    FreshFrame();
  }
  // The tap lands two pixels inside the box's top-left corner, clear of any neighbour's edge.
  void TapItem(int item) {
    const ItemBox box = HelpItemBox(item);
    TapAndDraw(box.left + 2, box.top + 2);
  }
  bool ShowsBack() const { return PictureAt(50, 190) == kBackArrow; }
  bool ShowsForward() const { return PictureAt(180, 190) == kForwardArrow; }
  bool ShowsItems() const { return PictureAt(55, 105) == kItemPicture; }
};

// The instructions take pages 0 and 1 and name the keys assigned now, the invitation to click
// an item sits on page 2 above the pictures, and the credits start at the top of page 3, with
// short key names and with the longest.
TEST(HelpText, ItemPageAndCreditsFallOnTheirPagesWhateverTheKeys) {
  // This plain TEST writes the global key settings, so it saves them here and restores them at the
  // end for the tests that follow.
  const Settings saved = GameSettings;
  const struct {
    // Each case gives different key names: the default arrows spelled out in words, letters such
    // as "(E)", ScrollLock as the longest name, and all zeros as "(none)".
    int32_t keys[8];  // left, right, up, down, select, -, action, -
    const char* named;
  } kCases[] = {
      {{37, 39, 38, 40, 32, 0, 16, 0}, "with the keys Left, Right, Up and Down"},
      {{'A', 'D', 'W', 'S', 'Q', 0, 'E', 0}, "(E)"},
      {{145, 145, 145, 145, 145, 0, 145, 0}, "(ScrollLock)"},
      {{0, 0, 0, 0, 0, 0, 0, 0}, "(none)"},
  };
  for (const auto& c : kCases) {
    for (int i = 0; i < 8; ++i) GameSettings.actionKeys[i] = c.keys[i];
    const char* text = BuildHelpText();
    LayoutText(text, LongTextLayout);
    const int perPage = TextPager.linesPerPage;
    std::string instructions;
    int clickLine = -1;
    // Only lines before the item page feed the instructions text; every line is searched for the
    // invitation.
    for (int line = 0; line < TextPager.lineCount; ++line) {
      if (line < kHelpItemPage * perPage) instructions += LineOf(text, line) + " ";
      if (LineOf(text, line).find("Click on the item") != std::string::npos) clickLine = line;
    }
    EXPECT_NE(instructions.find(c.named), std::string::npos) << instructions;
    EXPECT_NE(instructions.find("enemies."), std::string::npos) << "the instructions end on page 1";
    ASSERT_GE(clickLine, 0) << c.named;
    EXPECT_EQ(clickLine / perPage, kHelpItemPage) << c.named;
    // Lines are 10 pixels apart from anchor 68, and the first row of item boxes starts at y 100
    // (see the item box test), so the invitation's bottom must end above 100.
    EXPECT_LT((clickLine % perPage) * 10 + ScreenAnchor[68].y + 10, 100) << "above the item pictures";
    // The line after the invitation may still hold its wrap; everything from there to the credits
    // page must be blank padding.
    for (int line = clickLine + 2; line < kFirstCreditsPage * perPage; ++line) {
      EXPECT_EQ(LineOf(text, line).find_first_not_of(' '), std::string::npos) << line;
    }
    // A run of spaces always carries one onto the line it breaks to.
    EXPECT_EQ(LineOf(text, kFirstCreditsPage * perPage).find("Delvers, copyright"), 1u) << LineOf(text, kFirstCreditsPage * perPage);
    EXPECT_GT(TextPager.pageCount, kFirstCreditsPage);
    for (int line = 0; line < TextPager.lineCount; ++line) {
      // A line as long as charsPerLine would overflow the row, so every line must stay strictly
      // shorter.
      EXPECT_LT(TextPager.lineLength[line], TextPager.charsPerLine) << LineOf(text, line);
    }
  }
  GameSettings = saved;
}

// Boxes are 50 by 25. Item n sits in row n/3, column n%3, from (50, 100): item 4 is row 1, column
// 1, so (100, 125). Row 3 is shifted half a box, putting item 9 at left 75.
TEST(HelpText, ItemBoxesMakeThreeRowsOfThreeAndAShiftedRowOfTwo) {
  const struct {
    int item, left, top;
  } kCases[] = {{0, 50, 100}, {2, 150, 100}, {4, 100, 125}, {8, 150, 150}, {9, 75, 175}, {10, 125, 175}};
  for (const auto& c : kCases) {
    const ItemBox box = HelpItemBox(c.item);
    EXPECT_EQ(box.left, c.left) << c.item;
    EXPECT_EQ(box.top, c.top) << c.item;
    EXPECT_EQ(box.right - box.left, c.item == 10 ? 45 : 50) << "the last stops at the forward arrow";
    EXPECT_EQ(box.bottom - box.top, 25);
  }
  EXPECT_STREQ(kHelpItems[2].name, "Heart");
  EXPECT_NE(std::strchr(kHelpItems[10].text, '\x92'), nullptr);
}

TEST_F(HelpScreens, BackOnTheFirstPageReturnsToTheMenu) {
  EnterHelp();
  EXPECT_EQ(TextPager.currentPage, 0);
  EXPECT_TRUE(ShowsBack());
  EXPECT_TRUE(ShowsForward());
  EXPECT_FALSE(ShowsItems());
  Tap(kBack[0], kBack[1]);
  EXPECT_EQ(RequestedScreen, GameMenu);
  EXPECT_EQ(ReturnScreen, HelpScreen);
}

// Two forward taps move from page 0 to the item page.
TEST_F(HelpScreens, TheItemPageHasPicturesAndNoCancel) {
  EnterHelp();
  TapAndDraw(kForward[0], kForward[1]);
  TapAndDraw(kForward[0], kForward[1]);
  ASSERT_EQ(TextPager.currentPage, kHelpItemPage);
  EXPECT_TRUE(ShowsItems());
  SoundsStarted();
  Tap(kHelpCancel[0], kHelpCancel[1]);
  EXPECT_EQ(RequestedScreen, HelpScreen);
  EXPECT_TRUE(SoundsStarted().empty());
  // Elsewhere the Cancel button leaves for the menu.
  TapAndDraw(kBack[0], kBack[1]);
  Tap(kHelpCancel[0], kHelpCancel[1]);
  EXPECT_EQ(RequestedScreen, GameMenu);
}

// Where the item boxes meet the forward arrow or the Cancel of the page an item opens, one touch
// acts once: on the first box it hits.
TEST_F(HelpScreens, OneTouchActsOnTheFirstBoxItHits) {
  // Each case turns forward to its start page, taps once, then checks the page reached and whether
  // the item pictures are still shown.
  const struct {
    const char* name;
    int startPage;
    int x, y;
    int pageAfter;
    bool itemOpen;
  } kCases[] = {
      {"ForwardArrowOnPageOneOpensNoItem", 1, 172, 190, kHelpItemPage, false},
      {"ForwardArrowOnTheItemPageOpensNoItem", kHelpItemPage, 172, 190, kHelpItemPage + 1, false},
      {"HintBoxAboveCancelOpensTheHintHelp", kHelpItemPage, 110, 195, 0, true},
      {"MenuBoxBesideTheArrowOpensTheMenuHelp", kHelpItemPage, 165, 195, 0, true},
  };
  for (const auto& c : kCases) {
    EnterHelp();
    for (int page = 0; page < c.startPage; ++page) TapAndDraw(kForward[0], kForward[1]);
    ASSERT_EQ(TextPager.currentPage, c.startPage) << c.name;
    TapAndDraw(c.x, c.y);
    EXPECT_EQ(RequestedScreen, HelpScreen) << c.name;
    EXPECT_EQ(TextPager.currentPage, c.pageAfter) << c.name;
    // The item pictures show only while the item page itself is up with no item opened over it.
    EXPECT_EQ(ShowsItems(), !c.itemOpen && c.pageAfter == kHelpItemPage) << c.name;
  }
}

TEST_F(HelpScreens, TheHeartOpensItsHelpAndBackReturnsToTheItemPage) {
  // Solid title glyphs make PictureAt find the large font anywhere a title letter covers.
  SolidTitleFont();
  EnterHelp();
  TapAndDraw(kForward[0], kForward[1]);
  TapAndDraw(kForward[0], kForward[1]);
  SoundsStarted();
  TapItem(2);
  EXPECT_EQ(SoundsStarted(), std::set<int>{25});
  EXPECT_EQ(TextPager.currentPage, 0);
  EXPECT_EQ(TextPager.pageCount, 1);
  EXPECT_FALSE(ShowsItems());
  EXPECT_TRUE(ShowsBack());
  EXPECT_FALSE(ShowsForward());
  // "Heart help": ten glyphs of 9 pixels from anchor 67 (80, 8).
  EXPECT_EQ(PictureAt(80 + 9 * 9 + 5, 12), kPictureFontLarge);
  EXPECT_NE(PictureAt(80 + 9 * 10 + 15 + 5, 12), kPictureFontLarge);

  TapAndDraw(kBack[0], kBack[1]);
  EXPECT_EQ(TextPager.currentPage, kHelpItemPage);
  EXPECT_TRUE(ShowsItems());
  EXPECT_EQ(RequestedScreen, HelpScreen);
}

TEST_F(HelpScreens, CreditsTitleSitsTenPixelsRightOfTheHelpTitle) {
  SolidTitleFont();
  EnterHelp();
  // x 82 falls inside the first help title glyph but before the credits title, which starts at 90.
  EXPECT_EQ(PictureAt(82, 12), kPictureFontLarge);  // "Game Help" from x 80
  for (int i = 0; i < kFirstCreditsPage; ++i) TapAndDraw(kForward[0], kForward[1]);
  ASSERT_EQ(TextPager.currentPage, kFirstCreditsPage);
  EXPECT_NE(PictureAt(82, 12), kPictureFontLarge);
  EXPECT_EQ(PictureAt(92, 12), kPictureFontLarge);  // "Credits" from x 90
  // The last page has no forward arrow; forward there changes nothing.
  while (TextPager.currentPage < TextPager.pageCount - 1) TapAndDraw(kForward[0], kForward[1]);
  EXPECT_FALSE(ShowsForward());
  TapAndDraw(kForward[0], kForward[1]);
  EXPECT_EQ(TextPager.currentPage, TextPager.pageCount - 1);
}

// Opening an item's help replaces the pager text; entering help again must go back to the main
// text at page 0.
TEST_F(HelpScreens, HelpAlwaysOpensOnTheFirstPageOfTheInstructions) {
  EnterHelp();
  TapAndDraw(kForward[0], kForward[1]);
  TapAndDraw(kForward[0], kForward[1]);
  TapItem(0);
  EnterHelp();
  EXPECT_EQ(TextPager.currentPage, 0);
  EXPECT_FALSE(ShowsItems());
  TapAndDraw(kForward[0], kForward[1]);
  TapAndDraw(kForward[0], kForward[1]);
  EXPECT_TRUE(ShowsItems()) << "the main text, not the bomb's help";
}

class HintsScreen_ : public HelpScreens {
 protected:
  // CurrentLevel points at the fixture's own info_, which lasts as long as the test; only its hint
  // is filled in.
  void EnterHints(const char* hint, int levelToStart) {
    info_ = LevelInfo{};
    info_.hint = hint;
    CurrentLevel = &info_;
    // The level to start chooses the backdrop: 45 gives world 2's picture, 620 + 2 * 2 = 624.
    Game.levelToStart = levelToStart;
    ShowScreen(HintsScreen);
    PreviousScreen = WorldMap;
    FreshFrame();
  }
  LevelInfo info_{};
};

TEST_F(HintsScreen_, AThreePageHintShowsOnlyTheArrowsThatTurn) {
  std::string hint;
  // Forty newline-ended lines lay out onto exactly three pages.
  for (int line = 0; line < 40; ++line) hint += "A hint line \n";
  EnterHints(hint.c_str(), 45);
  ASSERT_EQ(TextPager.pageCount, 3);
  EXPECT_EQ(PictureAt(0, 0), 620 + 2 * 2) << "the backdrop of world 2";
  EXPECT_FALSE(ShowsBack());
  EXPECT_TRUE(ShowsForward());
  TapAndDraw(kForward[0], kForward[1]);
  EXPECT_TRUE(ShowsBack());
  EXPECT_TRUE(ShowsForward());
  TapAndDraw(kForward[0], kForward[1]);
  EXPECT_EQ(TextPager.currentPage, 2);
  EXPECT_TRUE(ShowsBack());
  EXPECT_FALSE(ShowsForward());
  TapAndDraw(kBack[0], kBack[1]);
  EXPECT_EQ(TextPager.currentPage, 1);
  // Ok goes on to the cave, and ReturnScreen records that the hints screen led there.
  Tap(kHintsOk[0], kHintsOk[1]);
  EXPECT_EQ(RequestedScreen, CavePlay);
  EXPECT_EQ(ReturnScreen, HintsScreen);
}

TEST_F(HintsScreen_, AnEmptyHintShowsNoPagesAndTheEffectsStop) {
  // A sound is already playing on entry, yet none may be reported once the hint screen is up.
  PlaySound(5);
  EnterHints("", 99);
  EXPECT_TRUE(SoundsStarted().empty());
  EXPECT_EQ(TextPager.pageCount, 0);
  EXPECT_FALSE(ShowsBack());
  EXPECT_FALSE(ShowsForward());
  EXPECT_EQ(PictureAt(0, 0), 620 + 2 * 4);
  // With no pages, forward has nowhere to go and the page stays 0.
  TapAndDraw(kForward[0], kForward[1]);
  EXPECT_EQ(TextPager.currentPage, 0);
}

}  // namespace
