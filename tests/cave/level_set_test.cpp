// The caves as a set: each is its own. No worked piece of map and no stretch of route is borrowed
// from another cave, and Juniper's world is no mirror or turn of Tobin's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cave/cave_set_checks.h"
#include "cave/cave_source.h"

namespace {

std::string Listed(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += fault + "\n";
  return text;
}

class CaveSet : public testing::Test {
 protected:
  void SetUp() override {
    caves = ReadCaveSources(DELVERS_SOURCE_DIR "assets/levels", errors);
    ASSERT_TRUE(errors.empty());
    ASSERT_EQ(caves.size(), size_t(kLevelTableRows));
  }
  std::vector<CaveSource> caves;
  std::vector<std::string> errors;
};

TEST_F(CaveSet, NoTwoCavesShareAWorkedPieceOfMap) {
  FindSharedPieces(caves, errors);
  EXPECT_TRUE(errors.empty()) << Listed(errors);
}

TEST_F(CaveSet, NoTwoCavesShareARunOfTwentyMoves) {
  FindSharedRouteRuns(caves, errors);
  EXPECT_TRUE(errors.empty()) << Listed(errors);
}

TEST_F(CaveSet, EveryCaveHasANameOfItsOwn) {
  FindRepeatedNames(caves, errors);
  EXPECT_TRUE(errors.empty()) << Listed(errors);
}

TEST_F(CaveSet, JunipersWorldIsNoMirrorOrTurnOfTobins) {
  FindTurnedMaps(caves, 40, 59, 20, 39, errors);
  EXPECT_TRUE(errors.empty()) << Listed(errors);
}

// The checks themselves find what they are for, on a small set made for it.
TEST(CaveSetChecks, FindTheSharedPieceTheBorrowedRunAndTheMirroredMap) {
  CaveSource a = {}, b = {};
  a.row = 20;
  b.row = 40;
  a.name = "A";
  b.name = "B";
  a.map = {"*********", "*\"$$$$$!*", "*%%%%%%!*", "*!!!!!!!*", "*$$$$$$!*", "*%%%%%%!*", "*!!!!!#!*",
           "*********"};
  b.map = a.map;
  for (std::string& row : b.map) row = std::string(row.rbegin(), row.rend());
  a.solution = "R5 D3 L4 U2 R R D D L L U R R D L L D R R";
  b.solution = ". " + a.solution;
  std::vector<std::string> faults;
  FindTurnedMaps({a, b}, 40, 59, 20, 39, faults);
  EXPECT_EQ(faults.size(), 1u) << Listed(faults);
  faults.clear();
  FindSharedRouteRuns({a, b}, faults);
  EXPECT_EQ(faults.size(), 1u) << Listed(faults);
  faults.clear();
  b.map = a.map;
  FindSharedPieces({a, b}, faults);
  EXPECT_EQ(faults.size(), 1u) << Listed(faults);
  // A run of nothing but waits is no borrowed route.
  faults.clear();
  a.solution = "R .25";
  b.solution = "L .25";
  FindSharedRouteRuns({a, b}, faults);
  EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// Names repeat for a player when they read the same: case, blanks, punctuation and a leading
// "The" do not tell them apart; a different word does.
TEST(CaveSetChecks, FindTheRepeatedName) {
  struct Case { const char* first; const char* second; bool repeated; };
  const Case cases[] = {
      {"Turnstile", "Turnstile", true},   {"Key Fall", "Keyfall", true},
      {"Sieve", "The Sieve", true},       {"Moth Pens", "moth-pens", true},
      {"Glass Sieve", "Sieve", false},    {"Theft", "Left", false},
      {"The Drop", "Long Drop", false},
  };
  for (const Case& c : cases) {
    CaveSource a = {}, b = {};
    a.row = 20;
    b.row = 61;
    a.name = c.first;
    b.name = c.second;
    std::vector<std::string> faults;
    FindRepeatedNames({a, b}, faults);
    EXPECT_EQ(faults.size(), c.repeated ? 1u : 0u) << c.first << " / " << c.second << "\n" << Listed(faults);
  }
}

}  // namespace
