// Earlier versions kept the player's files beside the program. They are copied once into the
// data folder, when it holds none of them yet; the originals stay where they were.
#pragma once

// Copies saves, high scores, settings and the name from beside the program into the data
// folder when that folder holds none of them and is not the program's own folder (--dir).
void CopyOldStoredFiles();

// A custom cave set's own folder starts with the player's settings, name and window place from
// the built-in game's folder (never its saves or scores), copied when it has no settings yet.
void CopySettingsIntoCaveSet();
