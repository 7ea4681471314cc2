/*
 * Writes the screens, progress, cave world, settings, save slots and messages as "name: value"
 * lines into a caller's fixed buffer for the scripted driver. DumpWriter keeps the running length
 * and stops adding once the buffer is full, so a short buffer gives a cut list that still ends in
 * a terminator. Cave rows come last, so they are lost first when space runs out.
 */
#include "frame/state_dump.h"

#include <cstdio>

#include "cave/cave.h"
#include "screens/game_world.h"
#include "cave/random.h"
#include "kit/kit.h"
#include "screens/game_progress.h"
#include "screens/screen.h"
#include "screens/store_notice.h"
#include "store/save_slots.h"
#include "store/settings.h"
#include "store/store_guard.h"
#include "view/camera.h"
#include "view/cave_messages.h"

namespace {

// used counts the characters written and never passes capacity - 1, so out[used] is always the
// terminator.
struct DumpWriter {
  char* out;
  int capacity;
  int used = 0;

  // A line that does not fit is cut off. Example: capacity 10, used 4, "a: bc\n" needs 6; snprintf
  // writes 5 and the terminator, returns 6, used becomes 10 and is clamped to 9.
  void Line(const char* name, const char* value) {
    if (used >= capacity - 1) return;
    int n = std::snprintf(out + used, capacity - used, "%s: %s\n", name, value);
    // A negative result from snprintf adds nothing.
    if (n > 0) used += n;
    if (used > capacity - 1) used = capacity - 1;
  }
  void Number(const char* name, long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%ld", value);
    Line(name, text);
  }
  // A progress set as 32 hex digits, byte 0 (caves 0 to 7) first.
  void Marks(const char* name, const uint8_t* marks) {
    // Each snprintf of size 3 writes two digits and a terminator that the next pair overwrites.
    char text[2 * kProgressBits / 8 + 1];
    for (int i = 0; i < kProgressBits / 8; ++i) std::snprintf(text + 2 * i, 3, "%02x", marks[i]);
    Line(name, text);
  }
};

}  // namespace

void WriteStateDump(char* out, int capacity) {
  // With no room the buffer is left untouched; otherwise it holds at least an empty string.
  if (capacity <= 0) return;
  out[0] = 0;
  DumpWriter dump{out, capacity};
  dump.Number("screen", CurrentScreen);
  dump.Number("requested", RequestedScreen);
  dump.Number("hero", Game.hero);
  // The stored name may fill its array with no terminator, so the copy stops at a zero or the
  // array's end and the extra zeroed byte ends it.
  char name[sizeof Game.playerName + 1] = {};
  for (size_t i = 0; i < sizeof Game.playerName && Game.playerName[i] != 0; ++i) name[i] = Game.playerName[i];
  dump.Line("playerName", name);
  dump.Number("level", Game.level);
  dump.Number("levelToStart", Game.levelToStart);
  dump.Number("score", Game.score);
  dump.Number("lives", Game.lives);
  dump.Number("timeLeft", World.timeLeft);
  dump.Number("diamondsNeeded", World.diamondsNeeded);
  dump.Number("diamondsCollected", World.diamondsCollected);
  char keys[48];
  std::snprintf(keys, sizeof keys, "%d %d %d", World.keys[0], World.keys[1], World.keys[2]);
  dump.Line("keys", keys);
  dump.Number("bombs", World.bombs);
  dump.Number("hammers", World.hammers);
  dump.Number("boots", World.boots);
  dump.Number("selectedItem", World.selectedItem);
  dump.Number("heroX", World.heroX);
  dump.Number("heroY", World.heroY);
  dump.Number("viewX", Camera.camX);  // the playfield's view, in pixels
  dump.Number("viewY", Camera.camY);
  dump.Number("exitOpen", World.exitOpen);
  dump.Number("turnAngle", World.turnAngle);
  dump.Marks("unlocked", Game.unlocked);
  dump.Marks("allDiamonds", Game.allDiamonds);
  dump.Marks("completed", Game.completed);
  dump.Marks("hintShown", Game.hintShown);
  dump.Number("audioQuality", GameSettings.audioQuality);
  dump.Number("musicVolume", GameSettings.musicVolume);
  dump.Number("soundVolume", GameSettings.soundVolume);
  dump.Number("showHints", GameSettings.showHints);
  dump.Number("orientation", GameSettings.orientation);
  dump.Number("controlMethod", GameSettings.controlMethod);
  char actionKeys[8 * 12 + 4];  // eight numbers of up to 11 characters and their commas
  int used = 0;
  for (int32_t key : GameSettings.actionKeys) {
    // Each number after the first gets a leading comma, giving e.g. "37,38,39".
    used += std::snprintf(actionKeys + used, sizeof actionKeys - used, used == 0 ? "%d" : ",%d", static_cast<int>(key));
  }
  dump.Line("actionKeys", actionKeys);
  dump.Number("clock", static_cast<long>(NowMs()));
  dump.Number("caveTicks", World.tickCount);
  dump.Number("random", static_cast<long>(World.random.state));  // the cave's generator
  char hash[12];
  std::snprintf(hash, sizeof hash, "%08x", CaveGridHash(World));
  dump.Line("gridHash", hash);
  // One character per slot in slot order; the zeroed last byte ends the text.
  char slots[kSaveSlotCount + 1] = {};
  for (int slot = 0; slot < kSaveSlotCount; ++slot) slots[slot] = SlotUsed(slot) ? '1' : '0';
  dump.Line("slotsUsed", slots);
  dump.Line("notice", StoreNotice());
  dump.Line("confirmation", ShownConfirmation());
  dump.Line("lossMessage", LossMessage(World));
  dump.Number("unsaved", GameHasUnkeptProgress() ? 1 : 0);
  dump.Number("lastSlot", LastUsedSlot);
  dump.Number("width", World.width);
  dump.Number("height", World.height);
  // Top to bottom, one "row" line per row that CaveRowText produces; a refused row is skipped.
  char row[kCaveCells + 1];
  for (int y = 0; y < World.height; ++y) {
    if (CaveRowText(World, y, row, sizeof row)) dump.Line("row", row);
  }
}
