// The hero's queued command, carried out directly on cells at the end of the tick: a walk moves
// (dig, collect, push, doors, gates, the exit); an action works on the next cell without moving.
#include "cave/hero.h"

#include "cave/cave.h"
#include "cave/cave_sound.h"
#include "cave/game_state.h"
#include "cave/rotation.h"
#include "cave/tick.h"


namespace {

// The cells a move looks at: t1 the neighbour, t2 the one beyond (left and right only, inside
// the grid), t3 two steps away in any direction (doors and gates; never on the border).
struct MoveTargets {
  int direction;
  bool hasT1, hasT2;
  int t1, t2, t3;
};

int Reversed(int d) {
  switch (d) {
    case DirLeft: return DirRight;
    case DirRight: return DirLeft;
    case DirUp: return DirDown;
    case DirDown: return DirUp;
    default: return d;
  }
}

MoveTargets TargetsOf(const CaveWorld& world, int d) {
  if (world.reversedControls == 1) d = Reversed(d);
  MoveTargets t = {d, false, false, 0, 0, 0};
  int x = world.heroX, y = world.heroY;
  int dx = d == DirLeft ? -1 : d == DirRight ? 1 : 0;
  int dy = d == DirUp ? -1 : d == DirDown ? 1 : 0;
  switch (d) {
    case DirLeft: t.hasT1 = x > 0; t.hasT2 = x >= 2; break;
    case DirRight: t.hasT1 = x < world.width - 1; t.hasT2 = x < world.width - 2; break;
    case DirUp: t.hasT1 = y > 0; break;
    case DirDown: t.hasT1 = y < world.height - 1; break;
    default: break;
  }
  t.t1 = CellIndex(world, x + dx, y + dy);
  t.t2 = CellIndex(world, x + 2 * dx, y + 2 * dy);
  t.t3 = t.t2;
  return t;
}

// A hero lost or a cave won earlier (in this tick too) takes no more commands.
bool InCharge(const CaveWorld& world) { return !world.heroExited && !world.heroLost && !world.won; }

void SetPose(CaveWorld& world, int pose) {
  world.heroPose = static_cast<uint8_t>(pose);
  world.poseHold = 1;
}

// The hero leaves its cell for `to` (the cell's element becomes Hero).
void MoveHeroTo(CaveWorld& world, int to) {
  Put(world.cells, CellIndex(world, world.heroX, world.heroY), Empty);
  world.heroX = to % world.width;
  world.heroY = to / world.width;
  Put(world.cells, to, Hero);
}

// Through an open gate or door to the cell beyond, picking up what lies there.
void PassThrough(CaveWorld& world, const MoveTargets& t) {
  uint8_t beyond = ElementAt(world.cells, t.t3);
  if (IsCollectable(beyond)) Collect(world, beyond);
  MoveHeroTo(world, t.t3);
  CaveSound(world, 2);
  SetPose(world, t.direction);
}

void WalkThroughDoor(CaveWorld& world, const MoveTargets& t, uint8_t door) {
  bool closed = door >= Door1 && door <= Door3;
  int colour = closed ? door - Door1 : door - DoorOpen1;
  if (closed) {
    if (world.keys[colour] <= 0) return;
    CaveSound(world, 17);
    Put(world.cells, t.t1, DoorOpen1 + colour);
    --world.keys[colour];
    Put(world.motion, t.t1, kMotionChanged);
  }
  PassThrough(world, t);
}

void UseSelectedItem(CaveWorld& world, int t1) {
  switch (world.selectedItem) {
    case 1:
      Put(world.cells, t1, LitBomb);
      Put(world.prevCells, t1, LitBomb);  // placed, not landed
      Put(world.fuse, t1, 4);
      --world.bombs;
      ReselectItem(world);
      CaveSound(world, 14);
      CaveSound(world, 21);
      break;
    case 2:
      Put(world.cells, t1, Hammer);
      --world.hammers;
      ReselectItem(world);
      CaveSound(world, 21);
      break;
    case 3:
      Put(world.cells, t1, Boot);
      --world.boots;
      ReselectItem(world);
      CaveSound(world, 21);
      break;
    default:
      break;
  }
}

void SwitchGates(CaveWorld& world, int t1, uint8_t switchElement) {
  Put(world.cells, t1, switchElement == GateSwitchA ? GateSwitchB : GateSwitchA);
  Put(world.motion, t1, kMotionChanged);
  bool opened = false, closed = false;
  for (int i = 0; i < world.width * world.height; ++i) {
    if (world.cells[i] == GateClosed) {
      world.cells[i] = GateOpen;
      world.motion[i] = kMotionChanged;
      opened = true;
    } else if (world.cells[i] == GateOpen) {
      world.cells[i] = GateClosed;
      world.motion[i] = kMotionChanged;
      closed = true;
    }
  }
  if (opened) CaveSound(world, 11);
  if (closed) CaveSound(world, 12);
}

// Pushes (or, with the boot, kicks) the object at t1 to t2 without moving the hero.
void ShoveObject(CaveWorld& world, const MoveTargets& t, uint8_t e) {
  bool kick = world.selectedItem == 3;
  if (kick) {
    --world.boots;
    ReselectItem(world);
  }
  Put(world.cells, t.t1, Empty);
  Put(world.cells, t.t2, e);
  Put(world.fuse, t.t2, ValueAt(world.fuse, t.t1));
  Put(world.kick, t.t2, kick ? t.direction : 0);  // 1 or 2: travels on by itself
  Put(world.motion, t.t2, t.direction);
  CaveSound(world, 21);
  world.heroPose = t.direction == DirLeft ? PosePushLeft : PosePushRight;
  world.poseHold = 1;
}

bool IsShovable(uint8_t e) { return e == Boulder || e == LitBomb || e == Tnt; }

}  // namespace

void Walk(CaveWorld& world, int direction) {
  if (!InCharge(world)) return;
  MoveTargets t = TargetsOf(world, direction);
  int d = t.direction;
  if (t.hasT1) {
    uint8_t e = ElementAt(world.cells, t.t1);
    if (IsWalkable(e)) {
      MoveHeroTo(world, t.t1);
      Put(world.motion, t.t1, d);
      if (e == Empty || e == Dirt) {
        CaveSound(world, 2);
      } else {
        Collect(world, e);
      }
      SetPose(world, d);
    } else if (IsShovable(e) && t.hasT2 && ElementAt(world.cells, t.t2) == Empty) {
      Put(world.cells, t.t2, e);
      Put(world.fuse, t.t2, ValueAt(world.fuse, t.t1));
      Put(world.motion, t.t2, d);
      Put(world.kick, t.t2, d + 2);  // pushed: not counted as landed on the next tick
      MoveHeroTo(world, t.t1);
      CaveSound(world, 21);
      SetPose(world, PoseWalkPushBase + d);
    } else if (e == ExitOpen) {
      Put(world.cells, CellIndex(world, world.heroX, world.heroY), Empty);
      world.heroX = t.t1 % world.width;  // the exit keeps its cell
      world.heroY = t.t1 / world.width;
      world.heroExited = 1;
      CaveSound(world, 2);
      SetPose(world, d);
    } else if (IsCreature(e)) {
      MoveHeroTo(world, t.t1);
      Explode(world, world.heroX, world.heroY, PlainExplosion, false, LostToCreature);
      CaveSound(world, 2);
      SetPose(world, d);
    } else if (e == GateOpen) {
      if (IsWalkable(ElementAt(world.cells, t.t3))) PassThrough(world, t);
    } else if ((e >= Door1 && e <= Door3) || (e >= DoorOpen1 && e <= DoorOpen3)) {
      if (IsWalkable(ElementAt(world.cells, t.t3))) WalkThroughDoor(world, t, e);
    }
  }
  world.pending.heroWalked = true;
}

void Act(CaveWorld& world, int direction) {
  if (world.actedThisTick || world.scanRunning || !InCharge(world)) return;
  world.actedThisTick = true;
  MoveTargets t = TargetsOf(world, direction);
  if (!t.hasT1) return;
  int d = t.direction;
  uint8_t e = ElementAt(world.cells, t.t1);
  if (IsWalkable(e)) {
    Put(world.cells, t.t1, Empty);
    if (e == Dirt) {
      CaveSound(world, 13);
    } else if (e == Empty) {
      UseSelectedItem(world, t.t1);
    } else {
      Collect(world, e);
    }
    SetPose(world, PoseGrabBase + d);
  } else if (e == TurnLever) {
    if (d == DirLeft) StartTurn(world, 1);
    if (d == DirRight) StartTurn(world, -1);
  } else if (e == GateSwitchA || e == GateSwitchB) {
    SetPose(world, PoseGrabBase + d);
    SwitchGates(world, t.t1, e);
  } else if (e == Detonator) {
    if (d != DirDown) return;
    DetonateAll(world);
    SetPose(world, PoseDetonator);
    Put(world.motion, t.t1, kMotionDetonator);
    CaveSound(world, 21);
  } else if (e == Boulder && world.selectedItem == 2) {
    Put(world.cells, t.t1, Explosion);  // smashed: empty after the next tick
    SetPose(world, PoseHammerBase + d);
    --world.hammers;
    ReselectItem(world);
    CaveSound(world, 19);
  } else if (IsShovable(e) && t.hasT2 && ElementAt(world.cells, t.t2) == Empty) {
    ShoveObject(world, t, e);
  }
}

void HeroCommand(CaveWorld& world, const TickInput& input) {
  int command = input.command;
  if (command == 0 || !input.playing) return;
  if (command > kActFlag) {
    Act(world, command - kActFlag);
  } else {
    Walk(world, command);
  }
}

void ApplyPoseHold(CaveWorld& world, bool idle, uint32_t nowMs, uint32_t& idleSinceMs) {
  if (world.poseHold == 0) {
    world.heroPose = PoseStanding;
  } else {
    --world.poseHold;
  }
  if (!idle || world.heroPose != PoseStanding) return;
  if (nowMs - idleSinceMs <= 5000) return;
  idleSinceMs = nowMs;
  int k = static_cast<int>(RandomFraction(world.random) * 4) % 4;
  constexpr int kIdleSound[4] = {32, 16, 20, 31};
  world.heroPose = static_cast<uint8_t>(PoseIdleFirst + k);
  CaveSound(world, kIdleSound[k]);
}
