#include "frame/state_dump.h"

#include <cstdio>

#include "cave/cave.h"
#include "cave/game_state.h"
#include "frame/frame_state.h"

namespace {

struct DumpWriter {
  char* out;
  int capacity;
  int used = 0;

  void Line(const char* name, const char* value) {
    if (used >= capacity - 1) return;
    int n = std::snprintf(out + used, capacity - used, "%s: %s\n", name, value);
    if (n > 0) used += n;
    if (used > capacity - 1) used = capacity - 1;
  }
  void Number(const char* name, long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%ld", value);
    Line(name, text);
  }
};

}  // namespace

void WriteStateDump(char* out, int capacity) {
  if (capacity <= 0) return;
  out[0] = 0;
  DumpWriter dump{out, capacity};
  dump.Number("screen", CurrentScreen);
  dump.Number("requested", RequestedScreen);
  dump.Number("hero", Game.hero);
  dump.Number("level", Game.level);
  dump.Number("levelToStart", Game.levelToStart);
  dump.Number("score", Game.score);
  dump.Number("lives", Game.lives);
  dump.Number("timeLeft", Game.timeLeft);
  dump.Number("diamondsNeeded", Game.diamondsNeeded);
  dump.Number("diamondsCollected", Game.diamondsCollected);
  char keys[48];
  std::snprintf(keys, sizeof keys, "%d %d %d", Game.keys[0], Game.keys[1], Game.keys[2]);
  dump.Line("keys", keys);
  dump.Number("bombs", Game.bombs);
  dump.Number("hammers", Game.hammers);
  dump.Number("boots", Game.boots);
  dump.Number("selectedItem", Game.selectedItem);
  dump.Number("heroX", Cave.heroX);
  dump.Number("heroY", Cave.heroY);
  dump.Number("exitOpen", Cave.exitOpen);
  dump.Number("turnAngle", Game.turnAngle);
  dump.Number("width", Cave.width);
  dump.Number("height", Cave.height);
  char row[kCaveCells + 1];
  for (int y = 0; y < Cave.height; ++y) {
    if (CaveRowText(y, row, sizeof row)) dump.Line("row", row);
  }
}
