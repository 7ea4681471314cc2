// Desktop keys and controller buttons as the kit's key codes.
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "kit/sdl/sdl_keys.h"

TEST(SdlKeysTest, KeysBecomeVirtualKeyNumbers) {
  struct Case {
    SDL_Keycode key;
    int code;
  };
  const Case cases[] = {
      {SDLK_LEFT, 37},   {SDLK_UP, 38},     {SDLK_RIGHT, 39},  {SDLK_DOWN, 40},  {SDLK_RETURN, 13},
      {SDLK_KP_ENTER, 13}, {SDLK_SPACE, 32}, {SDLK_LCTRL, 17}, {SDLK_RCTRL, 17}, {SDLK_LSHIFT, 16},
      {SDLK_RSHIFT, 16}, {SDLK_a, 65},      {SDLK_z, 90},      {SDLK_0, 48},     {SDLK_9, 57},
      {SDLK_ESCAPE, 27}, {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},   {SDLK_F1, 112},   {SDLK_F12, 123},
      {SDLK_F11, 0},     // the fullscreen key
      {SDLK_F13, 0},     {SDLK_MENU, 0},    {SDLK_UNKNOWN, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(KitKeyOf(c.key), c.code) << SDL_GetKeyName(c.key);
}

// With the default key settings (directions 37-40, Action Button 16, Select Button 32) a
// controller alone must reach every game action.
TEST(SdlKeysTest, ControllerCoversTheDefaultGameKeys) {
  EXPECT_EQ(KitKeyOfButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), 37);
  EXPECT_EQ(KitKeyOfButton(SDL_CONTROLLER_BUTTON_DPAD_UP), 38);
  EXPECT_EQ(KitKeyOfButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), 39);
  EXPECT_EQ(KitKeyOfButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN), 40);
  EXPECT_EQ(KitKeyOfButton(SDL_CONTROLLER_BUTTON_A), 16);
  EXPECT_EQ(KitKeyOfButton(SDL_CONTROLLER_BUTTON_B), 32);
  EXPECT_EQ(KitKeyOfButton(SDL_CONTROLLER_BUTTON_GUIDE), 0);
  EXPECT_EQ(KitKeyOfButton(-1), 0);
}

// Every key the game can see is named as SDL names it; the paired modifiers by their plain name.
TEST(SdlKeysTest, EveryKeyCodeHasTheDesktopsName) {
  for (SDL_Keycode key : {SDLK_LEFT, SDLK_UP, SDLK_RIGHT, SDLK_DOWN, SDLK_a, SDLK_q, SDLK_z, SDLK_0, SDLK_7,
                          SDLK_F1, SDLK_F12, SDLK_SPACE, SDLK_RETURN, SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_TAB,
                          SDLK_KP_4, SDLK_SEMICOLON, SDLK_PAUSE, SDLK_DELETE}) {
    EXPECT_STREQ(KeyName(KitKeyOf(key)), SDL_GetKeyName(key));
  }
  EXPECT_STREQ(KeyName(KitKeyOf(SDLK_LEFT)), "Left");
  EXPECT_STREQ(KeyName(KitKeyOf(SDLK_RSHIFT)), "Shift");
  EXPECT_STREQ(KeyName(KitKeyOf(SDLK_LCTRL)), "Ctrl");
  EXPECT_STREQ(KeyName(KitKeyOf(SDLK_RALT)), "Alt");
  EXPECT_STREQ(KeyName(13), "Return") << "the main key, not the keypad's";
  for (int code : {0, -1, -12345, 1, 255, 256, 1 << 30}) EXPECT_STREQ(KeyName(code), "") << code;
}
