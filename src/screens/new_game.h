// Setting up a game: a fresh one for a chosen hero, and the hero's level order and map points,
// which a loaded game needs as well.
#pragma once

// The names a game takes when the player gave none, by hero.
constexpr const char* kDefaultHeroNames[2] = {"TOBIN", "JUNIPER"};

// A fresh game for hero 0 (Tobin) or 1 (Juniper), standing on level 20, with the first world
// and the first level of every later world open. A name the player typed survives; an empty
// name or a hero's default name becomes the default name of this hero.
void NewGame(int hero);

// The hero's order of levels and level points on the map; the map's hero walks to Game.level.
void SetUpHero(int hero);
