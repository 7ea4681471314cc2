#include "store/store_guard.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "data/regular_file.h"
#include "store/file_replace.h"
#include "store/stored_block.h"

namespace {

// The game's four stored files: the three record databases and the name registry.
constexpr int kGuardedFiles = 4;
constexpr int kMaxBadCopies = 100;

struct GuardedFile {
  char name[32];
  bool damaged;     // it was there but did not load, and is still in place
  bool setAside;    // it was moved to a .bad name
  uint32_t loadedCrc;
};

GuardedFile files[kGuardedFiles];
char notice[160];

GuardedFile* Find(const char* fileName, bool add) {
  for (GuardedFile& file : files) {
    if (std::strcmp(file.name, fileName) == 0) return &file;
  }
  if (!add) return nullptr;
  for (GuardedFile& file : files) {
    if (file.name[0] == 0) {
      std::snprintf(file.name, sizeof file.name, "%s", fileName);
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
    if (!PathExists(name.c_str())) return name;
  }
  return std::string();
}

bool SetAside(GuardedFile& file) {
  // The file behind a link is the damaged one; the link stays and later points at the new file.
  const std::string path = ReplacedFilePath(StoredFilePath(file.name).c_str());
  const std::string bad = FreeBadName(path);
  if (bad.empty() || std::rename(path.c_str(), bad.c_str()) != 0) {
    std::fprintf(stderr, "delvers: could not move the damaged %s aside to %s\n", path.c_str(),
                 bad.c_str());
    return false;
  }
  std::fprintf(stderr, "delvers: %s could not be read; it is kept as %s\n", path.c_str(), bad.c_str());
  const char* kept = std::strrchr(bad.c_str(), '/');
  char text[sizeof notice];
  std::snprintf(text, sizeof text, "A damaged file was kept as %s", kept ? kept + 1 : bad.c_str());
  // A save failure that is already showing matters more than this.
  if (notice[0] == 0) SetNotice(text);
  file.damaged = false;
  file.setAside = true;
  return true;
}

}  // namespace

void NoteStoreLoad(const char* fileName, bool existed, bool loaded, uint32_t contentsCrc) {
  GuardedFile* file = Find(fileName, true);
  if (file == nullptr) return;
  file->damaged = existed && !loaded;
  file->loadedCrc = contentsCrc;
}

void NoteStoreWritten(const char* fileName) {
  GuardedFile* file = Find(fileName, false);
  if (file != nullptr) {
    file->damaged = false;
    file->setAside = false;
  }
}

bool StoreUnchangedSinceFailedLoad(const char* fileName, uint32_t contentsCrc) {
  const GuardedFile* file = Find(fileName, false);
  return file != nullptr && (file->damaged || file->setAside) && file->loadedCrc == contentsCrc;
}

void SetAsideDamagedStores() {
  for (GuardedFile& file : files) {
    if (file.name[0] != 0 && file.damaged) SetAside(file);
  }
}

bool StoreMayBeWritten(const char* fileName) {
  const GuardedFile* file = Find(fileName, false);
  return file == nullptr || !file->damaged;
}

void ReportSaveFailure(const char* path, int error) {
  const char* reason = std::strerror(error);
  std::fprintf(stderr, "delvers: could not save %s: %s\n", path, reason);
  char text[sizeof notice];
  std::snprintf(text, sizeof text, "Could not save: %s", reason);
  SetNotice(text);
}

const char* StoreNotice() { return notice; }

void ClearStoreNotice() { notice[0] = 0; }

void ResetStoreGuard() {
  for (GuardedFile& file : files) file = GuardedFile{};
  notice[0] = 0;
}
