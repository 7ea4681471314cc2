/*
 * Keeps the window's scale, fullscreen flag and position in window.cfg in the data folder between
 * runs. LoadWindowPlace reads the whole file into a buffer and hands it to ParseWindowPlace, which
 * splits it into lines and lets ParseLine check each one against the kFields table.
 * SaveWindowPlace turns a place into text with FormatWindowPlace and passes it straight to
 * ReplaceFileContents, not through WriteStoredFile, so a failed write raises no notice.
 */
#include "store/window_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "store/file_replace.h"
#include "store/stored_block.h"

namespace {

constexpr size_t kMaxFileSize = 1024;  // a larger file is not ours
constexpr long kMaxScale = 16;         // as --scale allows
constexpr long kMaxPosition = 100000;

struct WindowField {
  const char* name;
  long lowest, highest;
};

enum FieldIndex { FieldScale, FieldFullscreen, FieldX, FieldY, FieldCount };
constexpr WindowField kFields[FieldCount] = {
    {"scale", 1, kMaxScale}, {"fullscreen", 0, 1}, {"x", -kMaxPosition, kMaxPosition}, {"y", -kMaxPosition, kMaxPosition}};

// One line without its end: "name value". False when it is not a known field in range.
bool ParseLine(const char* line, size_t length, int& field, long& value) {
  char copy[64];
  // A line of 64 bytes or more is refused whole rather than cut, so a long line cannot pass as a
  // shorter valid one.
  if (length >= sizeof copy) return false;
  std::memcpy(copy, line, length);
  copy[length] = 0;
  char* space = std::strchr(copy, ' ');
  if (space == nullptr) return false;
  *space = 0;
  const char* number = space + 1;
  // strtol would skip leading blanks, so a second space ("x  5") or nothing after the first space
  // is refused here.
  if (*number == 0 || *number == ' ') return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtol(number, &end, 10);
  // end must reach the terminator, so "scale 3x" and "scale 3 " fail; errno catches a value beyond
  // the range of long.
  if (errno != 0 || *end != 0) return false;
  for (field = 0; field < FieldCount; ++field) {
    // A known name with an out-of-range value, such as "scale 17", drops the line instead of being
    // clamped.
    if (std::strcmp(copy, kFields[field].name) == 0) return value >= kFields[field].lowest && value <= kFields[field].highest;
  }
  return false;
}

}  // namespace

KitWindowPlace ParseWindowPlace(const char* text, size_t size) {
  KitWindowPlace place;
  bool hasX = false, hasY = false;
  size_t start = 0;
  while (start < size) {
    size_t end = start;
    while (end < size && text[end] != '\n') ++end;
    size_t length = end - start;
    if (length > 0 && text[start + length - 1] == '\r') --length;
    int field = 0;
    long value = 0;
    // Invalid lines are skipped; when a name appears twice, the later valid line wins.
    if (ParseLine(text + start, length, field, value)) {
      switch (field) {
        case FieldScale: place.scale = static_cast<int>(value); break;
        case FieldFullscreen: place.fullscreen = value != 0; break;
        case FieldX: place.x = static_cast<int>(value), hasX = true; break;
        default: place.y = static_cast<int>(value), hasY = true; break;
      }
    }
    start = end + 1;
  }
  place.placed = hasX && hasY;
  // With only "x 40" given, placed stays false and x goes back to 0, matching FormatWindowPlace,
  // which writes x and y only together.
  if (!place.placed) place.x = place.y = 0;
  return place;
}

std::string FormatWindowPlace(const KitWindowPlace& place) {
  char text[128];
  int length = std::snprintf(text, sizeof text, "scale %d\nfullscreen %d\n", place.scale, place.fullscreen ? 1 : 0);
  if (place.placed && length > 0 && static_cast<size_t>(length) < sizeof text) {
    std::snprintf(text + length, sizeof text - length, "x %d\ny %d\n", place.x, place.y);
  }
  return text;
}

bool LoadWindowPlace(KitWindowPlace& place) {
  FILE* stream = std::fopen(StoredFilePath(kWindowFileName).c_str(), "rb");
  if (stream == nullptr) return false;
  struct stat info;
  char text[kMaxFileSize + 1];
  const bool regular = fstat(fileno(stream), &info) == 0 && S_ISREG(info.st_mode);
  // Reading up to one byte past kMaxFileSize tells a 1024-byte file from a larger one: a size of
  // 1025 is rejected below. A folder or other non-regular file reads nothing and also returns
  // false.
  const size_t size = regular ? std::fread(text, 1, sizeof text, stream) : 0;
  std::fclose(stream);
  if (!regular || size > kMaxFileSize) return false;
  place = ParseWindowPlace(text, size);
  return true;
}

bool SaveWindowPlace(const KitWindowPlace& place) {
  const std::string text = FormatWindowPlace(place);
  return ReplaceFileContents(StoredFilePath(kWindowFileName).c_str(), reinterpret_cast<const uint8_t*>(text.data()),
                             text.size());
}
