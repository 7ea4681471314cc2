// The checks over the whole set of caves: a worked piece of map or a stretch of route borrowed
// from another cave, and a cave that is another one mirrored or turned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cave/cave_set_checks.h"

namespace {

std::string Listed(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += fault + "\n";
  return text;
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

}  // namespace
