#include "view/element_images.h"

#include "cave/cave.h"
#include "cave/elements.h"

namespace {

constexpr int32_t kTobinPictures = 216;
constexpr int32_t kJuniperPictures = 388;
constexpr int32_t kTileSetSize = 28;
constexpr int32_t kFirstTileSet = 10;

// Offsets into a tile set.
constexpr int32_t kBackground = 0;
constexpr int32_t kDirtTexture = 1;
constexpr int32_t kFallingBlock = 3;
constexpr int32_t kBoulder = 4;
constexpr int32_t kWall = 5;
constexpr int32_t kSteelPieces = 6;
constexpr int32_t kRightCreatureUpLeft = 12;
constexpr int32_t kLeftCreatureUpLeft = 16;

}  // namespace

// Entries that depend on the tile set or the hero start out at tile set 0 and Tobin, so texts
// show sensible pictures before the first cave.
int32_t ElementImage[kElementImageCount] = {
    /*  0 Empty             */ 10,
    /*  1 Dirt              */ 11,
    /*  2 HeroStart         */ 15,
    /*  3 ExitClosed        */ 15,
    /*  4 Diamond           */ 344,
    /*  5 Boulder           */ 14,
    /*  6 FallingBlock      */ 13,
    /*  7 Wall              */ 15,
    /*  8 PassWall          */ 533,
    /*  9 ChangeWall        */ 534,
    /* 10 SteelWall1        */ 16,
    /* 11 SteelWall2        */ 17,
    /* 12 SteelWall3        */ 18,
    /* 13 SteelWall4        */ 19,
    /* 14 SteelWall5        */ 20,
    /* 15 SteelWall6        */ 21,
    /* 16 RightCreature     */ 22,
    /* 17 LeftCreature      */ 26,
    /* 18 GrowthDiamond     */ 150,
    /* 19 GrowthDeadly      */ 580,
    /* 20 Hammer            */ 535,
    /* 21 Bomb              */ 524,
    /* 22 Tnt               */ 203,
    /* 23 Detonator         */ 183,
    /* 24 TurnLever         */ 182,
    /* 25 Boot              */ 551,
    /* 26 FreezeItem        */ 539,
    /* 27 ReverseItem       */ 543,
    /* 28 DoubleTimeItem    */ 199,
    /* 29 LifeItem          */ 547,
    /* 30 TimeItem          */ 204,
    /* 31 Door1             */ 191,
    /* 32 Door2             */ 195,
    /* 33 Door3             */ 187,
    /* 34 Key1              */ 380,
    /* 35 Key2              */ 384,
    /* 36 Key3              */ 376,
    /* 37 GateClosed        */ 559,
    /* 38 GateOpen          */ 562,
    /* 39 GateSwitchA       */ 555,
    /* 40 GateSwitchB       */ 558,
    /* 41 Hero              */ kTobinPictures,
    /* 42 Explosion         */ 516,
    /* 43 ExitOpen          */ 208,
    /* 44 LitBomb           */ 528,
    /* 45 PassWallBoulder   */ 533,
    /* 46 ChangeWallDiamond */ 534,
    /* 47 PassWallDiamond   */ 533,
    /* 48 ChangeWallBoulder */ 534,
    /* 49 DoorOpen1         */ 194,
    /* 50 DoorOpen2         */ 198,
    /* 51 DoorOpen3         */ 190,
    /* 52 DetonatorDown     */ 186,
    /* 53 WanderCreature    */ 212,  // its own four-frame walk, 212 to 215
    /* 54 to 57: no element */ 0, 0, 0, 0,
};

int32_t ElementFrames[kElementImageCount] = {
    /*  0 Empty             */ 1,
    /*  1 Dirt              */ 1,
    /*  2 HeroStart         */ 1,
    /*  3 ExitClosed        */ 1,
    /*  4 Diamond           */ 32,
    /*  5 Boulder           */ 1,
    /*  6 FallingBlock      */ 1,
    /*  7 Wall              */ 1,
    /*  8 PassWall          */ 1,
    /*  9 ChangeWall        */ 1,
    /* 10 SteelWall1        */ 1,
    /* 11 SteelWall2        */ 1,
    /* 12 SteelWall3        */ 1,
    /* 13 SteelWall4        */ 1,
    /* 14 SteelWall5        */ 1,
    /* 15 SteelWall6        */ 1,
    /* 16 RightCreature     */ 4,
    /* 17 LeftCreature      */ 4,
    /* 18 GrowthDiamond     */ 32,
    /* 19 GrowthDeadly      */ 32,
    /* 20 Hammer            */ 4,
    /* 21 Bomb              */ 4,
    /* 22 Tnt               */ 1,
    /* 23 Detonator         */ 1,
    /* 24 TurnLever         */ 1,
    /* 25 Boot              */ 4,
    /* 26 FreezeItem        */ 4,
    /* 27 ReverseItem       */ 4,
    /* 28 DoubleTimeItem    */ 4,
    /* 29 LifeItem          */ 4,
    /* 30 TimeItem          */ 4,
    /* 31 Door1             */ 1,
    /* 32 Door2             */ 1,
    /* 33 Door3             */ 1,
    /* 34 Key1              */ 4,
    /* 35 Key2              */ 4,
    /* 36 Key3              */ 4,
    /* 37 GateClosed        */ 1,
    /* 38 GateOpen          */ 1,
    /* 39 GateSwitchA       */ 1,
    /* 40 GateSwitchB       */ 1,
    /* 41 Hero              */ 0,  // the hero's frame comes from its pose
    /* 42 Explosion         */ 8,
    /* 43 ExitOpen          */ 4,
    /* 44 LitBomb           */ 4,
    /* 45 PassWallBoulder   */ 1,
    /* 46 ChangeWallDiamond */ 1,
    /* 47 PassWallDiamond   */ 1,
    /* 48 ChangeWallBoulder */ 1,
    /* 49 DoorOpen1         */ 1,
    /* 50 DoorOpen2         */ 1,
    /* 51 DoorOpen3         */ 1,
    /* 52 DetonatorDown     */ 1,
    /* 53 WanderCreature    */ 4,
    /* 54 to 57: no element */ 0, 0, 0, 0,
};

int32_t TileSetBase(int tileSet) {
  if (tileSet < 0 || tileSet > 4) tileSet = 0;
  return kFirstTileSet + tileSet * kTileSetSize;
}

void SetElementTileSet(int tileSet, int hero) {
  const int32_t b = TileSetBase(tileSet);
  ElementImage[Empty] = b + kBackground;
  ElementImage[Dirt] = b + kDirtTexture;
  ElementImage[HeroStart] = b + kWall;
  ElementImage[ExitClosed] = b + kWall;
  ElementImage[Boulder] = b + kBoulder;
  ElementImage[FallingBlock] = b + kFallingBlock;
  ElementImage[Wall] = b + kWall;
  for (int piece = 0; piece < 6; ++piece) ElementImage[SteelWall1 + piece] = b + kSteelPieces + piece;
  ElementImage[RightCreature] = b + kRightCreatureUpLeft;
  ElementImage[LeftCreature] = b + kLeftCreatureUpLeft;
  ElementImage[Hero] = hero == 1 ? kJuniperPictures : kTobinPictures;
}

void PointElementImagesAtCave(const CaveWorld& world, int hero) { SetElementTileSet(world.tileSet, hero); }
