// The cost of drawing one full frame of the playing screen (playfield, hurry clock and status
// bar) onto a 240 x 320 back buffer, in microseconds. Pictures are made up at their real sizes,
// keyed like the game's own art, so each draw does the work the game's does.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "cave/cave.h"
#include "screens/game_world.h"
#include "cave/hero.h"
#include "cave/level_rules.h"
#include "kit/kit.h"
#include "screens/cave_frames.h"
#include "screens/screen.h"
#include "screens/screen_looks.h"
#include "view/camera.h"
#include "view/cave_messages.h"
#include "view/element_images.h"
#include "view/playfield.h"
#include "view/status_bar.h"
#include "view/sub_ticks.h"
#include "view/view_state.h"

namespace {

std::vector<Surface*> made;

// A picture with a keyed border, the way object pictures leave their corners transparent.
Surface* Make(int width, int height, Pixel colour, bool keyed) {
  Surface* s = NewSurface(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool edge = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
      SurfaceRow(s, y)[x] = keyed && edge ? kMagentaKey : static_cast<Pixel>(colour + x + y);
    }
  }
  if (keyed) SetColorKey(s, kMagentaKey);
  made.push_back(s);
  return s;
}

void MakePictures() {
  for (int i = 0; i < kImageCount; ++i) Images[i] = Make(24, 24, static_cast<Pixel>(i * 97), true);
  for (int set = 0; set < 5; ++set) {
    const int b = TileSetBase(set);
    Images[b] = Make(120, 120, 0x1000, false);
    Images[b + 1] = Make(120, 120, 0x2000, false);
    Images[b + 2] = Make(120, 120, 0x3000, true);
  }
  Images[3] = Make(240, 80, 0x4000, false);
  for (int i = 4; i <= 6; ++i) Images[i] = Make(27, 26, 0x5000, true);
  Images[563] = Make(77, 7, 0x6000, true);
  Images[564] = Make(132, 12, 0x7000, true);
  for (int sheet = 565; sheet <= 568; ++sheet) Images[sheet] = Make(384, 144, 0x8000, true);
  EffectSurface = Make(240, 240, 0, false);
}

// A 40 x 22 cave: mostly dirt, with boulders, diamonds, creatures, walls and items about.
void LayCave() {
  std::memset(World.cells, 0, sizeof World.cells);
  std::memset(World.motion, 0, sizeof World.motion);
  World.heroExited = 0;
  World.width = 40;
  World.height = 22;
  const uint8_t mix[] = {Dirt, Dirt, Dirt, Boulder, Dirt, Diamond, Empty, Dirt, Wall, Dirt, RightCreature, Key1, Dirt};
  for (int y = 0; y < World.height; ++y) {
    for (int x = 0; x < World.width; ++x) {
      const bool border = x == 0 || y == 0 || x == World.width - 1 || y == World.height - 1;
      World.cells[CellIndex(World, x, y)] = border ? uint8_t{SteelWall1} : mix[(x * 7 + y * 3) % 13];
      World.motion[CellIndex(World, x, y)] = static_cast<uint8_t>((x + y) % 5);
    }
  }
  World.heroX = 15;
  World.heroY = 10;
  World.cells[CellIndex(World, 15, 10)] = Hero;
  Camera.camX = 250;  // between cells: 13 x 13 cells and nine background pieces
  Camera.camY = 110;
  Camera.maxCamX = 30 * 24;
  Camera.maxCamY = 12 * 24;
  SetElementTileSet(1, 0);
}

void BM_PlayingScreenFrame(benchmark::State& state) {
  Surface* screen = NewSurface(240, 320);
  SelectTarget(screen);
  MakePictures();
  LayCave();
  CurrentScreen = RequestedScreen = CavePlay;
  Landscape = 0;
  Game = Campaign{};
  World.timeLeft = 9;
  World.bombs = 3;
  World.keys[1] = 2;
  World.selectedItem = 1;
  World.messages.hurry = 1;
  RestartHurryClock();
  World.heroPose = DirRight;
  SubTicks.slide = 12;
  SubTicks.step4 = 2;
  SubTicks.step8 = 4;
  FullRedraw = 1;
  for (auto _ : state) {
    DrawPlayfield(World, PlayfieldLookOf(CavePlay));
    DrawStatusBar(World, Game, StatusBarLookOf(CavePlay));
    FullRedraw = 0;
    ++Game.score;  // one number changes each frame, as when diamonds are counted
    ++SubTicks.frameCounter;
  }
  SelectTarget(nullptr);
  FreeSurface(screen);
  for (Surface* s : made) FreeSurface(s);
  made.clear();
}
BENCHMARK(BM_PlayingScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
