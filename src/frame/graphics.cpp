#include "frame/graphics.h"

#include <initializer_list>

#include "data/image.h"
#include "data/pack.h"
#include "kit/ticks.h"
#include "screens/screen.h"
#include "view/view_state.h"

Surface* OldScreen;
Surface* NewScreen;

namespace {

int missingPictures;

// The second loading picture fades in once this many pictures are loaded.
constexpr int kSecondFadeAt = 100;

// Images 0 to 9 in both versions, portrait first: the orientation can turn while the game runs.
// Turning swaps them without touching colour keys, so none may have one.
Surface* TwinImages[2][kPackTwinImages];
static_assert(
    [] {
      for (int i = 0; i < kPackTwinImages; ++i) {
        if (kPictureKeyed[i]) return false;
      }
      return true;
    }(),
    "a twin picture is keyed in the inventory");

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

// A picture of the pack, or a placeholder.
Surface* LoadPictureEntry(int entry) {
  Surface* surface = LoadPackImage(entry);
  if (!surface) {
    ++missingPictures;
    surface = MakePlaceholder();
  }
  return surface;
}

// Images 0 to 9 come twice, portrait first: both are kept, the one for the orientation shows.
Surface* LoadImage(int index) {
  if (index >= kPackTwinImages) return LoadPictureEntry(PackEntryOfImage(index, 0));
  TwinImages[0][index] = LoadPictureEntry(PackEntryOfImage(index, 0));
  TwinImages[1][index] = LoadPictureEntry(PackEntryOfImage(index, 3));
  return TwinImages[Landscape ? 1 : 0][index];
}

bool MakeFadeSurfaces() {
  OldScreen = NewSurface(DisplayWidth(), DisplayHeight());
  NewScreen = NewSurface(DisplayWidth(), DisplayHeight());
  return OldScreen && NewScreen;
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

namespace {

// Blocking cross-fade from the current back buffer to the picture.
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

}  // namespace

void LoadGraphics() {
  ScreenSurface();
  FillSurface(0);
  PresentFrame();
  if (!MakeFadeSurfaces()) FatalError("Out of memory");
  missingPictures = 0;
  for (int i = 0; i < kImageCount; ++i) {
    Images[i] = LoadImage(i);
    if (kPictureKeyed[i]) SetColorKey(Images[i], kMagentaKey);
    if (i == kPictureFirstLoading) FadeToImage(Images[kPictureFirstLoading]);
    if (i == kSecondFadeAt) FadeToImage(Images[kPictureSecondLoading]);
  }
  EffectSurface = NewSurface(240, 240);
  if (!EffectSurface) FatalError("Out of memory");
  SelectTarget(nullptr);
  GraphicsLoaded = 1;
}

void ShowTwinImages() {
  for (int i = 0; i < kPackTwinImages; ++i) Images[i] = TwinImages[Landscape ? 1 : 0][i];
}

void FitFadeSurfaces() {
  FreeSurface(OldScreen);
  FreeSurface(NewScreen);
  if (!MakeFadeSurfaces()) FatalError("Out of memory");
}

void ReleaseGraphics() {
  for (int i = kPackTwinImages; i < kImageCount; ++i) FreeSurface(Images[i]);
  for (Surface*& image : Images) image = nullptr;
  for (auto& twins : TwinImages) {
    for (Surface*& image : twins) {
      FreeSurface(image);
      image = nullptr;
    }
  }
  for (Surface** surface : {&EffectSurface, &OldScreen, &NewScreen}) {
    FreeSurface(*surface);
    *surface = nullptr;
  }
  GraphicsLoaded = 0;
}

int MissingPictureCount() { return missingPictures; }
