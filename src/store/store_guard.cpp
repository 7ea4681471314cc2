#include "store/store_guard.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/file_places.h"
#include "store/file_replace.h"

namespace {

// The game's four stored files: the three record databases and the name registry.
constexpr int kGuardedFiles = 4;
constexpr int kMaxBadCopies = 100;

// One record per file name, for the folder it was last loaded from.
struct GuardedFile {
  std::string path;
  bool damaged = false;   // it was there but did not load, and is still in place
  bool setAside = false;  // it was moved to a .bad name and not written since
  uint32_t loadedCrc = 0;
};

GuardedFile files[kGuardedFiles];
char notice[160];

const char* NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return path.c_str() + (slash == std::string::npos ? 0 : slash + 1);
}

// The record of `path`; with `add`, a record of the same file name from another folder (or a
// free one) is taken over.
GuardedFile* Find(const char* path, bool add) {
  for (GuardedFile& file : files) {
    if (file.path == path) return &file;
  }
  if (!add) return nullptr;
  for (GuardedFile& file : files) {
    if (file.path.empty() || std::strcmp(NameOf(file.path), NameOf(path)) == 0) {
      file = GuardedFile{};
      file.path = path;
      return &file;
    }
  }
  return nullptr;
}

void SetNotice(const char* text) { std::snprintf(notice, sizeof notice, "%s", text); }

// The first free name of <path>.bad, <path>.bad.1, ...; empty when all are taken.
std::string FreeBadName(const std::string& path) {
  for (int number = 0; number < kMaxBadCopies; ++number) {
    std::string name = path + ".bad";
    if (number > 0) name += "." + std::to_string(number);
    struct stat info;
    if (lstat(name.c_str(), &info) != 0) return name;
  }
  return std::string();
}

bool SetAside(GuardedFile& file) {
  // The file behind a link is the damaged one; the link stays and later points at the new file.
  const std::string path = ReplacedFilePath(file.path.c_str());
  struct stat info;
  if (lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    // A folder in a file's place is the player's own: it is neither moved nor written over.
    std::fprintf(stderr, "delvers: %s is a folder, not a file; nothing is saved there\n", path.c_str());
    return false;
  }
  const std::string bad = FreeBadName(path);
  if (bad.empty() || std::rename(path.c_str(), bad.c_str()) != 0) {
    std::fprintf(stderr, "delvers: could not move the damaged %s aside: %s\n", path.c_str(),
                 std::strerror(bad.empty() ? EEXIST : errno));
    return false;
  }
  std::fprintf(stderr, "delvers: %s could not be read; it is kept as %s\n", path.c_str(), bad.c_str());
  char text[sizeof notice];
  std::snprintf(text, sizeof text, "A damaged file was kept as %s", NameOf(bad));
  // A save failure that is already showing matters more than this.
  if (notice[0] == 0) SetNotice(text);
  file.damaged = false;
  file.setAside = true;
  return true;
}

// Written whole: from now on it is an ordinary store again.
void NoteStoreWritten(const char* path) {
  GuardedFile* file = Find(path, false);
  if (file != nullptr) {
    file->damaged = false;
    file->setAside = false;
  }
}

// A damaged file that could not be set aside must not be overwritten.
bool StoreMayBeWritten(const char* path) {
  const GuardedFile* file = Find(path, false);
  return file == nullptr || !file->damaged;
}

}  // namespace

void NoteStoreLoad(const char* path, bool existed, bool loaded, uint32_t contentsCrc) {
  GuardedFile* file = Find(path, true);
  if (file == nullptr) return;
  file->damaged = existed && !loaded;
  file->loadedCrc = contentsCrc;
}

bool StoreUnchangedSinceFailedLoad(const char* path, uint32_t contentsCrc) {
  const GuardedFile* file = Find(path, false);
  return file != nullptr && (file->damaged || file->setAside) && file->loadedCrc == contentsCrc;
}

void SetAsideDamagedStores() {
  // Only the current data folder's files: records of another folder (tests) are left alone.
  const std::string folder = DataDir();
  for (GuardedFile& file : files) {
    if (file.damaged && file.path.compare(0, folder.size(), folder) == 0) SetAside(file);
  }
}

bool WriteStoredFile(const char* path, const uint8_t* data, size_t size, bool quiet) {
  SetAsideDamagedStores();
  if (!StoreMayBeWritten(path)) return false;
  // A folder that could not be made at start-up is tried again: its reason ("Permission
  // denied", "Read-only file system") is the one to tell, not the missing folder's.
  const std::string folder = DataDir();
  const bool inDataDir = std::strncmp(path, folder.c_str(), folder.size()) == 0;
  if ((inDataDir && !MakeDataDir()) || !ReplaceFileContents(path, data, size)) {
    const char* reason = std::strerror(errno);
    std::fprintf(stderr, "delvers: could not save %s: %s\n", path, reason);
    if (quiet) return false;
    char text[sizeof notice];
    std::snprintf(text, sizeof text, "Could not save: %s", reason);
    SetNotice(text);
    return false;
  }
  NoteStoreWritten(path);
  return true;
}

const char* StoreNotice() { return notice; }

void ClearStoreNotice() { notice[0] = 0; }

void ResetStoreGuard() {
  for (GuardedFile& file : files) file = GuardedFile{};
  notice[0] = 0;
}
