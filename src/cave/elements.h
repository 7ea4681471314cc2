// The element codes of a cave cell (one byte each; the level text stores code + 32), the two
// direction encodings, and the element properties the rules test.
#pragma once

#include <cstdint>

enum Element : uint8_t {
  Empty = 0,
  Dirt = 1,
  HeroStart = 2,
  ExitClosed = 3,
  Diamond = 4,
  Boulder = 5,
  FallingBlock = 6,
  Wall = 7,
  PassWall = 8,
  ChangeWall = 9,
  SteelWall1 = 10,
  SteelWall2 = 11,
  SteelWall3 = 12,
  SteelWall4 = 13,
  SteelWall5 = 14,
  SteelWall6 = 15,
  RightCreature = 16,
  LeftCreature = 17,
  GrowthDiamond = 18,
  GrowthDeadly = 19,
  Hammer = 20,
  Bomb = 21,
  Tnt = 22,
  Detonator = 23,
  TurnLever = 24,
  Boot = 25,
  FreezeItem = 26,
  ReverseItem = 27,
  DoubleTimeItem = 28,
  LifeItem = 29,
  TimeItem = 30,
  Door1 = 31,
  Door2 = 32,
  Door3 = 33,
  Key1 = 34,
  Key2 = 35,
  Key3 = 36,
  GateClosed = 37,
  GateOpen = 38,
  GateSwitchA = 39,
  GateSwitchB = 40,
  Hero = 41,
  Explosion = 42,
  ExitOpen = 43,
  LitBomb = 44,
  PassWallBoulder = 45,
  ChangeWallDiamond = 46,
  PassWallDiamond = 47,
  ChangeWallBoulder = 48,
  DoorOpen1 = 49,
  DoorOpen2 = 50,
  DoorOpen3 = 51,
  DetonatorDown = 52,
  WanderCreature = 53,
};

constexpr int kElementCount = 54;  // codes above 53 act as inert, destructible cells

// Heading bits: creatures' attr, free-neighbour masks, CellInHeading.
enum Heading : uint8_t { HeadNone = 0, HeadLeft = 1, HeadUp = 2, HeadRight = 4, HeadDown = 8 };

// Direction numbers: hero moves, the move queue and the motion layer.
enum Direction : uint8_t { DirNone = 0, DirLeft = 1, DirRight = 2, DirUp = 3, DirDown = 4 };

// The attr of an Explosion cell tells what the cell becomes when the explosion ends; below 16
// it becomes Empty.
constexpr uint8_t kLeavesDiamond = 16;
constexpr uint8_t kLeavesHero = 17;
constexpr uint8_t kLeavesBoulder = 18;

// Further motion values besides the four directions, read by the view.
constexpr uint8_t kMotionDetonator = 5;    // detonator pressed
constexpr uint8_t kMotionChanged = 6;      // door opened, gate or switch or detonator changed
constexpr uint8_t kMotionLeftWall = 19;    // came out of a pass or change wall

// 1 left -> 1, 2 up -> 3, 4 right -> 2, 8 down -> 4, anything else -> 0.
constexpr uint8_t DirectionOfHeading(int heading) {
  switch (heading) {
    case HeadLeft: return DirLeft;
    case HeadUp: return DirUp;
    case HeadRight: return DirRight;
    case HeadDown: return DirDown;
    default: return DirNone;
  }
}

// Falls and explodes when it lands after a fall (bombs and the effect items).
constexpr bool IsExplosive(int code) {
  return code == Bomb || (code >= FreezeItem && code <= TimeItem) || code == LitBomb;
}

constexpr bool IsDestructible(int code) {
  if (code == ExitClosed || code == Hammer || code == ExitOpen) return false;
  if (code >= SteelWall1 && code <= SteelWall6) return false;
  if (code >= Detonator && code <= Boot) return false;
  if (code >= Door1 && code <= GateSwitchB) return false;
  if (code >= DoorOpen1 && code <= DetonatorDown) return false;
  return true;
}

// The two wall followers (the wandering creature is not one: falling objects spare it).
constexpr bool IsCreature(int code) { return code == RightCreature || code == LeftCreature; }

constexpr bool IsLiving(int code) {
  return (code >= RightCreature && code <= GrowthDeadly) || code == Hero;
}

constexpr bool IsCollectable(int code) {
  switch (code) {
    case Diamond: case Hammer: case Bomb: case Boot:
    case FreezeItem: case ReverseItem: case DoubleTimeItem: case LifeItem: case TimeItem:
    case Key1: case Key2: case Key3:
      return true;
    default:
      return false;
  }
}

// Falling objects roll off these.
constexpr bool IsRound(int code) {
  switch (code) {
    case Diamond: case Boulder: case FallingBlock: case Wall: case Bomb: case Tnt:
    case FreezeItem: case ReverseItem: case DoubleTimeItem: case LifeItem: case TimeItem:
    case Key1: case Key2: case Key3: case LitBomb: case DetonatorDown:
      return true;
    default:
      return false;
  }
}

// The hero walks into these (digging, or picking them up).
constexpr bool IsWalkable(int code) { return code == Empty || code == Dirt || IsCollectable(code); }

// Rotation turns the wall pieces: 10 <-> 13, 11 <-> 14, 12 <-> 15.
constexpr uint8_t TurnedWallPiece(uint8_t code) {
  if (code >= SteelWall1 && code <= SteelWall3) return static_cast<uint8_t>(code + 3);
  if (code >= SteelWall4 && code <= SteelWall6) return static_cast<uint8_t>(code - 3);
  return code;
}
