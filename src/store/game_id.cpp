#include <ctime>

#include "store/high_scores.h"

uint32_t GameIdOf(int year, int month, int day, int hour, int minute, int second) {
  const uint32_t date = (static_cast<uint32_t>(year) << 15) |
                        ((static_cast<uint32_t>(month) << 11) & 0x7FFF) |
                        ((static_cast<uint32_t>(day) << 6) & 0x7FF) |
                        (static_cast<uint32_t>(hour) & 0x7F);
  return (date << 10) | ((static_cast<uint32_t>(minute) << 5) & 0x3FF) |
         ((static_cast<uint32_t>(second) >> 1) & 0x1F);
}

// The identifier is only compared for equality, so the wall clock (not the game clock) serves:
// it has to differ between games started at different moments, also across runs.
uint32_t MakeGameId() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return 0;
  return GameIdOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec);
}
