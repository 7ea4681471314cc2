// Every paginated text of the game, laid out as its screen lays it out: no page of a text of
// several pages holds a single line. The layout is the same in both orientations (the screens
// draw their texts at the same points), so one layout covers both.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/level_table.h"
#include "data/pack.h"
#include "screens/end_of_game.h"
#include "screens/help_text.h"
#include "screens/settings_screens.h"
#include "store/settings.h"
#include "view/text.h"

namespace {

bool ShowsSomething(const char* text, int line) {
  const std::string shown(text + TextPager.lineStart[line], size_t(TextPager.lineLength[line]));
  return shown.find_first_not_of(" \n") != std::string::npos;
}

// The pages of `text` that show a single line; `exempt` names a page laid out that way on
// purpose (the help's item page: one line over the item pictures).
std::string LonePages(const char* text, int mode, int exempt = -1) {
  LayoutText(text, mode);
  std::string lone;
  for (int page = 0; TextPager.pageCount > 1 && page < TextPager.pageCount; ++page) {
    int shown = 0;
    for (int line = PageFirstLine(page); line < PageEndLine(page); ++line) shown += ShowsSomething(text, line);
    if (shown == 1 && page != exempt) lone += " page " + std::to_string(page);
  }
  return lone;
}

TEST(PagedTexts, NoPageHoldsALoneLine) {
  for (const HelpItem& item : kHelpItems) EXPECT_EQ(LonePages(item.text, LongTextLayout), "") << item.name;
  EXPECT_EQ(LonePages(kGameCompletedText, LongTextLayout), "");
  EXPECT_EQ(LonePages(kAllDiamondsText, LongTextLayout), "");
  for (const char* description : kMethodDescription) EXPECT_EQ(LonePages(description, ShortTextLayout), "") << description;

  // The help names the keys set now: with the usual ones and with the longest names.
  const Settings saved = GameSettings;
  for (int32_t key : {0, 145}) {
    if (key != 0) std::fill(std::begin(GameSettings.actionKeys), std::end(GameSettings.actionKeys), key);
    EXPECT_EQ(LonePages(BuildHelpText(), LongTextLayout, kHelpItemPage), "") << "keys " << key;
  }
  GameSettings = saved;
}

TEST(PagedTexts, NoCaveHintEndsOnALoneLine) {
  const std::string savedDir = ProgramDir();
  PackClose();
  SetProgramDir(DELVERS_BUILD_DIR);
  ASSERT_TRUE(PackOpen());
  std::unique_ptr<uint8_t[]> text;
  uint32_t size = 0;
  ASSERT_TRUE(PackRead(kPackLevelTable, 0, text, size));
  PackClose();
  SetProgramDir(savedDir.c_str());
  ASSERT_TRUE(ParseLevelTable(reinterpret_cast<char*>(text.get()), size));
  int multiPage = 0;
  for (int row = 0; row < LevelRowCount; ++row) {
    EXPECT_EQ(LonePages(LevelTable[row].hint, LongTextLayout), "") << "row " << row << ": " << LevelTable[row].hint;
    multiPage += TextPager.pageCount > 1;
  }
  EXPECT_GT(multiPage, 0) << "some hints take more than a page";
  ParseLevelTable(nullptr, 0);  // the text goes away with this test
}

}  // namespace
