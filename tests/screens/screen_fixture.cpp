/*
 * Builds the in-process screen environment every screen test runs on, and puts it back afterwards.
 * SetUp makes a 240 x 320 back buffer and fills each picture with its own index, seeds both random
 * generators with 1, empties the campaign and world, and points the program directory at a fresh
 * temporary directory. TearDown frees the surfaces, resets the level table, campaign, world and
 * settings, and removes that directory. Frame moves the kit clock and then runs one app frame;
 * Settle builds on it. StartTestCave's level table points into levelText_, so that string must
 * stay unchanged while the cave runs.
 */
#include "screen_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "cave/cave.h"
#include "cave/cave_sound.h"
#include "screens/game_world.h"
#include "cave/hero.h"
#include "cave/level_rules.h"
#include "cave/random.h"
#include "data/level_table.h"
#include "data/pack.h"
#include "frame/graphics.h"
#include "kit/backend.h"
#include "kit/target.h"
#include "kit/ticks.h"
#include "screens/cave_frames.h"
#include "screens/input.h"
#include "screens/screen.h"
#include "store/settings.h"
#include "view/view_state.h"

void ScreenTest::SetUp() {
  back_ = NewSurface(240, 320);
  KitSetBackBuffer(back_);
  OldScreen = NewSurface(240, 320);
  NewScreen = NewSurface(240, 320);
  EffectSurface = NewSurface(240, 240);
  for (int i = 0; i < kImageCount; ++i) {
    Images[i] = NewSurface(24, 24);
    SelectTarget(Images[i]);
    // Picture i is filled with colour i, which is how PictureAt later tells which picture lies at
    // a point.
    FillSurface(static_cast<Pixel>(i));
  }
  SelectTarget(nullptr);
  // Clears the screen to 0xFFFF, so a point no picture covers never reads as a picture index.
  FillSurface(0xFFFF);
  GraphicsLoaded = 1;
  Landscape = 0;
  ArrowPadOrigin[0] = 164;  // as the game sets it: over the playfield's bottom-right corner
  ArrowPadOrigin[1] = 162;
  Fading = WasFading = FadeAlpha = 0;
  FullRedraw = 0;
  QuitRequested = 0;
  SeedRandom(MenuRandom, 1);
  ResetTicks();
  Game = Campaign{};
  World = CaveWorld{};
  SeedRandom(World.random, 1);
  CaveOver = 1;
  ClearSoundTrail(World);
  ClearMoveQueue();
  StylusHeld = 0;
  ScrollFlags = 0;
  // The settings screens save the stores: keep them out of the source tree.
  savedProgramDir_ = ProgramDir();
  std::string pattern = (std::filesystem::temp_directory_path() / "delvers-screens-XXXXXX").string();
  // mkdtemp fills in the X's in place; if it fails, dir_ stays empty and TearDown removes nothing.
  if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
  SetProgramDir(dir_.c_str());
  ShowScreen(TitleMenu);
}

void ScreenTest::TearDown() {
  GraphicsLoaded = 0;
  KitSetBackBuffer(nullptr);
  for (Surface*& image : Images) {
    FreeSurface(image);
    image = nullptr;
  }
  FreeSurface(back_);
  FreeSurface(OldScreen);
  FreeSurface(NewScreen);
  FreeSurface(EffectSurface);
  OldScreen = NewScreen = EffectSurface = nullptr;
  // Leave the game-wide records as a fresh program has them, for the tests that follow.
  CurrentLevel = nullptr;
  // Every row is cleared because StartTestCave fills all rows with a map that points into
  // levelText_.
  for (LevelInfo& row : LevelTable) row = LevelInfo{};
  LevelRowCount = 0;
  Game = Campaign{};
  World = CaveWorld{};
  ResetSettings();
  ShowScreen(StartScreen);
  RequestedScreen = TitleMenu;
  SetProgramDir(savedProgramDir_.c_str());
  std::error_code ignored;
  if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

void ScreenTest::ShowScreen(int32_t screen) {
  CurrentScreen = RequestedScreen = PreviousScreen = screen;
  ReturnScreen = TitleMenu;
}

void ScreenTest::Frame(uint32_t ms) {
  KitAdvanceClock(ms);
  app_.OnFrame();
}

void ScreenTest::Settle() {
  // At most 200 frames; the loop stops early once no fade runs and the requested screen is
  // current.
  for (int i = 0; i < 200 && (Fading || CurrentScreen != RequestedScreen); ++i) Frame();
  Frame();  // the first frame after the fade
}

void ScreenTest::Tap(int x, int y) {
  app_.OnStylusDown(x, y);
  app_.OnStylusUp(x, y);
}

void ScreenTest::StartTestCave(const char* grid, int level, int lives) {
  std::string rows = grid;
  // The leading newline is dropped so a grid can begin on its own line: "\nab\ncd" gives width 2,
  // height 2 and the text "ab\r\ncd\r\n".
  if (!rows.empty() && rows[0] == '\n') rows.erase(0, 1);
  int width = 0, height = 0;
  levelText_.clear();
  size_t start = 0;
  while (start < rows.size()) {
    size_t end = rows.find('\n', start);
    if (end == std::string::npos) end = rows.size();
    // The width is taken from the first row only.
    if (width == 0) width = static_cast<int>(end - start);
    levelText_ += rows.substr(start, end - start) + "\r\n";
    ++height;
    start = end + 1;
  }
  LevelInfo& info = LevelTable[0];
  info = LevelInfo{};
  info.width = width;
  info.height = height;
  info.map = levelText_.c_str();
  info.name = "test";
  info.hint = "A hint.";
  info.timeLimit = 100;
  info.diamondValue = 5;
  info.diamondsNeeded = 1;
  info.extraDiamondValue = 8;
  info.diamondsTotal = 1;
  for (LevelInfo& row : LevelTable) row = info;  // every row the same cave, whatever the order
  LevelRowCount = kMaxLevelRows;
  for (int i = 0; i < kLevelsPerGame; ++i) LevelOrder[i] = 0;
  Game.levelToStart = level;
  Game.lives = lives;
  BeginCave(true);
  // The hero is written into both cell grids with its attribute cleared, after BeginCave has
  // placed it.
  int hero = CellIndex(World, World.heroX, World.heroY);
  World.cells[hero] = World.prevCells[hero] = Hero;
  World.attr[hero] = 0;
  ClearSoundTrail(World);
}

int ScreenTest::PictureAt(int x, int y) const { return SurfaceRow(back_, y)[x]; }
