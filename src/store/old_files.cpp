/*
 * Copies stored files between folders by reading each one whole into memory and replacing the
 * target with those bytes. CopyOldStoredFiles brings the four from the program's folder only when
 * the data folder holds none of them. CopySettingsIntoCaveSet brings three from the base data
 * folder into a different current one. A source that is missing or too large is skipped without a
 * message; a failed write is reported.
 */
#include "store/old_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/file_places.h"
#include "data/regular_file.h"
#include "store/file_replace.h"
#include "store/player_name.h"
#include "store/record_db.h"
#include "store/stored_block.h"
#include "store/window_file.h"

namespace {

const char* const kOldFiles[] = {kHighScoresFile.fileName, kSaveSlotsFile.fileName,
                                 kSettingsFile.fileName, kRegistryFileName};
// What a custom cave set takes from the player's own folder: how they play, not what they won.
const char* const kSetCarries[] = {kSettingsFile.fileName, kRegistryFileName, kWindowFileName};

// The whole file when it is a regular one of a stored file's size; false otherwise.
bool ReadSmallFile(const std::string& path, std::string& bytes) {
  FILE* file = OpenRegularFile(path.c_str());
  if (file == nullptr) return false;
  // Reading one byte past the limit is what reveals an oversized file: a file of exactly
  // kPdbMaxFileSize bytes passes, while a longer one reads kPdbMaxFileSize + 1 bytes and fails.
  bytes.resize(kPdbMaxFileSize + 1);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  const bool whole = std::ferror(file) == 0 && bytes.size() <= kPdbMaxFileSize;
  std::fclose(file);
  return whole;
}

template <size_t N>
void CopyStoredFiles(const std::string& from, const char* const (&names)[N]) {
  for (const char* name : names) {
    std::string bytes;
    // The name is appended straight to `from`, so that folder path must end in its separator.
    if (!ReadSmallFile(from + name, bytes)) continue;
    const std::string to = StoredFilePath(name);
    if (ReplaceFileContents(to.c_str(), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) {
      std::printf("delvers: copied %s%s to %s\n", from.c_str(), name, to.c_str());
    } else {
      std::fprintf(stderr, "delvers: could not copy %s%s to %s: %s\n", from.c_str(), name,
                   to.c_str(), std::strerror(errno));
    }
  }
}

}  // namespace

void CopyOldStoredFiles() {
  const std::string from = ExecutableDir();
  if (ProgramDirGiven() || from == DataDir() || BaseDataDir() != DataDir()) return;
  for (const char* name : kOldFiles) {
    if (PathExists(StoredFilePath(name).c_str())) return;
  }
  CopyStoredFiles(from, kOldFiles);
}

void CopySettingsIntoCaveSet() {
  const std::string from = BaseDataDir();
  if (from == DataDir() || PathExists(StoredFilePath(kSettingsFile.fileName).c_str())) return;
  CopyStoredFiles(from, kSetCarries);
}
