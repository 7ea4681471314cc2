// The built pack's pictures against the inventory: every one decodes with the game's decoder at
// the inventory's size, keyed pictures are GIF and transparent where the screens rely on it.
#include <gtest/gtest.h>

#include <string>

#include "art_ui_support.h"
#include "data/pack.h"

namespace {

TEST(ArtInventory, ListsEveryPictureOnceWithItsVersions) {
  std::vector<ArtInventoryLine> lines = ReadArtInventory();
  ASSERT_EQ(lines.size(), size_t(kImageCount + kPackTwinImages));
  std::vector<int> seen(kImageCount * 2, 0);
  for (const ArtInventoryLine& line : lines) {
    ASSERT_GE(line.image, 0);
    ASSERT_LT(line.image, kImageCount);
    bool twin = line.image < kPackTwinImages;
    EXPECT_TRUE(twin ? (line.version == 'P' || line.version == 'L') : line.version == '-') << line.image;
    ++seen[size_t(line.image * 2 + (line.version == 'L' ? 1 : 0))];
    EXPECT_FALSE(line.keyed && line.jpeg) << "keyed picture " << line.image << " must be GIF";
  }
  for (int image = 0; image < kImageCount; ++image) {
    EXPECT_EQ(seen[size_t(image * 2)], 1) << image;
    if (image < kPackTwinImages) {
      EXPECT_EQ(seen[size_t(image * 2 + 1)], 1) << image;
    }
  }
}

TEST(ArtInventory, KeyColumnFollowsThePictureGroups) {
  // Keyed: images 13-37, 41-65, 69-93, 97-121 (all but the first three of a tile set), 125-615,
  // 635 and 636.
  for (const ArtInventoryLine& line : ReadArtInventory()) {
    int i = line.image;
    bool keyed = (i >= 10 && i < 150 && (i - 10) % 28 >= 3) || (i >= 150 && i <= 615) || i == 635 || i == 636;
    EXPECT_EQ(line.keyed, keyed) << "image " << i;
  }
}

// The loader keys a picture by the flags written from the inventory at configure time.
TEST(ArtInventory, LoaderKeysEveryPictureItsLineKeys) {
  for (const ArtInventoryLine& line : ReadArtInventory()) {
    EXPECT_EQ(kPictureKeyed[line.image], line.keyed) << "image " << line.image << " " << line.version;
  }
}

TEST(ArtBuiltPack, EveryPictureDecodesAtItsInventorySize) {
  ASSERT_EQ(BuiltPackPictures().size(), size_t(kPackPictures.count));
  for (const ArtInventoryLine& line : ReadArtInventory()) {
    SCOPED_TRACE("image " + std::to_string(line.image) + " " + line.version);
    const Surface* picture = PackPicture(line.image, line.version == 'L');
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, line.width);
    EXPECT_EQ(picture->height, line.height);
  }
}

TEST(ArtBuiltPack, UnkeyedPicturesHoldNoKeyColour) {
  // A plain picture with key-coloured pixels would show holes if it were ever keyed, and
  // usually means part of it was never painted.
  for (const ArtInventoryLine& line : ReadArtInventory()) {
    if (line.keyed || line.jpeg) continue;
    const Surface* picture = PackPicture(line.image, line.version == 'L');
    ASSERT_NE(picture, nullptr);
    int keyPixels = 0;
    for (int y = 0; y < picture->height; ++y)
      for (int x = 0; x < picture->width; ++x) keyPixels += IsKey(picture, x, y);
    EXPECT_EQ(keyPixels, 0) << "image " << line.image;
  }
}

TEST(ArtBuiltPack, KeyedPicturesAreTransparentWhereTheScreensShowWhatLiesBeneath) {
  struct Spot {
    int image, x, y;
    const char* why;
  };
  const Spot spots[] = {
      {563, 6, 0, "right margin of the small digit 0"},   {564, 11, 0, "corner of the large digit 0"},
      {565, 0, 0, "the space cell of font 0"},            {566, 11, 11, "the space cell of font 1"},
      {567, 23, 23, "the space cell of font 2"},          {568, 5, 7, "the space cell of the small font"},
      {569, 0, 0, "corner of the level point"},           {570, 0, 0, "corner of the large level point"},
      {570, 14, 14, "corner of the large level point"},   {572, 15, 0, "beside the selection arrow"},
      {573, 0, 99, "left of the last row of items"},      {573, 149, 99, "right of the last row of items"},
      {574, 0, 0, "corner of the arrow pad"},             {574, 71, 73, "corner of the arrow pad"},
      {614, 0, 0, "rounded corner of the page arrow"},    {615, 24, 19, "rounded corner of the page arrow"},
      {580, 0, 0, "corner of the deadly mass"},           {611, 23, 23, "corner of the deadly mass"},
      {571, 0, 0, "corner of the neutral picture"},       {613, 23, 0, "corner of the neutral picture"},
  };
  for (const Spot& spot : spots) {
    const Surface* picture = PackPicture(spot.image);
    ASSERT_NE(picture, nullptr) << spot.image;
    EXPECT_TRUE(IsKey(picture, spot.x, spot.y)) << "image " << spot.image << ": " << spot.why;
  }
  // The in-game menu picture is the whole screen: nothing of the previous frame may show through.
  const Surface* menu = PackPicture(612);
  ASSERT_NE(menu, nullptr);
  for (int y = 0; y < menu->height; ++y)
    for (int x = 0; x < menu->width; ++x) ASSERT_FALSE(IsKey(menu, x, y)) << x << "," << y;
}

}  // namespace
