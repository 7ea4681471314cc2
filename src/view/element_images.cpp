#include "view/element_images.h"

#include "cave/cave.h"
#include "cave/elements.h"
#include "data/pictures.h"

namespace {

constexpr int32_t kTileSetSize = 28;

// Offsets into a tile set.
constexpr int32_t kBackground = 0;
constexpr int32_t kDirtTexture = 1;
constexpr int32_t kFallingBlock = 3;
constexpr int32_t kBoulder = 4;
constexpr int32_t kWall = 5;
constexpr int32_t kSteelPieces = 6;
constexpr int32_t kRightCreatureUpLeft = 12;
constexpr int32_t kLeftCreatureUpLeft = 16;

// Doors, gates, gate switches and the detonator show their change in four frames; the changed
// element stands on the last one.
constexpr int32_t kChanged = 3;

}  // namespace

// Entries that depend on the tile set or the hero start out at tile set 0 and Tobin, so texts
// show sensible pictures before the first cave.
int32_t ElementImage[kElementImageCount] = {
    /*  0 Empty             */ kPictureTileSets,
    /*  1 Dirt              */ kPictureTileSets + kDirtTexture,
    /*  2 HeroStart         */ kPictureTileSets + kWall,
    /*  3 ExitClosed        */ kPictureTileSets + kWall,
    /*  4 Diamond           */ kPictureDiamond,
    /*  5 Boulder           */ kPictureTileSets + kBoulder,
    /*  6 FallingBlock      */ kPictureTileSets + kFallingBlock,
    /*  7 Wall              */ kPictureTileSets + kWall,
    /*  8 PassWall          */ kPicturePassWall,
    /*  9 ChangeWall        */ kPictureChangeWall,
    /* 10 SteelWall1        */ kPictureTileSets + kSteelPieces,
    /* 11 SteelWall2        */ kPictureTileSets + kSteelPieces + 1,
    /* 12 SteelWall3        */ kPictureTileSets + kSteelPieces + 2,
    /* 13 SteelWall4        */ kPictureTileSets + kSteelPieces + 3,
    /* 14 SteelWall5        */ kPictureTileSets + kSteelPieces + 4,
    /* 15 SteelWall6        */ kPictureTileSets + kSteelPieces + 5,
    /* 16 RightCreature     */ kPictureTileSets + kRightCreatureUpLeft,
    /* 17 LeftCreature      */ kPictureTileSets + kLeftCreatureUpLeft,
    /* 18 GrowthDiamond     */ kPictureGrowthDiamond,
    /* 19 GrowthDeadly      */ kPictureGrowthDeadly,
    /* 20 Hammer            */ kPictureHammer,
    /* 21 Bomb              */ kPictureBomb,
    /* 22 Tnt               */ kPictureTnt,
    /* 23 Detonator         */ kPictureDetonator,
    /* 24 TurnLever         */ kPictureTurnLever,
    /* 25 Boot              */ kPictureBoot,
    /* 26 FreezeItem        */ kPictureFreezeItem,
    /* 27 ReverseItem       */ kPictureReverseItem,
    /* 28 DoubleTimeItem    */ kPictureDoubleTimeItem,
    /* 29 LifeItem          */ kPictureLifeItem,
    /* 30 TimeItem          */ kPictureTimeItem,
    /* 31 Door1             */ kPictureDoor1,
    /* 32 Door2             */ kPictureDoor2,
    /* 33 Door3             */ kPictureDoor3,
    /* 34 Key1              */ kPictureKey1,
    /* 35 Key2              */ kPictureKey2,
    /* 36 Key3              */ kPictureKey3,
    /* 37 GateClosed        */ kPictureGate,
    /* 38 GateOpen          */ kPictureGate + kChanged,
    /* 39 GateSwitchA       */ kPictureGateSwitch,
    /* 40 GateSwitchB       */ kPictureGateSwitch + kChanged,
    /* 41 Hero              */ kPictureTobin,
    /* 42 Explosion         */ kPictureExplosion,
    /* 43 ExitOpen          */ kPictureExitOpen,
    /* 44 LitBomb           */ kPictureLitBomb,
    /* 45 PassWallBoulder   */ kPicturePassWall,
    /* 46 ChangeWallDiamond */ kPictureChangeWall,
    /* 47 PassWallDiamond   */ kPicturePassWall,
    /* 48 ChangeWallBoulder */ kPictureChangeWall,
    /* 49 DoorOpen1         */ kPictureDoor1 + kChanged,
    /* 50 DoorOpen2         */ kPictureDoor2 + kChanged,
    /* 51 DoorOpen3         */ kPictureDoor3 + kChanged,
    /* 52 DetonatorDown     */ kPictureDetonator + kChanged,
    /* 53 WanderCreature    */ kPictureWanderCreature,  // its own four-frame walk, 212 to 215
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
  return kPictureTileSets + tileSet * kTileSetSize;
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
  ElementImage[Hero] = hero == 1 ? kPictureJuniper : kPictureTobin;
}

void PointElementImagesAtCave(const CaveWorld& world, int hero) { SetElementTileSet(world.tileSet, hero); }
