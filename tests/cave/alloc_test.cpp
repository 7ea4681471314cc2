// A tick allocates nothing: every operator new of this test program is counted while a tick of
// the largest cave runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "cave_fixture.h"
#include "screens/cave_frames.h"
#include "screens/screen.h"
#include "view/sub_ticks.h"

namespace {
bool countingAllocations = false;
int allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (countingAllocations) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class AllocationTest : public CaveTest {};

// 64 x 63 (the row under it makes 4096 cells) full of falling, rolling, growing and moving things.
std::string LargestCave() {
  std::string grid = "\n";
  const char interior[] = "! %$0U5 !2 1&";
  for (int y = 0; y < 63; ++y) {
    for (int x = 0; x < 64; ++x) {
      bool border = x == 0 || y == 0 || x == 63 || y == 62;
      grid += border ? '*' : interior[(x * 7 + y * 3) % 13];
    }
    if (y < 62) grid += '\n';
  }
  grid[1 + 30 * 65 + 30] = '"';
  return grid;
}

TEST_F(AllocationTest, LargestCaveTicksWithoutAllocating) {
  std::string grid = LargestCave();
  Play(grid.c_str());
  ASSERT_EQ(World.width * (World.height + 1), kCaveCells);
  Tick();  // the first tick may meet lazily created things outside the cave code
  allocations = 0;
  countingAllocations = true;
  int* volatile probe = new int(1);  // the counter itself works
  delete probe;
  ASSERT_EQ(allocations, 1);
  allocations = 0;
  for (int i = 0; i < 40; ++i) {
    CurrentScreen = RequestedScreen = CavePlay;
    Advance(200);
    CavePlayFrame(i == 0);
  }
  countingAllocations = false;
  EXPECT_EQ(allocations, 0);
}

}  // namespace
