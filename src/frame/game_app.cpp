#include "frame/game_app.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "audio/sound.h"
#include "screens/game_world.h"
#include "cave/random.h"
#include "data/level_table.h"
#include "data/pack.h"
#include "frame/custom_caves.h"
#include "frame/frame_state.h"
#include "frame/graphics.h"
#include "frame/orientation.h"
#include "frame/state_dump.h"
#include "kit/ticks.h"
#include "screens/leave_game.h"
#include "screens/screen.h"
#include "store/crc32.h"
#include "store/player_name.h"
#include "store/settings.h"
#include "view/view_state.h"

namespace {

// The level table's records point into this text, so it lives until OnExit.
std::unique_ptr<uint8_t[]> levelText;

}  // namespace

GameApp::GameApp() {
  BuildCrcTable();
  LoadAllStores();
  title = "Delvers";
  orientation = OrientationOfSettings();
  Landscape = orientation;
  width = 240;
  height = 320;
}

bool GameApp::OnInit() {
  SeedRandom(MenuRandom, NowMs());
  const int16_t* keys = KeyList();
  for (int i = 0; i < kKeyListSize; ++i) KeyListCopy[i] = keys[i];
  // Nothing is written (the name's key) unless the pack is there.
  if (!PackOpen()) FatalError(PackProblem());
  LoadAllStores(KeyListCopy);
  LoadPlayerName(Game);
  LoadGraphics();
  if (MissingPictureCount() > 0) {
    std::fprintf(stderr, "Delvers: %d pictures of the data pack could not be read and are shown as placeholders.\n",
                 MissingPictureCount());
  }
  const AudioLevels levels{GameSettings.audioQuality, GameSettings.soundVolume, GameSettings.musicVolume};
  if (!InitAudio(levels)) FatalError(PackProblem());

  // Without a level table there is nothing to play: the program ends with the reason.
  uint32_t size = 0;
  if (!PackRead(kPackLevelTable, 0, levelText, size)) {
    std::fprintf(stderr, "Delvers: %s\n", PackProblem());
    return false;
  }
  if (!ParseLevelTable(reinterpret_cast<char*>(levelText.get()), size)) {
    std::fprintf(stderr, "Delvers: the level table of the data pack was refused: %s.\n", LevelTableRefusal());
    return false;
  }
  SpliceCustomCaves();

  ResetTicks();
  PlaceArrowPad();
  return true;
}

void GameApp::OnExit() {
  ShutdownAudio();
  ReleaseGraphics();
  levelText.reset();
}

void GameApp::OnSuspend() { SuspendAudio(); }

void GameApp::OnResume() {
  ResumeAudio();
  ResetTicks();  // time spent in the background is not game time
  FullRedraw = 1;
}

// Closing the window with progress not saved asks first; otherwise the program ends at once.
bool GameApp::OnCloseAsked() { return !AskToSaveBeforeLeaving(LeaveIntent::CloseProgram); }

void GameApp::DumpState(char* out, int capacity) const { WriteStateDump(out, capacity); }

int GameApp::KeyForActionName(const char* name) const {
  static const struct {
    const char* name;
    int action;
  } kNames[] = {{"left", ActionLeft},  {"right", ActionRight},   {"up", ActionUp},
                {"down", ActionDown},  {"action", ActionButton}, {"select", ActionSelect}};
  for (const auto& entry : kNames) {
    if (std::strcmp(entry.name, name) == 0) return KeyForAction(entry.action);
  }
  return -1;
}
