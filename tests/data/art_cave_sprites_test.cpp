// The cave sprites of the built pack: sizes from the inventory, the colour key where objects are
// transparent, real drawings in every frame, animations that move, state changes in the order the
// view plays them, steel pieces that join and turn, and two heroes that look different.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "data/art_cave_pictures.h"

namespace {

constexpr int kTileSetFirst[5] = {10, 38, 66, 94, 122};
constexpr int kTobin = 216;
constexpr int kJuniper = 388;

bool IsKey(const Surface* s, int x, int y) { return PixelAt(s, x, y) == kKey565; }

int CountKeyed(const Surface* s) {
  int n = 0;
  for (int y = 0; y < s->height; ++y)
    for (int x = 0; x < s->width; ++x) n += IsKey(s, x, y);
  return n;
}

bool SamePicture(const Surface* a, const Surface* b) {
  if (a->width != b->width || a->height != b->height) return false;
  for (int y = 0; y < a->height; ++y)
    for (int x = 0; x < a->width; ++x)
      if (PixelAt(a, x, y) != PixelAt(b, x, y)) return false;
  return true;
}

int Luminance(Pixel p) {
  Colour8 c = ColourOf(p);
  return (c.r * 3 + c.g * 6 + c.b) / 10;
}

// What a sprite must look like around its edges.
enum class Shape {
  Freestanding,  // an object in the open: key colour in all four corners, something in the middle
  Filled,        // a wall piece that joins its neighbours: key colour only at the top-left pixel
  Framed,        // a doorway or frame: some key colour, and a drawing
  Wisps,         // thinning smoke: transparent corners and a few drawn pixels anywhere
};

struct Group {
  int first;
  int count;
  Shape shape;
  const char* what;
};

std::vector<Group> SpriteGroups() {
  std::vector<Group> groups;
  for (int set = 0; set < 5; ++set) {
    int b = kTileSetFirst[set];
    groups.push_back({b + 3, 1, Shape::Freestanding, "falling block"});
    groups.push_back({b + 4, 1, Shape::Freestanding, "boulder"});
    groups.push_back({b + 5, 1, Shape::Filled, "wall"});
    groups.push_back({b + 6, 6, Shape::Filled, "steel wall pieces"});
    groups.push_back({b + 12, 16, Shape::Freestanding, "creatures"});
  }
  const Group fixed[] = {
      {150, 32, Shape::Freestanding, "growing diamond mass"},
      {182, 1, Shape::Freestanding, "turn lever"},
      {183, 4, Shape::Freestanding, "detonator"},
      {187, 12, Shape::Framed, "doors"},
      {199, 4, Shape::Freestanding, "double-time item"},
      {203, 1, Shape::Freestanding, "TNT"},
      {204, 4, Shape::Freestanding, "clock"},
      {208, 4, Shape::Framed, "open exit"},
      {212, 4, Shape::Freestanding, "wandering creature"},
      {kTobin, 128, Shape::Freestanding, "Tobin"},
      {344, 32, Shape::Freestanding, "diamond"},
      {376, 12, Shape::Freestanding, "keys"},
      {kJuniper, 128, Shape::Freestanding, "Juniper"},
      {516, 2, Shape::Freestanding, "explosion flash"},
      {518, 4, Shape::Framed, "explosion"},
      {522, 2, Shape::Wisps, "last smoke"},
      {524, 8, Shape::Freestanding, "bombs"},
      {532, 1, Shape::Freestanding, "unused chip"},
      {533, 2, Shape::Filled, "pass wall and change wall"},
      {535, 20, Shape::Freestanding, "hammer, effect items, boot"},
      {555, 4, Shape::Freestanding, "gate switch"},
      {559, 4, Shape::Framed, "gate"},
  };
  groups.insert(groups.end(), std::begin(fixed), std::end(fixed));
  return groups;
}

TEST(CaveArtSprites, EveryPictureHasTheSizeOfItsInventoryLine) {
  std::ifstream inventory(DELVERS_SOURCE_DIR "assets/inventory.txt");
  ASSERT_TRUE(inventory.good());
  std::string line;
  std::set<int> listed;
  while (std::getline(inventory, line)) {
    int image = 0, width = 0, height = 0;
    char version[8] = {};
    if (line.empty() || line[0] == '#') continue;
    if (std::sscanf(line.c_str(), "%d %7s %dx%d", &image, version, &width, &height) != 4) continue;
    if (image < kFirstCavePicture || image > kLastCavePicture) continue;
    listed.insert(image);
    const Surface* s = BuiltCavePicture(image);
    ASSERT_NE(s, nullptr) << "image " << image << " does not decode";
    EXPECT_EQ(s->width, width) << "image " << image;
    EXPECT_EQ(s->height, height) << "image " << image;
  }
  EXPECT_EQ(listed.size(), size_t(kLastCavePicture - kFirstCavePicture + 1));
}

TEST(CaveArtSprites, KeyColourSurroundsObjectsAndWallPiecesAreSolid) {
  std::set<int> covered;
  for (const Group& g : SpriteGroups()) {
    for (int image = g.first; image < g.first + g.count; ++image) {
      covered.insert(image);
      const Surface* s = BuiltCavePicture(image);
      ASSERT_NE(s, nullptr) << image;
      ASSERT_EQ(s->width, 24);
      ASSERT_EQ(s->height, 24);
      int keyed = CountKeyed(s);
      switch (g.shape) {
        case Shape::Freestanding: {
          EXPECT_TRUE(IsKey(s, 0, 0) && IsKey(s, 23, 0) && IsKey(s, 0, 23) && IsKey(s, 23, 23))
              << g.what << ", image " << image << ": a corner is not transparent";
          int middle = 0;
          for (int y = 8; y < 16; ++y)
            for (int x = 8; x < 16; ++x) middle += !IsKey(s, x, y);
          EXPECT_GE(middle, 16) << g.what << ", image " << image << ": the middle is empty";
          break;
        }
        case Shape::Filled:
          EXPECT_TRUE(IsKey(s, 0, 0)) << g.what << ", image " << image;
          EXPECT_EQ(keyed, 1) << g.what << ", image " << image;
          break;
        case Shape::Wisps:
          EXPECT_TRUE(IsKey(s, 0, 0) && IsKey(s, 23, 0) && IsKey(s, 0, 23) && IsKey(s, 23, 23))
              << g.what << ", image " << image << ": a corner is not transparent";
          EXPECT_LT(keyed, 24 * 24 - 20) << g.what << ", image " << image;
          break;
        case Shape::Framed:
          EXPECT_GT(keyed, 0) << g.what << ", image " << image;
          EXPECT_LT(keyed, 24 * 24 * 3 / 4) << g.what << ", image " << image;
          break;
      }
    }
  }
  // every sprite of the range was checked (the textures have their own tests)
  for (int image = kFirstCavePicture; image <= kLastCavePicture; ++image) {
    bool texture = image < 150 && (image - 10) % 28 < 3;
    if (!texture) {
      EXPECT_EQ(covered.count(image), 1u) << "image " << image << " has no group";
    }
  }
}

// A placeholder is two flat colours; a drawing is shaded.
TEST(CaveArtSprites, EveryPictureIsAShadedDrawing) {
  for (int image = kFirstCavePicture; image <= kLastCavePicture; ++image) {
    const Surface* s = BuiltCavePicture(image);
    ASSERT_NE(s, nullptr) << image;
    std::set<Pixel> colours;
    for (int y = 0; y < s->height; ++y)
      for (int x = 0; x < s->width; ++x)
        if (PixelAt(s, x, y) != kKey565) colours.insert(PixelAt(s, x, y));
    EXPECT_GE(colours.size(), 5u) << "image " << image;
  }
}

TEST(CaveArtSprites, AnimationsChangeFromFrameToFrame) {
  struct Animation {
    int first, frames, distinctAtLeast;
  };
  std::vector<Animation> animations = {
      {150, 32, 16}, {183, 4, 4}, {187, 4, 4}, {191, 4, 4}, {195, 4, 4}, {199, 4, 4}, {204, 4, 4},
      {208, 4, 4},   {212, 4, 3}, {344, 32, 8}, {376, 4, 3}, {380, 4, 3}, {384, 4, 3}, {516, 8, 8},
      {524, 4, 3},   {528, 4, 4}, {535, 4, 3}, {539, 4, 4}, {543, 4, 4}, {547, 4, 3}, {551, 4, 3},
      {555, 4, 4},   {559, 4, 4},
  };
  for (int set = 0; set < 5; ++set)
    for (int family = 0; family < 4; ++family) animations.push_back({kTileSetFirst[set] + 12 + family * 4, 4, 3});
  for (int hero : {kTobin, kJuniper})
    for (int a = 0; a < 16; ++a) animations.push_back({hero + a * 8, 8, 3});
  for (const Animation& a : animations) {
    std::vector<const Surface*> distinct;
    for (int f = 0; f < a.frames; ++f) {
      const Surface* s = BuiltCavePicture(a.first + f);
      ASSERT_NE(s, nullptr) << a.first + f;
      bool seen = false;
      for (const Surface* d : distinct) seen = seen || SamePicture(d, s);
      if (!seen) distinct.push_back(s);
    }
    EXPECT_GE(int(distinct.size()), a.distinctAtLeast) << "animation from image " << a.first;
  }
}

// State changes play from the first state's picture to the second's.
TEST(CaveArtSprites, DoorsOpenGatesLiftAndTheDetonatorGoesDown) {
  auto darkPixels = [](const Surface* s) {
    int n = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) n += PixelAt(s, x, y) != kKey565 && Luminance(PixelAt(s, x, y)) < 50;
    return n;
  };
  for (int door : {187, 191, 195}) {
    for (int f = 0; f < 3; ++f)
      EXPECT_LT(darkPixels(BuiltCavePicture(door + f)), darkPixels(BuiltCavePicture(door + f + 1)))
          << "door from " << door << ", frame " << f << ": the doorway should open further";
  }
  for (int f = 0; f < 3; ++f)
    EXPECT_LT(CountKeyed(BuiltCavePicture(559 + f)), CountKeyed(BuiltCavePicture(560 + f)))
        << "gate frame " << f << ": the bars should lift away";
  auto topRow = [](const Surface* s) {
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x)
        if (!IsKey(s, x, y)) return y;
    return 24;
  };
  for (int f = 0; f < 3; ++f)
    EXPECT_LT(topRow(BuiltCavePicture(183 + f)), topRow(BuiltCavePicture(184 + f))) << "detonator frame " << f;
}

// Mean colour change between pixels a step (dx, dy) apart.
double Change(const Surface* s, int dx, int dy) {
  long sum = 0, n = 0;
  for (int y = 1; y < 23; ++y)
    for (int x = 1; x < 23; ++x) {
      sum += Distance(PixelAt(s, x, y), PixelAt(s, x + dx, y + dy));
      ++n;
    }
  return double(sum) / n;
}

// Turning the cave swaps 10 with 13, 11 with 14 and 12 with 15: each pair is one shape lying
// across and standing up (or leaning one way and the other), and beams run on into their neighbours.
TEST(CaveArtSprites, SteelPiecesJoinAndTurnIntoEachOther) {
  for (int set = 0; set < 5; ++set) {
    int b = kTileSetFirst[set];
    const Surface* across = BuiltCavePicture(b + 6);   // SteelWall1
    const Surface* upright = BuiltCavePicture(b + 9);  // SteelWall4
    ASSERT_NE(across, nullptr);
    ASSERT_NE(upright, nullptr);
    EXPECT_LT(Change(across, 1, 0), Change(across, 0, 1)) << "set " << set;
    EXPECT_LT(Change(upright, 0, 1), Change(upright, 1, 0)) << "set " << set;
    // across the seam a beam changes no more than between neighbours along it
    double seamAcross = 0, seamUpright = 0;
    for (int i = 1; i < 24; ++i) {  // pixel 0 is the key of the top-left corner
      seamAcross += Distance(PixelAt(across, 23, i), PixelAt(across, 0, i)) / 23.0;
      seamUpright += Distance(PixelAt(upright, i, 23), PixelAt(upright, i, 0)) / 23.0;
    }
    EXPECT_LE(seamAcross, 1.5 * Change(across, 1, 0) + 8.0) << "set " << set << ": the beam breaks at its ends";
    EXPECT_LE(seamUpright, 1.5 * Change(upright, 0, 1) + 8.0) << "set " << set << ": the upright beam breaks";

    // the slot in the middle of the plate: its colour runs further one way than the other
    auto slotRun = [](const Surface* s, bool alongX) {
      Pixel middle = PixelAt(s, 12, 12);
      int run = 0;
      for (int c = 12; c < 24 && Distance(alongX ? PixelAt(s, c, 12) : PixelAt(s, 12, c), middle) < 30; ++c) ++run;
      for (int c = 11; c >= 0 && Distance(alongX ? PixelAt(s, c, 12) : PixelAt(s, 12, c), middle) < 30; --c) ++run;
      return run;
    };
    const Surface* slotAcross = BuiltCavePicture(b + 7);    // SteelWall2
    const Surface* slotUpright = BuiltCavePicture(b + 10);  // SteelWall5
    EXPECT_GT(slotRun(slotAcross, true), slotRun(slotAcross, false)) << "set " << set;
    EXPECT_GT(slotRun(slotUpright, false), slotRun(slotUpright, true)) << "set " << set;

    const Surface* leaningDown = BuiltCavePicture(b + 8);  // strut from top-left to bottom-right
    const Surface* leaningUp = BuiltCavePicture(b + 11);
    EXPECT_LT(Change(leaningDown, 1, 1), Change(leaningDown, 1, -1)) << "set " << set;
    EXPECT_LT(Change(leaningUp, 1, -1), Change(leaningUp, 1, 1)) << "set " << set;
  }
}

TEST(CaveArtSprites, TheTwoHeroesLookDifferentInEveryPicture) {
  for (int i = 0; i < 128; ++i) {
    const Surface* tobin = BuiltCavePicture(kTobin + i);
    const Surface* juniper = BuiltCavePicture(kJuniper + i);
    ASSERT_NE(tobin, nullptr);
    ASSERT_NE(juniper, nullptr);
    int differing = 0, drawn = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) {
        bool any = !IsKey(tobin, x, y) || !IsKey(juniper, x, y);
        drawn += any;
        differing += any && Distance(PixelAt(tobin, x, y), PixelAt(juniper, x, y)) > 40;
      }
    EXPECT_GT(differing * 3, drawn) << "hero picture " << i << ": fewer than a third of the pixels differ";
  }
}

}  // namespace
