// The new-game screens: the hero selection with its idle animations, the name entry with the
// on-screen keyboard, and the introduction picture that hands the game to the world map.
#include <cstring>

#include "audio/sound.h"
#include "screens/game_world.h"
#include "cave/random.h"
#include "kit/ticks.h"
#include "screens/anchored_dialog.h"
#include "screens/input.h"
#include "screens/new_game.h"
#include "screens/screen.h"
#include "screens/screen_branches.h"
#include "screens/screen_focus.h"
#include "screens/settings_screens.h"
#include "store/player_name.h"
#include "view/view_state.h"

namespace {

constexpr int kHeroBox = 24;  // each hero's touch box is the 24 x 24 picture

struct HeroLook {
  int standing;         // the still picture
  int firstAnimation;   // frame f of animation kind k is firstAnimation + 8k + f
  int pictureAnchor;
  const char* label;
  int labelAnchor;
  int touchSound;
};

constexpr HeroLook kHeroLooks[2] = {
    /* Tobin */ {kPictureTobinIdle4, kPictureTobin, 7, "Tobin", 10, 26},
    /* Juniper */ {kPictureJuniperIdle4, kPictureJuniper, 9, "Juniper", 11, 15},
};

constexpr int kAnimationFrames = 8;
constexpr int kAnimationKinds = 4;
constexpr int kAnimationSounds[kAnimationKinds] = {32, 16, 20, 31};
constexpr int kSecondsBetweenAnimations = 3;  // an animation starts when more have passed

// The selected hero's idle animation.
struct HeroAnimation {
  int32_t frame;    // 0 still, 1 to 7 the frame being shown
  int32_t seconds;  // whole seconds since the last animation started
  int32_t kind;     // 0 to 3
};

HeroAnimation Animation;

void AdvanceAnimation() {
  if (Animation.frame != 0) {
    Animation.frame += TicksOf(80);
    if (Animation.frame >= kAnimationFrames) Animation.frame = 0;
  }
  Animation.seconds += TicksOf(1000);
  if (Animation.seconds > kSecondsBetweenAnimations) {
    Animation.seconds = 0;
    Animation.frame = 1;
    Animation.kind = static_cast<int32_t>(kAnimationKinds * RandomFraction(MenuRandom)) % kAnimationKinds;
    PlaySound(kAnimationSounds[Animation.kind]);
  }
}

void DrawHero(int hero) {
  const HeroLook& look = kHeroLooks[hero];
  int picture = look.standing;
  if (hero == Game.hero && Animation.frame != 0) {
    picture = look.firstAnimation + kAnimationFrames * Animation.kind + Animation.frame;
  }
  const AnchorPoint at = ScreenAnchor[look.pictureAnchor];
  DrawSurface(at.x, at.y, Images[picture]);
}

Rect HeroBox(int hero) {
  const AnchorPoint at = ScreenAnchor[hero];
  return Rect{at.x, at.y, at.x + kHeroBox, at.y + kHeroBox};
}

}  // namespace

void HeroSelectDraw(bool first) {
  if (first) {
    Animation.frame = 0;
    Animation.seconds = 0;
  }
  AdvanceAnimation();
  DrawHeader(kCurrentHeader);
  DrawTitleAt("Start New Game", 4);
  DrawText("Select your hero:", ScreenAnchor[5].x, ScreenAnchor[5].y, 0);

  const int selected = Game.hero == 1 ? 1 : 0;
  DrawSurface(ScreenAnchor[selected].x - 18, ScreenAnchor[0].y - 16, Images[kPictureSelectionMark]);
  DrawHero(0);
  DrawText("or", ScreenAnchor[8].x, ScreenAnchor[8].y, 0);
  DrawHero(1);
  const HeroLook& look = kHeroLooks[selected];
  DrawText(look.label, ScreenAnchor[look.labelAnchor].x, ScreenAnchor[look.labelAnchor].y, 0);
  DrawOkCancel();
}

void HeroSelectTouch(int px, int py) {
  for (int hero = 0; hero < 2; ++hero) {
    const Rect box = HeroBox(hero);
    if (!InRect(box.left, box.top, box.right, box.bottom, px, py, false)) continue;
    NewGame(hero);
    Animation.frame = 0;
    Animation.seconds = 0;
    PlaySound(kHeroLooks[hero].touchSound);
  }
  if (OkHit(px, py)) {
    GoToScreen(NameEntry, true);
    PickNextHeader();
  }
  if (CancelHit(px, py)) {
    GoToScreen(TitleMenu, true);
    PickNextHeader();
  }
}

// The two heroes, then Ok (the default) and Cancel.
void HeroSelectFocus(FocusList& list) {
  for (int hero = 0; hero < 2; ++hero) AddFocusArea(list, HeroBox(hero));
  OkCancelFocus(list);
}

// The heroes are a choice of one: the highlight moving onto a hero chooses it as a click does, so
// the mark and the name under the heroes always show the hero that Ok goes on with.
void HeroSelectFocusMoved(int area) {
  if (area < 2 && area != Game.hero) TapCentre(HeroBox(area));
}

void NameEntryDraw(bool first) {
  if (first) NameCursor = KeyboardCursor{0, 0};
  DrawHeader(kCurrentHeader);
  DrawTitleAt("Start New Game", 12);
  DrawText("Enter your name:", ScreenAnchor[13].x, ScreenAnchor[13].y, 0);
  FrameBox(Rect{ScreenAnchor[14].x, ScreenAnchor[14].y, ScreenAnchor[15].x, ScreenAnchor[15].y}, kOutlineColour);
  char name[sizeof Game.playerName + 1] = {};
  std::memcpy(name, Game.playerName, sizeof Game.playerName);  // a loaded name may lack its end
  DrawText(name, ScreenAnchor[16].x, ScreenAnchor[16].y, 0);
  // The keyboard's own cursor follows the focus over its keys.
  const int focused = FocusVisible() ? FocusedArea() : -1;
  if (focused >= 0 && focused < kKeyboardRows * kKeyboardColumns) {
    NameCursor = KeyboardCursor{focused % kKeyboardColumns, focused / kKeyboardColumns};
  }
  DrawNameKeyboard();
  DrawOkCancel();
}

void NameEntryTouch(int px, int py) {
  if (OkHit(px, py)) {
    TrimNameEnd();
    GoToScreen(IntroPicture, true);
    PickNextHeader();
    // A hero's own name is what an empty name becomes: it is not the player's to keep.
    if (!IsStandInName(Game.playerName)) SavePlayerName(Game);
  }
  if (CancelHit(px, py)) GoToScreen(TitleMenu, true);
  TouchNameKeyboard(px, py);
}

// The forty keys of the on-screen keyboard in reading order, then Ok (the default) and Cancel.
void NameEntryFocus(FocusList& list) {
  for (int key = 0; key < kKeyboardRows * kKeyboardColumns; ++key) AddFocusArea(list, NameKeyBox(key));
  OkCancelFocus(list);
}

// Typed letters and digits go into the name through their key on the on-screen keyboard, and
// Backspace through its delete key; a space is a character of the name (none at its start), not
// a press of the focused key; Return confirms the name wherever the focus is on the keys.
bool NameEntryKey(NavKey, int key) {
  if (key == kKeySpace) {
    if (Game.playerName[0] != 0) TypeIntoName(' ');
    return true;
  }
  const int onScreenKey = NameKeyOfTyped(key);
  if (onScreenKey >= 0) {
    TapCentre(NameKeyBox(onScreenKey));
    return true;
  }
  if (key == kKeyReturn && FocusedArea() < kKeyboardRows * kKeyboardColumns) {
    TapCentre(ButtonBox(ScreenAnchor[2].x, ScreenAnchor[2].y, kOkLabel));
    return true;
  }
  return false;
}

void IntroPictureDraw(bool) { DrawSurface(0, 0, Images[kPictureIntro]); }

// Around the words that ask for a touch: anywhere outside the controls area leads to the map.
constexpr Rect kIntroContinueBox{64, 210, 176, 230};

// The controls area and the rest of the picture, which leads on to the map (the default).
void IntroPictureFocus(FocusList& list) {
  const AnchorPoint from = ScreenAnchor[17], to = ScreenAnchor[18];
  AddFocusArea(list, kIntroContinueBox);
  AddFocusArea(list, Rect{from.x, from.y, to.x, to.y});
}

// No click: the picture is not a button.
void IntroPictureTouch(int px, int py) {
  const AnchorPoint from = ScreenAnchor[17], to = ScreenAnchor[18];
  if (InRect(from.x, from.y, to.x, to.y, px, py, false)) {
    TakeSettingsCopy();  // what the controls' Cancel puts back
    GoToScreen(DefineControls, true);
  } else {
    GoToScreen(WorldMap, true);
    PickNextHeader();
  }
}
