// A small cleared target surface, selected for drawing, and pictures written as ASCII art.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kit/kit.h"

// Each character of the art is one pixel; the legend gives each character's colour.
using Legend = std::vector<std::pair<char, Pixel>>;

inline Surface* MakePicture(const std::vector<std::string>& rows, const Legend& legend) {
  Surface* picture = NewSurface(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < picture->height; ++y) {
    for (int x = 0; x < picture->width; ++x) {
      Pixel value = 0;
      for (const auto& [symbol, colour] : legend) {
        if (symbol == rows[y][x]) value = colour;
      }
      SurfaceRow(picture, y)[x] = value;
    }
  }
  return picture;
}

// Pixels not in the legend show as '?'.
inline std::vector<std::string> Art(const Surface* surface, const Legend& legend) {
  std::vector<std::string> rows;
  for (int y = 0; y < surface->height; ++y) {
    std::string row;
    for (int x = 0; x < surface->width; ++x) {
      char symbol = '?';
      for (const auto& [s, colour] : legend) {
        if (colour == SurfaceRow(surface, y)[x]) symbol = s;
      }
      row += symbol;
    }
    rows.push_back(row);
  }
  return rows;
}

inline Pixel At(const Surface* surface, int x, int y) { return SurfaceRow(surface, y)[x]; }

class DrawTest : public ::testing::Test {
 protected:
  void UseTarget(int width, int height) {
    FreeSurface(target);
    target = NewSurface(width, height);
    ASSERT_NE(target, nullptr);
    SelectTarget(target);
    FillSurface(0);
  }
  void SetUp() override {
    SetAlpha(255);
    UseTarget(6, 4);
  }
  void TearDown() override {
    SelectTarget(nullptr);
    FreeSurface(target);
    for (Surface* picture : pictures) FreeSurface(picture);
    SetAlpha(255);
  }
  // A picture freed at the end of the test.
  Surface* Picture(const std::vector<std::string>& rows, const Legend& legend) {
    pictures.push_back(MakePicture(rows, legend));
    return pictures.back();
  }

  Surface* target = nullptr;
  std::vector<Surface*> pictures;
};

// The legend most tests use: '.' is black, '#' one solid colour.
inline const Legend kInk = {{'.', 0}, {'#', 0x1234}};
