// The world map on the real frame loop: a level table whose rows are all one small cave, each
// row with a name of its own, and the first hero's level points. Tests open the levels they need.
#pragma once

#include <string>
#include <vector>

#include "data/level_table.h"
#include "screen_fixture.h"

class WorldMapTest : public ScreenTest {
 protected:
  void SetUp() override;

  // The hero's level order and map points; the hero then stands on Game.level.
  void UseHero(int hero);
  void OpenLevels(int first, int last);
  void CloseLevel(int level);
  // The hero stands on the level with the view reset there, and the camera settled after its
  // glide into the follow band.
  void StandOn(int level);
  // Sets out for the target the way a touch does (the pathway is not tested), then runs frames
  // of frameMs until the hero stands again: the levels reached on the way, in order.
  std::vector<int> WalkTo(int target, int frameMs = 20);
  // Runs frames until the hero stands: the levels reached on the way, in order.
  std::vector<int> WalkOn(int frameMs = 20);
  // Where a level's point is on the screen.
  int ScreenX(int level) const;
  int ScreenY(int level) const;

  std::string names_[kMaxLevelRows];
};
