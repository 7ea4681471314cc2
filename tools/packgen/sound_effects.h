// The game's 35 sound effects, synthesised from the recipes in sfx_recipes.cpp.
#pragma once

#include <cstdint>
#include <vector>

constexpr int kEffectRate = 22050;

// Effect `sound` (0 to 34) as levelled samples in -1 to 1, ready to store.
std::vector<double> RenderSoundEffect(int sound);
// The same as a RIFF WAVE image, 8-bit mono at kEffectRate.
std::vector<uint8_t> MakeSoundEffect(int sound);
