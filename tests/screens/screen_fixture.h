// The screens run in-process through the real frame loop and input callbacks, on a back buffer
// of our own. Every picture is a 24 x 24 square filled with its own index as the colour, so a
// test can tell which picture was drawn where.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frame/game_app.h"
#include "kit/kit.h"

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Puts the machine on `screen` as if it had been running there for a while.
  void ShowScreen(int32_t screen);
  // One frame that lasted ms milliseconds before it.
  void Frame(uint32_t ms = 20);
  // Frames until the requested screen is shown and no fade runs.
  void Settle();
  // A stylus press and lift at (x, y), through the input callbacks.
  void Tap(int x, int y);
  // Starts a cave from the grid (rows in the level text's characters, '\n' between them) as
  // level `level` of a game with `lives` lives; the hero stands in place at once. Every row of
  // the level table holds that cave.
  void StartTestCave(const char* grid, int level, int lives);
  // The colour at (x, y) of the back buffer: the index of the picture drawn there last.
  int PictureAt(int x, int y) const;

  GameApp app_;
  Surface* back_ = nullptr;
  std::string levelText_;
  std::string dir_;
  std::string savedProgramDir_;
};
