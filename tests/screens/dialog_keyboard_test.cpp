// The name-entry keyboard: which key a touch presses, what it does to the name, and drawing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "screens/game_world.h"
#include "dialog_fixture.h"
#include "kit/backend.h"
#include "kit/ticks.h"
#include "screens/dialogs.h"
#include "screens/input.h"
#include "view/text.h"

namespace {

class KeyboardTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    std::memcpy(savedName, Game.playerName, sizeof savedName);
    NameCursor = KeyboardCursor{0, 0};
  }
  void TearDown() override {
    std::memcpy(Game.playerName, savedName, sizeof savedName);
    NameKeyboardBlink = 0;
    DialogTest::TearDown();
  }
  void SetName(const char* name) {
    std::memset(Game.playerName, 0, sizeof Game.playerName);
    std::strncpy(Game.playerName, name, sizeof Game.playerName);
  }
  std::string Name() const { return std::string(Game.playerName, strnlen(Game.playerName, 16)); }

  char savedName[16];
};

struct KeyTouch {
  int x, y;
  const char* nameBefore;
  bool onKeyboard;
  const char* nameAfter;
  int column, row;  // the cursor afterwards
};

TEST_F(KeyboardTest, TouchesPressTheKeyUnderThemAndClick) {
  const KeyTouch cases[] = {
      {71, 122, "", true, "A", 0, 0},                    // bottom-right pixel of 'A'
      {72, 105, "", true, "B", 1, 0},                    // top-left pixel of 'B'
      {180, 150, "KIM", false, "KIM", 5, 2},             // just right of the keyboard
      {60, 104, "KIM", false, "KIM", 5, 2},              // just above it
      {179, 176, "KIM", true, "KI", 9, 3},               // the last key deletes
      {60, 159, "KI", true, "KI1", 0, 3},                // '1' starts the last row
      {155, 140, "ABCDEFGHIJ", true, "ABCDEFGHIR", 7, 1},  // a full name: the tenth is replaced
      {170, 160, "", true, "", 9, 3},                    // '|' on an empty name
      {159, 144, "X", true, "X$", 8, 2},                 // '$' in the third row
  };
  for (const KeyTouch& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " on \"" + c.nameBefore + "\"");
    SetName(c.nameBefore);
    if (!c.onKeyboard) NameCursor = KeyboardCursor{c.column, c.row};
    EXPECT_EQ(TouchNameKeyboard(c.x, c.y), c.onKeyboard);
    EXPECT_EQ(Clicked(), c.onKeyboard);
    EXPECT_EQ(Name(), c.nameAfter);
    EXPECT_EQ(NameCursor.column, c.column);
    EXPECT_EQ(NameCursor.row, c.row);
  }
}

TEST_F(KeyboardTest, FullNameTakesZAsItsLastThenDeleteShortensItToNine) {
  SetName("JUNIPERXYQ");
  EXPECT_TRUE(TouchNameKeyboard(60 + 12 * 5 + 3, 105 + 18 * 2 + 3));  // 'Z'
  EXPECT_EQ(Name(), "JUNIPERXYZ");
  EXPECT_TRUE(TouchNameKeyboard(60 + 12 * 9 + 3, 105 + 18 * 3 + 3));  // '|'
  EXPECT_EQ(Name(), "JUNIPERXY");
}

TEST_F(KeyboardTest, DamagedNameWithoutEndIsHeldToTenCharacters) {
  std::memset(Game.playerName, 'Q', sizeof Game.playerName);
  EXPECT_TRUE(TouchNameKeyboard(61, 106));  // 'A'
  EXPECT_EQ(Name(), "QQQQQQQQQA");
  std::memset(Game.playerName, 'Q', sizeof Game.playerName);
  EXPECT_TRUE(TouchNameKeyboard(179, 176));  // '|'
  EXPECT_EQ(Name(), "QQQQQQQQQ");
}

// One frame of the given length as the frame loop sees it, then the keyboard drawn afresh.
void DrawFrame(uint32_t ms) {
  KitAdvanceClock(ms);
  UpdateTicks();
  FillSurface(kPaper);
  DrawNameKeyboard();
}

TEST_F(KeyboardTest, CursorKeyAndCaretBlinkEveryTwoHundredMilliseconds) {
  const Pixel kGlyphs = 0x07E0;
  FakeImage(kPictureFont0, 16 * 12, 6 * 12, kGlyphs);
  SetName("Md");
  NameCursor = KeyboardCursor{3, 2};
  const int cursorX = 60 + 12 * 3 + 1, cursorY = 105 + 18 * 2 + 1;  // inside, clear of the glyph
  const int caretX = 78 + 18, caretY = 78;  // after "Md": 7 + 2 for 'M', 7 + 2 for 'd'
  NameKeyboardBlink = 1;
  ResetTicks();

  DrawFrame(199);
  EXPECT_EQ(At(cursorX, cursorY), kKeyboardCursorColour);
  EXPECT_EQ(At(cursorX + 12, cursorY), kPaper) << "only the cursor key is filled";
  EXPECT_EQ(At(caretX, caretY), kGlyphs);
  EXPECT_EQ(At(caretX - 1, caretY), kPaper);

  // The 200 ms mark passes during this frame: the keys still show the cursor, then the
  // blink goes off before the caret.
  DrawFrame(1);
  EXPECT_EQ(At(cursorX, cursorY), kKeyboardCursorColour);
  EXPECT_EQ(At(caretX, caretY), kPaper);

  DrawFrame(150);
  EXPECT_EQ(At(cursorX, cursorY), kPaper);
  EXPECT_EQ(At(caretX, caretY), kPaper);

  DrawFrame(1000);  // five periods in one frame flip the blink once
  DrawFrame(0);
  EXPECT_EQ(At(cursorX, cursorY), kKeyboardCursorColour);
  EXPECT_EQ(At(caretX, caretY), kGlyphs);
}

TEST_F(KeyboardTest, EveryKeyIsFramedAndLabelledTwoPixelsIn) {
  const Pixel kGlyphs = 0x07E0;
  FakeImage(kPictureFont0, 16 * 12, 6 * 12, kGlyphs);
  NameKeyboardBlink = 0;
  ResetTicks();
  DrawFrame(0);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 10; ++column) {
      const int x = 60 + 12 * column, y = 105 + 18 * row;
      SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
      EXPECT_EQ(At(x, y + 1), kOutlineColour);
      EXPECT_EQ(At(x + 1, y), kOutlineColour);
      EXPECT_EQ(At(x + 1, y + 1), kPaper);
      EXPECT_EQ(At(x + 2, y + 2), kGlyphs);
    }
  }
  EXPECT_EQ(At(180, 130), kOutlineColour) << "the right edge of the last column";
  EXPECT_EQ(At(100, 177), kOutlineColour) << "the bottom edge of the last row";
}

}  // namespace
