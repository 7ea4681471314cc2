#include "frame/state_dump.h"

#include <cstdio>
#include <initializer_list>

#include "frame/frame_state.h"

namespace {

struct DumpWriter {
  char* out;
  int capacity;
  int used = 0;

  void Line(const char* name, const char* value) {
    if (used >= capacity) return;
    int n = std::snprintf(out + used, capacity - used, "%s: %s\n", name, value);
    if (n > 0) used += n;
    if (used > capacity) used = capacity;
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
  for (const char* name : {"hero", "level", "levelToStart", "score", "lives", "timeLeft", "diamondsNeeded",
                           "diamondsCollected", "keys", "bombs", "hammers", "boots", "selectedItem", "heroX",
                           "heroY", "exitOpen", "turnAngle", "width", "height"}) {
    dump.Line(name, "-");
  }
}
