/*
 * Maps element codes to the names the code gives them and back. kNames is indexed by code, so
 * ElementCodeName is a bounds-checked lookup into it, and ElementCodeNamed first tries the text as
 * a number, then scans the table with a case-blind comparison.
 */
#include "cave/element_names.h"

#include <cctype>
#include <cstdlib>

#include "cave/elements.h"

namespace {

// Index: the element's code.
constexpr const char* kNames[kElementCount] = {
    "Empty",            // 0
    "Dirt",             // 1
    "HeroStart",        // 2
    "ExitClosed",       // 3
    "Diamond",          // 4
    "Boulder",          // 5
    "FallingBlock",     // 6
    "Wall",             // 7
    "PassWall",         // 8
    "ChangeWall",       // 9
    "SteelWall1",       // 10
    "SteelWall2",       // 11
    "SteelWall3",       // 12
    "SteelWall4",       // 13
    "SteelWall5",       // 14
    "SteelWall6",       // 15
    "RightCreature",    // 16
    "LeftCreature",     // 17
    "GrowthDiamond",    // 18
    "GrowthDeadly",     // 19
    "Hammer",           // 20
    "Bomb",             // 21
    "Tnt",              // 22
    "Detonator",        // 23
    "TurnLever",        // 24
    "Boot",             // 25
    "FreezeItem",       // 26
    "ReverseItem",      // 27
    "DoubleTimeItem",   // 28
    "LifeItem",         // 29
    "TimeItem",         // 30
    "Door1",            // 31
    "Door2",            // 32
    "Door3",            // 33
    "Key1",             // 34
    "Key2",             // 35
    "Key3",             // 36
    "GateClosed",       // 37
    "GateOpen",         // 38
    "GateSwitchA",      // 39
    "GateSwitchB",      // 40
    "Hero",             // 41
    "Explosion",        // 42
    "ExitOpen",         // 43
    "LitBomb",          // 44
    "PassWallBoulder",  // 45
    "ChangeWallDiamond",// 46
    "PassWallDiamond",  // 47
    "ChangeWallBoulder",// 48
    "DoorOpen1",        // 49
    "DoorOpen2",        // 50
    "DoorOpen3",        // 51
    "DetonatorDown",    // 52
    "WanderCreature",   // 53
};

// Case-blind equality of a whole string with a C string: the loop stops at the end of either one,
// and only when both end together do they match, so "boot" matches "Boot" but "Boots" and "Boo" do
// not.
bool SameLetters(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != 0; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return i == a.size() && b[i] == 0;
}

}  // namespace

int ElementCodeNamed(const std::string& name) {
  // Up to three digits are read as a code: "25" gives 25, while "054" gives 54, which equals
  // kElementCount and so returns -1; four or more digits fall through to the name scan, where no
  // name matches.
  if (!name.empty() && name.size() <= 3 && name.find_first_not_of("0123456789") == std::string::npos) {
    const int code = std::atoi(name.c_str());
    return code < kElementCount ? code : -1;
  }
  for (int code = 0; code < kElementCount; ++code) {
    if (SameLetters(name, kNames[code])) return code;
  }
  return -1;
}

const char* ElementCodeName(int code) { return code >= 0 && code < kElementCount ? kNames[code] : "?"; }
