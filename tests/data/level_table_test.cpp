// The level table parser on small texts. Each text sits in a buffer of exactly its length with
// no terminating zero, so any read past the end shows up under the address sanitizer.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>

#include "data/level_table.h"

namespace {

// Rows of LevelTable point into buffer_ (At measures offsets from it), so it stays alive until the
// next Parse replaces it.
class LevelText : public testing::Test {
 protected:
  bool Parse(const std::string& text) {
    length_ = static_cast<uint32_t>(text.size());
    // At least one byte, so an empty text still has a buffer to point at.
    buffer_.reset(new char[text.size() ? text.size() : 1]);
    std::memcpy(buffer_.get(), text.data(), text.size());
    return ParseLevelTable(buffer_.get(), length_);
  }
  // Offset of a pointer into the parsed text.
  long At(const char* p) const { return p - buffer_.get(); }

  std::unique_ptr<char[]> buffer_;
  uint32_t length_ = 0;
};

// One row: the eleven numbers, the name on the same line, the hint, the map lines.
std::string Row(const std::string& numbers, const std::string& name, const std::string& hint, const std::string& map) {
  // numbers, comma, name, CR LF, hint, CR LF, then the map lines.
  return numbers + "," + name + "\r\n" + hint + "\r\n" + map;
}

// height lines of width fill characters, each ending CR LF, so a line takes width + 2 bytes:
// Map(3, 2) is 10 bytes.
std::string Map(int width, int height, char fill = ' ') {
  std::string map;
  for (int y = 0; y < height; ++y) map += std::string(static_cast<size_t>(width), fill) + "\r\n";
  return map;
}

TEST_F(LevelText, ReadsEveryFieldOfARow) {
  ASSERT_TRUE(Parse("1\r\n" + Row("3,2,4,5,6,7,8,150,9,12,3", "Cave", "A hint", "a.b\r\nc d\r\n")));
  ASSERT_EQ(LevelRowCount, 1);
  const LevelInfo& row = LevelTable[0];
  EXPECT_EQ(row.width, 3);
  EXPECT_EQ(row.height, 2);
  EXPECT_EQ(row.reserved, 4);
  EXPECT_EQ(row.extraDiamondValue, 5);
  EXPECT_EQ(row.diamondsNeeded, 6);
  EXPECT_EQ(row.diamondValue, 7);
  EXPECT_EQ(row.timeBonus, 8);
  EXPECT_EQ(row.timeLimit, 150);
  EXPECT_EQ(row.effectTime, 9);
  EXPECT_EQ(row.diamondsTotal, 12);
  EXPECT_EQ(row.tileSet, 3);
  EXPECT_STREQ(row.name, "Cave");
  EXPECT_STREQ(row.hint, "A hint");
  EXPECT_EQ(std::string(row.map, 3), "a.b");
  EXPECT_EQ(std::string(row.map + 5, 3), "c d");  // rows are width + 2 apart
}

// Commas, lone LF, CR LF and blank lines all separate numbers, so the eleven read
// 3,2,0,1,2,3,4,5,6,7,0; the name keeps its commas up to the line end, and blank lines before the
// hint and between rows are skipped.
TEST_F(LevelText, MixedAndRepeatedSeparators) {
  const std::string text =
      ",,\r\n2\r\n\r\n"
      "3\n2,,,0\r\n\r\n1,2\n3,4,5\r\n6,,7,0,Rocks, gems, and more\r\n\r\n\n"
      "Dig down\r\n"
      "xyz\r\nuvw\r\n"
      "\r\n\r\n2,1,0,0,0,0,0,0,0,0,1\r\nSecond\r\nNo hint\r\nab\r\n";
  ASSERT_TRUE(Parse(text));
  ASSERT_EQ(LevelRowCount, 2);
  EXPECT_EQ(LevelTable[0].width, 3);
  EXPECT_EQ(LevelTable[0].height, 2);
  EXPECT_EQ(LevelTable[0].extraDiamondValue, 1);
  EXPECT_EQ(LevelTable[0].effectTime, 6);
  EXPECT_EQ(LevelTable[0].diamondsTotal, 7);
  EXPECT_EQ(LevelTable[0].tileSet, 0);
  EXPECT_STREQ(LevelTable[0].name, "Rocks, gems, and more");
  EXPECT_STREQ(LevelTable[0].hint, "Dig down");
  EXPECT_EQ(std::string(LevelTable[0].map, 3), "xyz");
  EXPECT_STREQ(LevelTable[1].name, "Second");
  EXPECT_EQ(LevelTable[1].tileSet, 1);
  EXPECT_EQ(std::string(LevelTable[1].map, 2), "ab");
}

TEST_F(LevelText, NextRowStartsRightAfterTheMap) {
  // The 3 x 2 map takes 10 bytes. Its digits and commas are never read as numbers, and the
  // next row's first number begins on the very next byte.
  const std::string first = Row("3,2,0,0,0,0,0,0,0,0,0", "One", "H", "9,9\r\n8,8\r\n");
  const std::string text = "2\r\n" + first + Row("4,1,0,0,0,0,0,0,0,0,0", "Two", "H", "abcd\r\n");
  ASSERT_TRUE(Parse(text));
  // The first map starts 10 bytes before the end of the first row, so nothing after the map
  // belongs to it.
  EXPECT_EQ(At(LevelTable[0].map) + 10, static_cast<long>(std::string("2\r\n").size() + first.size()));
  EXPECT_EQ(LevelTable[1].width, 4);
  EXPECT_STREQ(LevelTable[1].name, "Two");
}

// The map is taken as 5 × 2 = 10 bytes whatever its line ends, but "abc\ndef\r\n" is 9, so byte 10
// is the "1" of "13" and the next row reads width 3.
TEST_F(LevelText, MapLineEndingInLineFeedOnlyShiftsTheNextRow) {
  // The map is one byte short, so the next row is read from its second character on.
  const std::string text = "2\r\n" + Row("3,2,0,0,0,0,0,0,0,0,0", "One", "H", "abc\ndef\r\n") +
                           Row("13,1,0,0,0,0,0,0,0,0,0", "Two", "H", "abcdefghijklm\r\n");
  ASSERT_TRUE(Parse(text));
  EXPECT_EQ(LevelTable[1].width, 3);
}

// Leading blanks and a sign are skipped, digits stop at the first other character: "x5" and "- 5"
// give 0, "12abc" 12, "007" 7, and "99999999999" saturates to INT_MAX.
TEST_F(LevelText, NumbersConvertLikeAtoi) {
  ASSERT_TRUE(Parse("1\r\n" + Row("  2,+1, +7,-3,x5,12abc, \t-8,- 5,007,99999999999,5", "N", "H", Map(2, 1))));
  const LevelInfo& row = LevelTable[0];
  EXPECT_EQ(row.width, 2);
  EXPECT_EQ(row.height, 1);
  EXPECT_EQ(row.reserved, 7);
  EXPECT_EQ(row.extraDiamondValue, -3);
  EXPECT_EQ(row.diamondsNeeded, 0);
  EXPECT_EQ(row.diamondValue, 12);
  EXPECT_EQ(row.timeBonus, -8);
  EXPECT_EQ(row.timeLimit, 0);
  EXPECT_EQ(row.effectTime, 7);
  EXPECT_EQ(row.diamondsTotal, INT_MAX);
  EXPECT_EQ(row.tileSet, 5);  // the hero's own set is chosen when the cave is loaded
}

// 120 rows, the table's maximum; the last 2 × 1 map's 4 bytes end exactly at the text end, so
// parsing needs no byte beyond it.
TEST_F(LevelText, FullTableOf120RowsEndingAtTheLastMap) {
  std::string text = "120\r\n";
  for (int i = 0; i < 120; ++i) text += Row("2,1,0,0,0,0,0,0,0,0," + std::to_string(i % 6), "Cave " + std::to_string(i), "H", Map(2, 1, static_cast<char>('A' + i % 26)));
  ASSERT_TRUE(Parse(text));
  ASSERT_EQ(LevelRowCount, 120);
  EXPECT_STREQ(LevelTable[119].name, "Cave 119");
  EXPECT_EQ(LevelTable[119].map[0], 'A' + 119 % 26);
  EXPECT_EQ(At(LevelTable[119].map) + 4, static_cast<long>(length_));
}

TEST_F(LevelText, LargestCaveFits) {
  // 64 columns and 63 rows plus the spare row make exactly 4096 cells.
  ASSERT_TRUE(Parse("1\r\n" + Row("64,63,0,0,0,0,0,0,0,0,0", "Big", "H", Map(64, 63))));
  EXPECT_EQ(LevelTable[0].height, 63);
}

// name labels the generated test, text is what gets parsed, reason the expected refusal.
struct Refusal {
  const char* name;
  std::string text;
  const char* reason;  // what LevelTableRefusal says
};

const std::string kGoodRow = Row("3,2,0,0,0,0,0,0,0,0,0", "N", "H", Map(3, 2));

// Sample traces: "FewerRowsThanCounted" runs out in row 1's numbers; "MapPastTheEnd" lacks the
// final LF of a 10-byte map; "TooManyCells" needs 64 × 65 = 4160 cells; "HugeSides" is refused as
// too large rather than wrapping.
const Refusal kRefusals[] = {
    {"Empty", "", "its row count is missing or not 1 to 120"},
    {"OnlySeparators", "\r\n,,\r\n", "its row count is missing or not 1 to 120"},
    {"NoRowCount", "abc\r\n" + kGoodRow, "its row count is missing or not 1 to 120"},
    {"ZeroRows", "0\r\n" + kGoodRow, "its row count is missing or not 1 to 120"},
    {"NegativeRows", "-1\r\n" + kGoodRow, "its row count is missing or not 1 to 120"},
    {"MoreRowsThanTheTable", "121\r\n" + kGoodRow, "its row count is missing or not 1 to 120"},
    {"FewerRowsThanCounted", "2\r\n" + kGoodRow, "row 1 of 2: the text ends in its eleven numbers"},
    {"MapPastTheEnd", "1\r\n" + kGoodRow.substr(0, kGoodRow.size() - 1),
     "row 0 of 1: its map runs past the end of the text"},
    {"TextEndsInTheNumbers", "1\r\n3,2,0,0,0", "row 0 of 1: the text ends in its eleven numbers"},
    {"NameNotTerminated", "1\r\n3,2,0,0,0,0,0,0,0,0,0,N", "row 0 of 1: the text ends in its name or hint"},
    {"HintNotTerminated", "1\r\n3,2,0,0,0,0,0,0,0,0,0,N\r\nH", "row 0 of 1: its map is missing"},
    {"NoMap", "1\r\n3,2,0,0,0,0,0,0,0,0,0,N\r\nH\r\n\r\n", "row 0 of 1: its map is missing"},
    {"ZeroWidth", "1\r\n" + Row("0,2,0,0,0,0,0,0,0,0,0", "N", "H", Map(3, 2)),
     "row 0 of 1: its width or height is not positive"},
    {"NegativeHeight", "1\r\n" + Row("3,-2,0,0,0,0,0,0,0,0,0", "N", "H", Map(3, 2)),
     "row 0 of 1: its width or height is not positive"},
    {"TooManyCells", "1\r\n" + Row("64,64,0,0,0,0,0,0,0,0,0", "N", "H", Map(64, 64)),
     "row 0 of 1: its cave is larger than 4096 cells"},
    {"HugeSides", "1\r\n" + Row("2147483647,2147483647,0,0,0,0,0,0,0,0,0", "N", "H", Map(3, 2)),
     "row 0 of 1: its cave is larger than 4096 cells"},
    {"BadSecondRow", "2\r\n" + kGoodRow + Row("3,0,0,0,0,0,0,0,0,0,0", "N", "H", Map(3, 2)),
     "row 1 of 2: its width or height is not positive"},
};

class LevelRefusal : public LevelText, public testing::WithParamInterface<Refusal> {};

// A good parse first, so each case shows a refusal emptying an already filled table and the
// message returning to "" after success.
TEST_P(LevelRefusal, LeavesAnEmptyTable) {
  ASSERT_TRUE(Parse("1\r\n" + kGoodRow));
  ASSERT_EQ(LevelRowCount, 1);
  EXPECT_STREQ(LevelTableRefusal(), "");
  EXPECT_FALSE(Parse(GetParam().text));
  EXPECT_STREQ(LevelTableRefusal(), GetParam().reason);
  EXPECT_EQ(LevelRowCount, 0);
  EXPECT_EQ(LevelTable[0].map, nullptr);
  EXPECT_EQ(LevelTable[0].width, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelRefusal, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// Hero 0 plays rows 0–39 then 60–119; hero 1 plays rows 0–19, then 40–59, then 60–119.
TEST(LevelOrder, EachHeroPlaysItsOwnWorld) {
  BuildLevelOrder(0);
  EXPECT_EQ(LevelOrder[0], 0);
  EXPECT_EQ(LevelOrder[19], 19);
  EXPECT_EQ(LevelOrder[20], 20);
  EXPECT_EQ(LevelOrder[39], 39);
  EXPECT_EQ(LevelOrder[40], 60);
  EXPECT_EQ(LevelOrder[99], 119);
  BuildLevelOrder(1);
  EXPECT_EQ(LevelOrder[0], 0);
  EXPECT_EQ(LevelOrder[19], 19);
  EXPECT_EQ(LevelOrder[20], 40);
  EXPECT_EQ(LevelOrder[39], 59);
  EXPECT_EQ(LevelOrder[40], 60);
  EXPECT_EQ(LevelOrder[99], 119);
}

// Each of the order's positions is counted; ASSERT_LT keeps the row index inside seen.
TEST(LevelOrder, EveryRowOnceExceptTheOtherHerosWorld) {
  for (int hero : {0, 1}) {
    BuildLevelOrder(hero);
    int seen[kMaxLevelRows] = {};
    for (int level = 0; level < kLevelsPerGame; ++level) {
      ASSERT_LT(LevelOrder[level], kMaxLevelRows);
      ++seen[LevelOrder[level]];
    }
    // The other hero's 20-row world never appears: rows 40–59 for hero 0, rows 20–39 for hero 1;
    // every other row appears exactly once.
    const int otherWorld = hero == 0 ? 40 : 20;
    for (int row = 0; row < kMaxLevelRows; ++row) {
      const bool other = row >= otherWorld && row < otherWorld + 20;
      EXPECT_EQ(seen[row], other ? 0 : 1) << "hero " << hero << " row " << row;
    }
  }
}

}  // namespace
