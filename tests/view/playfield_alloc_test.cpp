// One frame of the playing screen allocates nothing: every operator new of this test program is
// counted while the playfield, its messages and the status bar are drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "cave/cave.h"
#include "screens/game_world.h"
#include "cave/level_rules.h"
#include "kit/backend.h"
#include "kit/ticks.h"
#include "playfield_fixture.h"
#include "screens/cave_frames.h"
#include "screens/screen.h"
#include "screens/screen_looks.h"
#include "view/camera.h"
#include "view/playfield.h"
#include "view/status_bar.h"
#include "view/sub_ticks.h"

namespace {
bool countingAllocations = false;
int allocations = 0;
}  // namespace

// Every form the kit and the library use (surfaces come from the nothrow forms), so that each
// allocation is counted and each release matches its allocation.
void* operator new(std::size_t size) {
  if (countingAllocations) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (countingAllocations) ++allocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

class FrameAllocationTest : public PictureTest {};

TEST_F(FrameAllocationTest, PlayingScreenFrameAllocatesNothing) {
  Lay(
      "***************\n"
      "*!!!$%  !!2!!!*\n"
      "*!B %!!U!5 !!!*\n"
      "*!!!! $$ !!!!!*\n"
      "*!0!!!!!!!!  !*\n"
      "*!! !!%!!!$!!!*\n"
      "*!!!!!!!!!!!!!*\n"
      "*!!!!! !!!!!!!*\n"
      "*!!%!!!!!!!!!!*\n"
      "*!!!!!!!!!!!!!*\n"
      "*!!!!!!!!!!!!!*\n"
      "***************");
  SetCell(6, 3, Hero);
  World.motion[CellIndex(World, 5, 1)] = DirDown;
  Camera.camX = 37;
  Camera.camY = 11;
  World.timeLeft = 9;
  Game.score = 1234;
  World.bombs = 3;
  World.selectedItem = 1;
  World.messages.hurry = 1;
  World.exitOpen = 1;
  World.exitOpenedAt = NowMs();
  World.messages.bonusLife = 1;
  World.messages.bonusLifeAt = NowMs();
  FullRedraw = 1;
  DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));  // the first frame may meet lazily created things outside the view
  DrawStatusBar(World, Game, StatusBarLookOf(CurrentScreen));

  allocations = 0;
  countingAllocations = true;
  int* volatile probe = new int(1);  // the counter itself works
  delete probe;
  ASSERT_EQ(allocations, 1);
  allocations = 0;
  for (int i = 0; i < 20; ++i) {
    KitAdvanceClock(17);
    UpdateTicks();
    FullRedraw = i % 5 == 0;
    Game.score += 5;
    DrawPlayfield(World, PlayfieldLookOf(CurrentScreen));
    DrawStatusBar(World, Game, StatusBarLookOf(CurrentScreen));
  }
  countingAllocations = false;
  EXPECT_EQ(allocations, 0);
}

}  // namespace
