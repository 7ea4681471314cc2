#include "screens/screen_looks.h"

#include "screens/screen.h"

PlayfieldLook PlayfieldLookOf(int32_t screen) {
  return PlayfieldLook{.glitterInStep = screen == ExploreScreen, .messages = screen == CavePlay,
                       .lossMessage = screen == HeroLost};
}

StatusBarLook StatusBarLookOf(int32_t screen) {
  return StatusBarLook{.onlyChanges = screen == CavePlay,
                       .numbers = screen >= WorldMap && screen <= ExploreScreen,
                       .gameTotals = screen == WorldMap};
}
