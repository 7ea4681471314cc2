// Keeping the player's files safe around damaged files and failed writes. A stored file that is
// there but does not load is set aside as <name>.bad before anything is written in its place,
// and an unchanged store that failed to load is not written at all. A write that fails is never
// silent: stderr gets a line with the path and the reason, and the player a notice on screen.
#pragma once

#include <cstddef>
#include <cstdint>

// Records how loading the stored file at `path` went: `existed` when something
// was there, `loaded` when it was read as valid. `contentsCrc` is the CRC-32 of the store's
// block right after loading, so an unchanged store can be recognised.
void NoteStoreLoad(const char* path, bool existed, bool loaded, uint32_t contentsCrc);
// True when the file at `path` failed to load and its block still has the contents it had then: there
// is nothing to write, and writing would only hide that the file was damaged.
bool StoreUnchangedSinceFailedLoad(const char* path, uint32_t contentsCrc);
// Moves every stored file of the data folder that failed to load, and was not moved yet, to
// <name>.bad (or <name>.bad.1, .bad.2... when that is taken). Called before any store is
// written. The player is told once; a file that cannot be moved (or a folder in a file's place)
// keeps its store from being written.
void SetAsideDamagedStores();
// Every write of a stored file: the damaged files of the data folder are set aside first, one
// that could not be moved is not overwritten, a data folder still missing is made, and a failure
// is reported (stderr gets the path and the reason, the player a notice unless `quiet`: the
// start-up's own bookkeeping is not a save the player asked for). True when the file now holds
// `data`.
bool WriteStoredFile(const char* path, const uint8_t* data, size_t size, bool quiet = false);

// The notice the screens show over whatever they draw, "" when there is none.
const char* StoreNotice();
// Takes the notice down (it was shown long enough, or the player dismissed it).
void ClearStoreNotice();
// Forgets every record (a new data folder, or tests).
void ResetStoreGuard();
