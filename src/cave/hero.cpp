// The hero's queued command, carried out directly on cells at the end of the tick: a walk moves
// (dig, collect, push, doors, gates, the exit); an action works on the next cell without moving.
#include "cave/hero.h"

#include "cave/cave.h"
#include "cave/cave_sound.h"
#include "cave/game_state.h"
#include "cave/rotation.h"
#include "cave/tick.h"

uint8_t HeroPose;
uint8_t PoseHold;
bool ActedThisTick;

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

MoveTargets TargetsOf(int d) {
  if (Game.reversedControls == 1) d = Reversed(d);
  MoveTargets t = {d, false, false, 0, 0, 0};
  int x = Cave.heroX, y = Cave.heroY;
  int dx = d == DirLeft ? -1 : d == DirRight ? 1 : 0;
  int dy = d == DirUp ? -1 : d == DirDown ? 1 : 0;
  switch (d) {
    case DirLeft: t.hasT1 = x > 0; t.hasT2 = x >= 2; break;
    case DirRight: t.hasT1 = x < Cave.width - 1; t.hasT2 = x < Cave.width - 2; break;
    case DirUp: t.hasT1 = y > 0; break;
    case DirDown: t.hasT1 = y < Cave.height - 1; break;
    default: break;
  }
  t.t1 = CellIndex(x + dx, y + dy);
  t.t2 = CellIndex(x + 2 * dx, y + 2 * dy);
  t.t3 = t.t2;
  return t;
}

// A hero lost or a cave won earlier (in this tick too) takes no more commands.
bool InCharge() { return !Cave.heroExited && !Cave.heroLost && !Cave.won; }

void SetPose(int pose) {
  HeroPose = static_cast<uint8_t>(pose);
  PoseHold = 1;
}

// The hero leaves its cell for `to` (the cell's element becomes Hero).
void MoveHeroTo(int to) {
  Put(Cave.cells, CellIndex(Cave.heroX, Cave.heroY), Empty);
  Cave.heroX = to % Cave.width;
  Cave.heroY = to / Cave.width;
  Put(Cave.cells, to, Hero);
}

// Through an open gate or door to the cell beyond, picking up what lies there.
void PassThrough(const MoveTargets& t) {
  uint8_t beyond = ElementAt(Cave.cells, t.t3);
  if (IsCollectable(beyond)) Collect(beyond);
  MoveHeroTo(t.t3);
  CaveSound(2);
  SetPose(t.direction);
}

void WalkThroughDoor(const MoveTargets& t, uint8_t door) {
  bool closed = door >= Door1 && door <= Door3;
  int colour = closed ? door - Door1 : door - DoorOpen1;
  if (closed) {
    if (Game.keys[colour] <= 0) return;
    CaveSound(17);
    Put(Cave.cells, t.t1, DoorOpen1 + colour);
    --Game.keys[colour];
    Put(Cave.motion, t.t1, kMotionChanged);
  }
  PassThrough(t);
}

void UseSelectedItem(int t1) {
  switch (Game.selectedItem) {
    case 1:
      Put(Cave.cells, t1, LitBomb);
      Put(Cave.prevCells, t1, LitBomb);  // placed, not landed
      Put(Cave.fuse, t1, 4);
      --Game.bombs;
      ReselectItem();
      CaveSound(14);
      CaveSound(21);
      break;
    case 2:
      Put(Cave.cells, t1, Hammer);
      --Game.hammers;
      ReselectItem();
      CaveSound(21);
      break;
    case 3:
      Put(Cave.cells, t1, Boot);
      --Game.boots;
      ReselectItem();
      CaveSound(21);
      break;
    default:
      break;
  }
}

void SwitchGates(int t1, uint8_t switchElement) {
  Put(Cave.cells, t1, switchElement == GateSwitchA ? GateSwitchB : GateSwitchA);
  Put(Cave.motion, t1, kMotionChanged);
  bool opened = false, closed = false;
  for (int i = 0; i < Cave.width * Cave.height; ++i) {
    if (Cave.cells[i] == GateClosed) {
      Cave.cells[i] = GateOpen;
      Cave.motion[i] = kMotionChanged;
      opened = true;
    } else if (Cave.cells[i] == GateOpen) {
      Cave.cells[i] = GateClosed;
      Cave.motion[i] = kMotionChanged;
      closed = true;
    }
  }
  if (opened) CaveSound(11);
  if (closed) CaveSound(12);
}

// Pushes (or, with the boot, kicks) the object at t1 to t2 without moving the hero.
void ShoveObject(const MoveTargets& t, uint8_t e) {
  bool kick = Game.selectedItem == 3;
  if (kick) {
    --Game.boots;
    ReselectItem();
  }
  Put(Cave.cells, t.t1, Empty);
  Put(Cave.cells, t.t2, e);
  Put(Cave.fuse, t.t2, ValueAt(Cave.fuse, t.t1));
  Put(Cave.kick, t.t2, kick ? t.direction : 0);  // 1 or 2: travels on by itself
  Put(Cave.motion, t.t2, t.direction);
  CaveSound(21);
  HeroPose = t.direction == DirLeft ? PosePushLeft : PosePushRight;
  PoseHold = 1;
}

bool IsShovable(uint8_t e) { return e == Boulder || e == LitBomb || e == Tnt; }

}  // namespace

void Walk(int direction) {
  if (!InCharge()) return;
  MoveTargets t = TargetsOf(direction);
  int d = t.direction;
  if (t.hasT1) {
    uint8_t e = ElementAt(Cave.cells, t.t1);
    if (IsWalkable(e)) {
      MoveHeroTo(t.t1);
      Put(Cave.motion, t.t1, d);
      if (e == Empty || e == Dirt) {
        CaveSound(2);
      } else {
        Collect(e);
      }
      SetPose(d);
    } else if (IsShovable(e) && t.hasT2 && ElementAt(Cave.cells, t.t2) == Empty) {
      Put(Cave.cells, t.t2, e);
      Put(Cave.fuse, t.t2, ValueAt(Cave.fuse, t.t1));
      Put(Cave.motion, t.t2, d);
      Put(Cave.kick, t.t2, d + 2);  // pushed: not counted as landed on the next tick
      MoveHeroTo(t.t1);
      CaveSound(21);
      SetPose(PoseWalkPushBase + d);
    } else if (e == ExitOpen) {
      Put(Cave.cells, CellIndex(Cave.heroX, Cave.heroY), Empty);
      Cave.heroX = t.t1 % Cave.width;  // the exit keeps its cell
      Cave.heroY = t.t1 / Cave.width;
      Cave.heroExited = 1;
      CaveSound(2);
      SetPose(d);
    } else if (IsCreature(e)) {
      MoveHeroTo(t.t1);
      Explode(Cave.heroX, Cave.heroY, PlainExplosion, false, LostToCreature);
      CaveSound(2);
      SetPose(d);
    } else if (e == GateOpen) {
      if (IsWalkable(ElementAt(Cave.cells, t.t3))) PassThrough(t);
    } else if ((e >= Door1 && e <= Door3) || (e >= DoorOpen1 && e <= DoorOpen3)) {
      if (IsWalkable(ElementAt(Cave.cells, t.t3))) WalkThroughDoor(t, e);
    }
  }
  PendingEvents.heroWalked = true;
}

void Act(int direction) {
  if (ActedThisTick || ScanRunning || !InCharge()) return;
  ActedThisTick = true;
  MoveTargets t = TargetsOf(direction);
  if (!t.hasT1) return;
  int d = t.direction;
  uint8_t e = ElementAt(Cave.cells, t.t1);
  if (IsWalkable(e)) {
    Put(Cave.cells, t.t1, Empty);
    if (e == Dirt) {
      CaveSound(13);
    } else if (e == Empty) {
      UseSelectedItem(t.t1);
    } else {
      Collect(e);
    }
    SetPose(PoseGrabBase + d);
  } else if (e == TurnLever) {
    if (d == DirLeft) StartTurn(1);
    if (d == DirRight) StartTurn(-1);
  } else if (e == GateSwitchA || e == GateSwitchB) {
    SetPose(PoseGrabBase + d);
    SwitchGates(t.t1, e);
  } else if (e == Detonator) {
    if (d != DirDown) return;
    DetonateAll();
    SetPose(PoseDetonator);
    Put(Cave.motion, t.t1, kMotionDetonator);
    CaveSound(21);
  } else if (e == Boulder && Game.selectedItem == 2) {
    Put(Cave.cells, t.t1, Explosion);  // smashed: empty after the next tick
    SetPose(PoseHammerBase + d);
    --Game.hammers;
    ReselectItem();
    CaveSound(19);
  } else if (IsShovable(e) && t.hasT2 && ElementAt(Cave.cells, t.t2) == Empty) {
    ShoveObject(t, e);
  }
}

void HeroCommand(const TickInput& input) {
  int command = input.command;
  if (command == 0 || !input.playing) return;
  if (command > kActFlag) {
    Act(command - kActFlag);
  } else {
    Walk(command);
  }
}

void ApplyPoseHold(bool idle, uint32_t nowMs, uint32_t& idleSinceMs, RandomGenerator& random) {
  if (PoseHold == 0) {
    HeroPose = PoseStanding;
  } else {
    --PoseHold;
  }
  if (!idle || HeroPose != PoseStanding) return;
  if (nowMs - idleSinceMs <= 5000) return;
  idleSinceMs = nowMs;
  int k = static_cast<int>(RandomFraction(random) * 4) % 4;
  constexpr int kIdleSound[4] = {32, 16, 20, 31};
  HeroPose = static_cast<uint8_t>(PoseIdleFirst + k);
  CaveSound(kIdleSound[k]);
}
