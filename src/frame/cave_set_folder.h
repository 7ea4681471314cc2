// Where a custom cave set (`--caves FILE`) keeps its saves and scores: a folder named after the
// file's path, so that editing the file keeps its progress. The caves as last played are kept
// beside the saves; a cave that changed since loses only its own marks (finished, every diamond,
// hint seen) in every saved game.
#pragma once

#include <string>
#include <vector>

#include "cave/cave_source.h"

// The set's folder name: the file's name and a hash of its absolute path.
std::string CaveSetFolderName(const std::string& path);

// The folder name earlier versions gave the set: the file's name and a hash of its text.
std::string ContentNamedFolder(const std::string& path, const std::string& text);

// Before the set's folder is first made: an earlier version's folder for this very text (the
// file has not changed since) becomes the set's folder, so its progress carries over. `base` is
// the player's folder that holds "caves/".
void AdoptContentNamedFolder(const std::string& base, const std::string& oldName, const std::string& newName);

// Once the set's folder exists, before the stores are loaded: clears the marks of the caves that
// changed since the last run from every saved game, then records the caves as they are now.
void ForgetMarksOfChangedCaves(const std::vector<CaveSource>& caves);
