// The hero: the queued command carried out as a walk or an action, picking things up, the
// inventory selection, and the pose the view animates.
#pragma once

#include <cstdint>

#include "cave/cave_world.h"
#include "cave/tick.h"

constexpr int kActFlag = 128;  // added to a command's direction while the Action Button is held

// What the view shows the hero doing (the world's heroPose).
// 1 to 4: walking in that direction number.
constexpr int PoseStanding = 0;
constexpr int PoseHammerBase = 6;     // + direction: 7 to 10 swinging the hammer
constexpr int PosePushLeft = 11;      // pushing or kicking without moving
constexpr int PosePushRight = 12;
constexpr int PoseWalkPushBase = 12;  // + direction: 13, 14 pushing while walking
constexpr int PoseIdleFirst = 15;     // 15 to 18 idle poses
constexpr int PoseGrabBase = 128;     // + direction: grabbing or using without moving
constexpr int PoseDetonator = 132;

// Tick step 8: the command the playing screen handed the tick, as a walk or an action (none
// off the playing screen, and none once the hero is lost or the cave won).
void HeroCommand(CaveWorld& world, const TickInput& input);

void Walk(CaveWorld& world, int direction);
void Act(CaveWorld& world, int direction);
void Collect(CaveWorld& world, int element);
// After an item was used up: the selection moves to the next item still held.
void ReselectItem(CaveWorld& world);

// After each tick: a pose lasts one tick; on the playing screen (idle true) a hero that stood
// still for five seconds since idleSinceMs (its last command) strikes an idle pose, and the five
// seconds start again.
void ApplyPoseHold(CaveWorld& world, bool idle, uint32_t nowMs, uint32_t& idleSinceMs);
