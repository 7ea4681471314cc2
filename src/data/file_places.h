// Where the game's files are. The data pack is read-only game data: it is looked for beside the
// program (a build tree) and then in the install's data folder, found from the program's own
// place so a moved install still works: <prefix>/share/delvers beside <prefix>/bin, or
// <prefix>/share/games/delvers beside <prefix>/games (Debian's layout for games). The player's files live in the
// per-user data folder, $XDG_DATA_HOME/delvers or ~/.local/share/delvers. --dir DIR puts both in
// DIR.
#pragma once

#include <string>
#include <vector>

// The folder the program itself lies in, ending in '/'.
const char* ExecutableDir();
// The folder given with --dir, or else the program's folder, ending in '/'.
const char* ProgramDir();
// The --dir option: the pack is looked for, and the player's files kept, in `dir` only; a
// missing trailing '/' is added and an empty name means the current folder.
void SetProgramDir(const char* dir);
// True once SetProgramDir chose the folder.
bool ProgramDirGiven();

// The folders searched for the pack, in order, each ending in '/'.
std::vector<std::string> PackFolders();

// The folder of the player's files, ending in '/'. Nothing is created by asking.
const char* DataDir();
// The player's folder without the set's own part below (the same as DataDir for the built-in
// game), ending in '/'.
std::string BaseDataDir();
// A custom cave set keeps its files in a folder of its own below the player's, named `name`
// (inside "caves/"), so that playing it never touches the built-in game's saves and scores.
void SetCaveSetFolder(const std::string& name);
// Creates the data folder when it is missing: the missing parents as usual, the folder itself
// with mode 0700. False, with errno set, when it cannot be made.
bool MakeDataDir();
