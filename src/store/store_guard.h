// Keeping the player's files safe around damaged files and failed writes. A stored file that is
// there but does not load is set aside as <name>.bad before anything is written in its place,
// and an unchanged store that failed to load is not written at all. A write that fails is never
// silent: stderr gets a line with the path and the reason, and the player a notice on screen.
#pragma once

#include <cstdint>

// Records how loading the stored file at `path` went: `existed` when something
// was there, `loaded` when it was read as valid. `contentsCrc` is the CRC-32 of the store's
// block right after loading, so an unchanged store can be recognised.
void NoteStoreLoad(const char* path, bool existed, bool loaded, uint32_t contentsCrc);
// True when the file at `path` failed to load and its block still has the contents it had then: there
// is nothing to write, and writing would only hide that the file was damaged.
bool StoreUnchangedSinceFailedLoad(const char* path, uint32_t contentsCrc);
// Records that the file at `path` was written whole: from now on it is an ordinary store again.
void NoteStoreWritten(const char* path);
// Moves every stored file of the data folder that failed to load, and was not moved yet, to <name>.bad (or
// <name>.bad.1, .bad.2... when that is taken). Called before any store is written. The player
// is told once; a file that cannot be moved keeps its store from being written (false for it).
void SetAsideDamagedStores();
// False when the file at `path` is damaged and could not be set aside: it must not be
// overwritten.
bool StoreMayBeWritten(const char* path);
// Reports the write of `path` that failed with `error` (an errno value).
void ReportSaveFailure(const char* path, int error);

// The notice the screens show over whatever they draw, "" when there is none.
const char* StoreNotice();
// Takes the notice down (it was shown long enough, or the player dismissed it).
void ClearStoreNotice();
// Forgets every record (a new data folder, or tests).
void ResetStoreGuard();
