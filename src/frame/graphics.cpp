#include "frame/graphics.h"

#include <initializer_list>

#include "data/image.h"
#include "data/pack.h"
#include "frame/kit/ticks.h"
#include "screens/screen.h"
#include "view/view_state.h"

Surface* OldScreen;
Surface* NewScreen;

namespace {

int missingPictures;

// A picture the pack could not give us: a red and white checker that stands out on screen.
Surface* MakePlaceholder() {
  constexpr int kSide = 24;
  Surface* surface = NewSurface(kSide, kSide);
  if (!surface) FatalError("Out of memory");
  for (int y = 0; y < kSide; ++y) {
    Pixel* row = SurfaceRow(surface, y);
    for (int x = 0; x < kSide; ++x) row[x] = ((x / 6 + y / 6) & 1) ? RGB565(255, 255, 255) : RGB565(220, 0, 0);
  }
  return surface;
}

// Images 0 to 9 come twice, portrait first: read the one for the orientation, skip the other.
Surface* LoadImage(int index) {
  Surface* surface = nullptr;
  if (index >= kPackTwinImages) {
    surface = LoadPackImage();
  } else if (Landscape) {
    if (PackSkipNext()) surface = LoadPackImage();
  } else {
    surface = LoadPackImage();
    PackSkipNext();
  }
  if (!surface) {
    ++missingPictures;
    surface = MakePlaceholder();
  }
  return surface;
}

bool HasColourKey(int index) {
  return (index >= 13 && index <= 37) || (index >= 41 && index <= 65) || (index >= 69 && index <= 93) ||
         (index >= 97 && index <= 121) || (index >= 125 && index <= 615) || index == 635 || index == 636;
}

void CopyToSurface(Surface* target, const Surface* source) {
  Rect full{0, 0, DisplayWidth(), DisplayHeight()};
  SelectTarget(target);
  DrawSurface(0, 0, source, &full);
}

// Black, then the new picture at weight alpha, then the old one at 255 - alpha over it.
void DrawFadeBlend(int alpha) {
  FillSurface(0);
  SetAlpha(alpha & 0xFF);
  DrawSurface(0, 0, NewScreen);
  SetAlpha(255 - (alpha & 0xFF));
  DrawSurface(0, 0, OldScreen);
  SetAlpha(255);
}

}  // namespace

void DrawFadeFrame() { DrawFadeBlend(FadeAlpha); }

void FadeToImage(const Surface* image) {
  FadeAlpha = 0;
  Surface* back = ScreenSurface();
  CopyToSurface(OldScreen, back);
  CopyToSurface(NewScreen, image);
  SelectTarget(nullptr);
  PresentFrame();
  UpdateTicks();
  while (FadeAlpha < 255) {
    UpdateTicks();
    ScreenSurface();
    DrawFadeBlend(FadeAlpha);
    PresentFrame();
    FadeAlpha += 10 * TicksOf(20);
  }
  SetAlpha(255);
  ScreenSurface();
  DrawSurface(0, 0, NewScreen);
  PresentFrame();
  FadeAlpha = 0;
}

void LoadGraphics() {
  int width = DisplayWidth();
  int height = DisplayHeight();
  ScreenSurface();
  FillSurface(0);
  PresentFrame();
  OldScreen = NewSurface(width, height);
  NewScreen = NewSurface(width, height);
  if (!OldScreen || !NewScreen) FatalError("Out of memory");
  missingPictures = 0;
  for (int i = 0; i < kImageCount; ++i) {
    Images[i] = LoadImage(i);
    if (HasColourKey(i)) SetColorKey(Images[i], kMagentaKey);
    if (i == 1) FadeToImage(Images[1]);
    if (i == 100) FadeToImage(Images[2]);
  }
  EffectSurface = NewSurface(240, 240);
  if (!EffectSurface) FatalError("Out of memory");
  SelectTarget(nullptr);
  GraphicsLoaded = 1;
}

void ReleaseGraphics() {
  for (Surface*& image : Images) {
    FreeSurface(image);
    image = nullptr;
  }
  for (Surface** surface : {&EffectSurface, &OldScreen, &NewScreen}) {
    FreeSurface(*surface);
    *surface = nullptr;
  }
  GraphicsLoaded = 0;
}

int MissingPictureCount() { return missingPictures; }
